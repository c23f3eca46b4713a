/*
 * Copies the catalogue's chapters into rows once, at construction, and serves them to QML by role;
 * the rows do not change afterwards, so the model sends no change signals.
 */
#include "app/chapter_list_model.h"

#include "Assets/Script/catalogue/catalogue.h"
#include "app/layout_table.h"

namespace seki::qt {

ChapterListModel::ChapterListModel(QObject* parent) : QAbstractListModel(parent) {
    for (const auto& chapter : Chapters())
        rows_.push_back({QString(QChar(chapter.letter)), ChapterTitle(chapter), QString::fromStdString(chapter.counter),
                         QString::fromStdString(MenuScreenName(chapter.letter))});
}

int ChapterListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ChapterListModel::data(const QModelIndex& index, int role) const {
    // Refuses an index that is out of range, has a parent or belongs to another model, so the row
    // can be used unchecked below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Letter:
            return row.letter;
        case Title:
            return row.title;
        case Counter:
            return row.counter;
        case Argument:
            return row.argument;
        default:
            return {};
    }
}

QHash<int, QByteArray> ChapterListModel::roleNames() const {
    return {{Letter, "letter"}, {Title, "title"}, {Counter, "counter"}, {Argument, "argument"}};
}

}  // namespace seki::qt
