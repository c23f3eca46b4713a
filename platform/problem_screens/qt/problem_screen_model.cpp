#include "problem_screen_model.h"

#include <QFile>
#include <QVariantMap>
#include <algorithm>

namespace seki::qt {
namespace {

QVariantMap PointEntry(go::Point p) { return {{"x", p.x}, {"y", p.y}}; }

bool Contains(const std::vector<go::Point>& points, go::Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

QVariantMap AnswerEntry(const screens::AnswerObject& answer) {
    QVariantMap entry = PointEntry(answer.point);
    entry["field"] = QString::fromStdString(answer.field);
    entry["mark"] = answer.mark;
    return entry;
}

template <typename T, typename F>
QVariantList Entries(const std::vector<T>& items, F entry) {
    QVariantList list;
    for (const auto& item : items) list.push_back(entry(item));
    return list;
}

}  // namespace

void ProblemScreenModel::setProblem(const QString& name) {
    if (name == problem_) return;
    problem_ = name;
    layout_.reset();
    error_.clear();
    const Problem* row = FindProblem(name.toStdString());
    row_ = row && row->name == name.toStdString() ? row : nullptr;
    QFile file(QStringLiteral(":/layouts/problems/%1.sgf").arg(name));
    if (!row_) {
        error_ = name + ": no problem has this name";
    } else if (!file.open(QIODevice::ReadOnly)) {
        error_ = name + ": the problem file " + file.fileName() + " is missing";
    } else {
        const QByteArray text = file.readAll();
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

QVariantList ProblemScreenModel::stones() const {
    if (!layout_) return {};
    QVariantList list;
    for (const auto& stone : layout_->setup) {
        // Outside the shown area a stone is not drawn, unless a field needs its object.
        if (stone.field.empty() && !layout_->area.Contains(stone.point)) continue;
        QVariantMap entry = PointEntry(stone.point);
        entry["black"] = stone.colour == go::Colour::Black;
        entry["field"] = QString::fromStdString(stone.field);
        entry["marked"] = Contains(layout_->marked, stone.point);
        list.push_back(entry);
    }
    return list;
}

QVariantList ProblemScreenModel::answers() const {
    return layout_ ? Entries(layout_->answers, AnswerEntry) : QVariantList();
}

QVariantList ProblemScreenModel::markedPoints() const {
    if (!layout_) return {};
    QVariantList list;
    for (go::Point p : layout_->marked)
        if (std::none_of(layout_->setup.begin(), layout_->setup.end(), [p](const auto& s) { return s.point == p; }))
            list.push_back(PointEntry(p));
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
    return kEntries.mid(0, static_cast<qsizetype>(std::min<std::size_t>(row_->expected.size(), kEntries.size())));
}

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
