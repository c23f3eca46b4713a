/*
 * Holds the fixed table of practice themes and answers lookups in it by folder, by chapter letter
 * and by question text. The table is built on the first call to PracticeThemes and lives until the
 * program ends, so the pointers the finders return stay valid and can be kept. Both finders scan
 * from the top and return the first match, so a folder or chapter letter used twice would hide the
 * later row.
 */
#include "boards/practice_themes.h"

namespace seki::boards {

const std::vector<PracticeTheme>& PracticeThemes() {
    // Values follow the struct's member order. A row that stops after many_asked_by keeps the
    // empty live pair, which Questions then leaves out.
    static const std::vector<PracticeTheme> kThemes = {
        {"capture", 'A', "Black to play. Capture the white stone.", "AAA", "Black to play. Capture the white stones.",
         "AAB"},
        {"escape", 'B', "Black to play. Save the marked black stone.", "BAD",
         "Black to play. Save the marked black stones.", "BAA"},
        {"connect", 'D', "Black to play. Connect the marked black stones.", "DAA",
         "Black to play. Connect the marked black stones.", "DAA"},
        {"cut", 'E', "Black to play. Cut the marked white stones apart.", "EAA",
         "Black to play. Cut the marked white stones apart.", "EAA"},
        {"double-atari", 'F', "Black to play. Put two white groups in atari at once.", "FAA",
         "Black to play. Put two white groups in atari at once.", "FAA"},
        {"ladder", 'G', "Black to play. Capture the marked white stone in a ladder.", "GAC",
         "Black to play. Capture the marked white stones in a ladder.", "GAD"},
        {"net", 'H', "Black to play. Catch the marked white stone in a net.", "HAA",
         "Black to play. Catch the marked white stones in a net.", "HAC"},
        {"ko", 'J', "Black to play. Take the ko.", "JAA", "Black to play. Take the ko.", "JAA"},
        {"snapback", 'K', "Black to play. Capture the marked white stones with a snapback.", "KAA",
         "Black to play. Capture the marked white stones with a snapback.", "KAA"},
        {"make-two-eyes", 'L', "Black to play. Make the marked black group live.", "LAA",
         "Black to play. Make the marked black group live.", "LAA"},
        {"vital-point", 'M', "Black to play. Kill the marked white group.", "MAA",
         "Black to play. Kill the marked white group.", "MAA"},
        {"false-eyes", 'N', "Black to play. Kill the marked white group: make one of its eyes false.", "NAA",
         "Black to play. Kill the marked white group: make one of its eyes false.", "NAA",
         "Black to play. Make the marked black group live: make sure both eyes are real.", "NAC"},
    };
    return kThemes;
}

std::vector<PracticeTheme::Question> PracticeTheme::Questions() const {
    std::vector<Question> questions{{one, one_asked_by}, {many, many_asked_by}};
    if (!live.empty()) questions.push_back({live, live_asked_by});
    return questions;
}

// The text must match exactly, full stop included. Where one and many are the same text, as for
// "ko", the first entry wins; such rows name the same problem twice, so the result does not depend
// on it.
std::string_view PracticeTheme::AskedBy(std::string_view question) const {
    for (const auto& asked : Questions())
        if (asked.text == question) return asked.asked_by;
    return {};
}

const PracticeTheme* FindTheme(std::string_view folder) {
    for (const auto& theme : PracticeThemes())
        if (theme.folder == folder) return &theme;
    return nullptr;
}

// Not every letter has a theme: 'C' finds no row and gives null.
const PracticeTheme* ThemeOfChapter(char chapter) {
    for (const auto& theme : PracticeThemes())
        if (theme.chapter == chapter) return &theme;
    return nullptr;
}

}  // namespace seki::boards
