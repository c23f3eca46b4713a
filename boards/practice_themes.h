#pragma once
#include <string_view>
#include <vector>

// The themes of the practice sets (layouts/practice/<folder>/): made by tools/generate-problems,
// checked by the validator as their chapter's problems, opened from the chapter's menu.
namespace seki::boards {

struct PracticeTheme {
    std::string_view folder;  // "ladder": layouts/practice/ladder
    char chapter;             // the course chapter it practises
    // The chapter's question for one target stone and for several, in the course's words, and a
    // course problem that asks each: the catalogues translate a question for its problem.
    std::string_view one;
    std::string_view one_asked_by;
    std::string_view many;
    std::string_view many_asked_by;
};

const std::vector<PracticeTheme>& PracticeThemes();
// The theme of a folder name or of a chapter letter; null when none.
const PracticeTheme* FindTheme(std::string_view folder);
const PracticeTheme* ThemeOfChapter(char chapter);

}  // namespace seki::boards
