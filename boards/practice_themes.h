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
    // The chapter's question for a marked black group to live, where the theme asks it beside
    // its own (real and false eyes: kill the white group, or make the black one live); empty
    // where it does not.
    std::string_view live = {};
    std::string_view live_asked_by = {};

    struct Question {
        std::string_view text;
        std::string_view asked_by;
    };
    // Every question the theme asks, with the course problem that asks it.
    std::vector<Question> Questions() const;
    // The course problem that asks `question` for this theme; empty when the theme does not ask it.
    std::string_view AskedBy(std::string_view question) const;
};

const std::vector<PracticeTheme>& PracticeThemes();
// The theme of a folder name or of a chapter letter; null when none.
const PracticeTheme* FindTheme(std::string_view folder);
const PracticeTheme* ThemeOfChapter(char chapter);

}  // namespace seki::boards
