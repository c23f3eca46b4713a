#include "app/layout_table.h"

#include <QCoreApplication>
#include <QVariantList>

#include "Assets/Script/catalogue/catalogue.h"
#include "app/chapter_list_model.h"

namespace seki::qt {
namespace {

// Problem screens: one template for every problem, created with the problem's
// name, its chapter's menu and its neighbours in the chapter ("" at the ends).
const QString kProblemLayout = QStringLiteral("ProblemScreen.qml");

QString Q(const std::string& text) { return QString::fromStdString(text); }

QVariantMap ProblemProperties(const Chapter& chapter, std::size_t index) {
    const auto& problems = chapter.problems;
    return {
        {"problem", Q(problems[index].name)},
        {"menu", Q(MenuScreenName(chapter.letter))},
        {"previous", index > 0 ? Q(problems[index - 1].name) : QString()},
        {"next", index + 1 < problems.size() ? Q(problems[index + 1].name) : QString()},
    };
}

QVariantMap MenuProperties(const Chapter& chapter) {
    QVariantList problems;
    for (const auto& problem : chapter.problems) problems.push_back(Q(problem.name));
    return {
        {"chapter", QString(QChar(chapter.letter))},
        {"title", ChapterTitle(chapter)},
        {"menuClass", Q(chapter.menu)},
        {"problems", problems},
    };
}

}  // namespace

// The catalogue keeps the English title; the translation catalogues list it (tools/extract-texts).
QString ChapterTitle(const Chapter& chapter) { return QCoreApplication::translate("Chapters", chapter.title.c_str()); }

std::string MenuScreenName(char chapter) { return std::string("Menu ") + chapter; }

LayoutTable::LayoutTable() {
    sources_["Main"] = {};
    for (const auto& chapter : Chapters()) {
        sources_[MenuScreenName(chapter.letter)] = {&chapter, std::nullopt};
        for (std::size_t i = 0; i < chapter.problems.size(); ++i) sources_[chapter.problems[i].name] = {&chapter, i};
    }
}

const LayoutEntry* LayoutTable::Find(const std::string& name) const {
    if (auto built = built_.find(name); built != built_.end()) return &built->second;
    auto source = sources_.find(name);
    if (source == sources_.end()) return nullptr;
    return &built_.emplace(name, Build(source->second)).first->second;
}

LayoutEntry LayoutTable::Build(const Source& source) const {
    if (!source.chapter) {
        chapters_ = std::make_unique<ChapterListModel>();  // once: Find keeps what Build made
        return {QStringLiteral("Main.qml"), {{"chapters", QVariant::fromValue(chapters_.get())}}};
    }
    if (!source.problem) return {QStringLiteral("ChapterMenu.qml"), MenuProperties(*source.chapter)};
    return {kProblemLayout, ProblemProperties(*source.chapter, *source.problem)};
}

std::vector<std::string> LayoutTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, source] : sources_) names.push_back(name);
    return names;
}

LayoutTable::~LayoutTable() = default;

}  // namespace seki::qt
