#pragma once
#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <vector>

namespace seki::qt {

// Main's chapters in catalogue order, as a model whose roles are the
// properties a ChapterTile requires: its letter, its title in the app's
// language, the behaviour class that shows its count and the screen it opens.
// Typed roles let each tile take them as they are, with no binding to run.
class ChapterListModel : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChapterList)
    QML_UNCREATABLE("made from the catalogue")
public:
    enum Role { Letter = Qt::UserRole + 1, Title, Counter, Argument };

    // Reads the catalogue: make it once the app's language is installed.
    explicit ChapterListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QString letter, title, counter, argument;
    };
    std::vector<Row> rows_;
};

}  // namespace seki::qt
