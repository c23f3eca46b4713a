#include "platform/qt/layout_table.h"

#include <QCoreApplication>
#include <QVariantList>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki::qt {
namespace {

// Problem screens: one template for every problem, created with the problem's
// name, its chapter's menu and its neighbours in the chapter ("" at the ends).
const QString kProblemLayout = QStringLiteral("ProblemScreen.qml");

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The catalogue keeps the English title; the translation catalogues list it (tools/extract-texts).
QString Title(const Chapter& chapter) { return QCoreApplication::translate("Chapters", chapter.title.c_str()); }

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
        {"title", Title(chapter)},
        {"menuClass", Q(chapter.menu)},
        {"problems", problems},
    };
}

QVariantMap MainProperties() {
    QVariantList chapters;
    for (const auto& chapter : Chapters()) {
        chapters.push_back(QVariantMap{
            {"letter", QString(QChar(chapter.letter))},
            {"title", Title(chapter)},
            {"counter", Q(chapter.counter)},
            {"menu", Q(MenuScreenName(chapter.letter))},
        });
    }
    return {{"chapters", chapters}};
}

}  // namespace

std::string MenuScreenName(char chapter) { return std::string("Menu ") + chapter; }

LayoutTable::LayoutTable() {
    entries_["Main"] = {QStringLiteral("Main.qml"), MainProperties()};
    for (const auto& chapter : Chapters()) {
        entries_[MenuScreenName(chapter.letter)] = {QStringLiteral("ChapterMenu.qml"), MenuProperties(chapter)};
        for (std::size_t i = 0; i < chapter.problems.size(); ++i)
            entries_[chapter.problems[i].name] = {kProblemLayout, ProblemProperties(chapter, i)};
    }
}

const LayoutEntry* LayoutTable::Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> LayoutTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace seki::qt
