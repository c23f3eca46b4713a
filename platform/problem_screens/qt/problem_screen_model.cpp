/*
 * Turns one problem's catalogue row and its bundled file into the lists a QML template repeats
 * over. setProblem replaces the row, the layout and the error together and then signals; the other
 * methods derive their results from that state. Without a layout the board lists are empty, while
 * entries and stoneFields need only the row and so still answer when the file cannot be read.
 * stones and marks both go through DrawnStones, which keeps the indices in one valid for the
 * other.
 */
#include "problem_screen_model.h"

#include <QFile>
#include <QVariantMap>
#include <algorithm>

namespace seki::qt {
namespace {

QVariantMap PointEntry(go::Point p) { return {{"x", p.x}, {"y", p.y}}; }


QVariantMap AnswerEntry(const screens::AnswerObject& answer) {
    QVariantMap entry = PointEntry(answer.point);
    entry["field"] = QString::fromStdString(answer.field);
    entry["mark"] = answer.mark;
    return entry;
}


}  // namespace

void ProblemScreenModel::setProblem(const QString& name) {
    // Setting the current name again neither rereads the file nor signals.
    if (name == problem_) return;
    problem_ = name;
    // Cleared before the lookups, so that a failure below cannot leave the previous problem's
    // board under the new name.
    layout_.reset();
    error_.clear();
    const Problem* row = FindProblem(name.toStdString());
    // The row counts only when its name equals the requested one exactly; a row found under
    // another name is treated as no problem.
    row_ = row && row->name == name.toStdString() ? row : nullptr;
    QFile file(QStringLiteral(":/layouts/problems/%1.sgf").arg(name));
    if (!row_) {
        error_ = name + ": no problem has this name";
    } else if (!file.open(QIODevice::ReadOnly)) {
        error_ = name + ": the problem file " + file.fileName() + " is missing";
    } else {
        const QByteArray text = file.readAll();
        // The view borrows the bytes of text, so the array stays in a named local for the whole
        // call.
        auto built = screens::BuildProblemLayout(*row, std::string_view(text.constData(), text.size()),
                                                 file.fileName().toStdString());
        layout_ = std::move(built.layout);
        error_ = QString::fromStdString(built.error);
    }
    // The screen still opens; its unbound stone fields are reported when it loads.
    if (!error_.isEmpty()) qCritical("%s", qPrintable(error_));
    emit changed();
}

QString ProblemScreenModel::question() const {
    return layout_ ? QString::fromStdString(layout_->question) : QString();
}

// The pointers lead into layout_->setup and hold only until setProblem next replaces the layout.
std::vector<const screens::BoardStone*> ProblemScreenModel::DrawnStones() const {
    std::vector<const screens::BoardStone*> drawn;
    if (!layout_) return drawn;
    // Outside the shown area a stone is not drawn, unless a field needs its object.
    for (const auto& stone : layout_->setup)
        if (!stone.field.empty() || layout_->area.Contains(stone.point)) drawn.push_back(&stone);
    return drawn;
}

QVariantList ProblemScreenModel::stones() const {
    QVariantList list;
    for (const auto* stone : DrawnStones()) {
        QVariantMap entry = PointEntry(stone->point);
        entry["black"] = stone->colour == go::Colour::Black;
        entry["field"] = QString::fromStdString(stone->field);
        list.push_back(entry);
    }
    return list;
}

QVariantList ProblemScreenModel::answers() const {
    QVariantList list;
    if (layout_)
        for (const auto& answer : layout_->answers) list.push_back(AnswerEntry(answer));
    return list;
}

QVariantList ProblemScreenModel::marks() const {
    if (!layout_) return {};
    const auto drawn = DrawnStones();
    QVariantList list;
    for (go::Point p : layout_->marked) {
        // A mark outside the shown area is dropped even where a field keeps a stone drawn.
        if (!layout_->area.Contains(p)) continue;
        QVariantMap entry = PointEntry(p);
        auto at = std::find_if(drawn.begin(), drawn.end(), [p](const auto* stone) { return stone->point == p; });
        // The position in drawn is also the position in stones(): a mark on the third drawn stone
        // gives 2.
        entry["stone"] = at == drawn.end() ? -1 : static_cast<int>(at - drawn.begin());
        entry["black"] = at != drawn.end() && (*at)->colour == go::Colour::Black;
        list.push_back(entry);
    }
    return list;
}

QVariantList ProblemScreenModel::starPoints() const {
    if (!layout_) return {};
    QVariantList list;
    for (go::Point p : screens::StarPoints(layout_->size))
        if (layout_->area.Contains(p)) list.push_back(PointEntry(p));
    return list;
}

QStringList ProblemScreenModel::entries() const {
    static const QStringList kEntries = {QStringLiteral("Black"), QStringLiteral("White")};
    if (!row_ || row_->kind != ProblemKind::Counting) return {};
    // One entry per expected value, at most two: one value gives "Black" alone, two give both.
    return kEntries.mid(0, static_cast<qsizetype>(std::min<std::size_t>(row_->expected.size(), kEntries.size())));
}

// Fields shown at the start come before the hidden ones, each in the row's order.
QStringList ProblemScreenModel::stoneFields() const {
    QStringList list;
    if (!row_) return list;
    for (const auto& field : row_->shown) list.push_back(QString::fromStdString(field));
    for (const auto& field : row_->hidden) list.push_back(QString::fromStdString(field));
    return list;
}

QString ProblemScreenModel::operationAt(int x, int y) const {
    return layout_ ? QString::fromStdString(layout_->OperationAt({x, y})) : QString();
}

}  // namespace seki::qt
