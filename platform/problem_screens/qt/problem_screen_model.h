#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "platform/problem_screens/problem_layout.h"

namespace seki::qt {

// The QML type `ProblemModel`: one problem's screen as data for the layout
// template (layouts/ProblemScreen.qml), read from the bundled problem file
// and the problem's catalogue row when `problem` is set:
//
//     ProblemModel { id: model; problem: "AAA" }
//     Repeater { model: model.stones; delegate: Stone { ... modelData.x ... } }
//
// Points are board coordinates (column x, row y from the top left, as SGF).
class ProblemScreenModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProblemModel)
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(int size READ size NOTIFY changed)
    Q_PROPERTY(int left READ left NOTIFY changed)
    Q_PROPERTY(int top READ top NOTIFY changed)
    Q_PROPERTY(int columns READ columns NOTIFY changed)
    Q_PROPERTY(int rows READ rows NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    // [{x, y, black, field}]: every setup stone in the view; field names the hidden ones.
    Q_PROPERTY(QVariantList stones READ stones NOTIFY changed)
    // [{x, y, field, mark}]: the objects of the solution, BS first.
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
    // [{x, y, stone, black}]: the points the question marks; stone is the
    // index in `stones` of the stone there, or -1 for an empty point.
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(QVariantList starPoints READ starPoints NOTIFY changed)
    // Counting: the entry fields, "Black" then "White" where asked.
    Q_PROPERTY(QStringList entries READ entries NOTIFY changed)
    // The stone objects the problem's row names (BS..., WS...), placed on the
    // board or not: a file that cannot be read still leaves none unbound.
    Q_PROPERTY(QStringList stoneFields READ stoneFields NOTIFY changed)
public:
    using QObject::QObject;

    const QString& problem() const { return problem_; }
    void setProblem(const QString& name);
    const QString& error() const { return error_; }
    int size() const { return layout_ ? layout_->size : 0; }
    int left() const { return layout_ ? layout_->area.left : 0; }
    int top() const { return layout_ ? layout_->area.top : 0; }
    int columns() const { return layout_ ? layout_->area.Columns() : 0; }
    int rows() const { return layout_ ? layout_->area.Rows() : 0; }
    // Made once per problem: bindings read them many times.
    const QString& question() const { return lists_.question; }
    const QVariantList& stones() const { return lists_.stones; }
    const QVariantList& answers() const { return lists_.answers; }
    const QVariantList& marks() const { return lists_.marks; }
    const QVariantList& starPoints() const { return lists_.star_points; }
    const QStringList& entries() const { return lists_.entries; }
    const QStringList& stoneFields() const { return lists_.stone_fields; }

    // The operation a touch on the point runs; "" where a touch runs nothing.
    Q_INVOKABLE QString operationAt(int x, int y) const;

signals:
    void changed();

public:
    // What the layout template reads, in QML's types.
    struct Lists {
        QString question;
        QVariantList stones;
        QVariantList answers;
        QVariantList marks;
        QVariantList star_points;
        QStringList entries;
        QStringList stone_fields;
    };

private:
    QString problem_;
    QString error_;
    std::optional<screens::ProblemLayout> layout_;
    Lists lists_;
};

}  // namespace seki::qt
