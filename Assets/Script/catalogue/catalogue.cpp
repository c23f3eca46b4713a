#include "Assets/Script/catalogue/catalogue.h"

#include <algorithm>
#include <cctype>

#include "Assets/Script/catalogue/chapters.h"

namespace seki {
namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<Chapter> Assemble() {
    std::vector<Chapter> chapters = {
        ChapterA(), ChapterB(), ChapterC(), ChapterD(), ChapterE(), ChapterF(), ChapterG(),
        ChapterH(), ChapterI(), ChapterJ(), ChapterK(), ChapterL(), ChapterM(), ChapterN(),
        ChapterO(), ChapterP(), ChapterQ(), ChapterR(), ChapterS(), ChapterT(), ChapterX(),
    };
    for (auto& chapter : chapters)
        for (auto& problem : chapter.problems) problem.chapter = chapter.letter;
    return chapters;
}

template <typename Match>
const Chapter* FindChapterWhere(Match match) {
    const auto& chapters = Chapters();
    auto it = std::find_if(chapters.begin(), chapters.end(), match);
    return it == chapters.end() ? nullptr : &*it;
}

}  // namespace

Problem SinglePoint(std::string name, std::vector<std::string> shown, std::vector<std::string> hidden) {
    std::string key = Lower(name);
    return {std::move(name), std::move(key), ProblemKind::SinglePoint, std::move(shown), std::move(hidden), {}, {}};
}

Problem MultiPoint(std::string name, int points, std::vector<std::string> hidden, PointNaming naming) {
    std::vector<std::string> stones;
    std::vector<std::string> operations;
    const int first = naming == PointNaming::FromActionTrue ? 0 : 1;
    for (int i = 0; i < points; ++i) {
        stones.push_back(i == 0 ? "BS" : "BS" + std::to_string(i));
        const int number = first + i;
        operations.push_back(number == 0 ? "ActionTrue" : "Action" + std::to_string(number) + "True");
    }
    std::string key = Lower(name);
    return {std::move(name), std::move(key), ProblemKind::MultiPoint, std::move(stones), std::move(hidden),
            std::move(operations), {}};
}

Problem Counting(std::string name, std::vector<float> expected) {
    std::string key = Lower(name);
    return {std::move(name), std::move(key), ProblemKind::Counting, {}, {}, {}, std::move(expected)};
}

const std::vector<Chapter>& Chapters() {
    static const std::vector<Chapter> chapters = Assemble();
    return chapters;
}

const Problem* FindProblem(std::string_view name_or_key) {
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems)
            if (problem.name == name_or_key || problem.key == name_or_key) return &problem;
    return nullptr;
}

const Chapter* FindChapter(char letter) {
    return FindChapterWhere([&](const Chapter& c) { return c.letter == letter; });
}

const Chapter* FindChapterByMenu(std::string_view menu) {
    return FindChapterWhere([&](const Chapter& c) { return c.menu == menu; });
}

const Chapter* FindChapterByCounter(std::string_view counter) {
    return FindChapterWhere([&](const Chapter& c) { return c.counter == counter; });
}

}  // namespace seki
