/*
 * Builds the chapter list once and answers lookups by scanning it in catalogue order. Each lookup
 * returns a pointer into that shared list, or null when nothing matches, so callers must not free
 * it.
 */
#include "Assets/Script/catalogue/catalogue.h"

#include <algorithm>

#include "Assets/Script/catalogue/catalogue_rows.h"

namespace seki {
namespace {

template <typename Match>
const Chapter* FindChapterWhere(Match match) {
    const auto& chapters = Chapters();
    auto it = std::find_if(chapters.begin(), chapters.end(), match);
    return it == chapters.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<Chapter>& Chapters() {
    // Initialised on the first call and constant afterwards, so rows never move and pointers into
    // them last until the program's static objects are destroyed.
    static const std::vector<Chapter> chapters = CatalogueRows();
    return chapters;
}

const Problem* FindProblem(std::string_view name_or_key) {
    // The first row whose name or key matches exactly wins; the comparison is case-sensitive.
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
