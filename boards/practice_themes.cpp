#include "boards/practice_themes.h"

namespace seki::boards {

const std::vector<PracticeTheme>& PracticeThemes() {
    static const std::vector<PracticeTheme> kThemes = {
        {"capture", 'A', "Black to play. Capture the white stone.", "AAA", "Black to play. Capture the white stones.",
         "AAB"},
        {"double-atari", 'F', "Black to play. Put two white groups in atari at once.", "FAA",
         "Black to play. Put two white groups in atari at once.", "FAA"},
        {"ladder", 'G', "Black to play. Capture the marked white stone in a ladder.", "GAA",
         "Black to play. Capture the marked white stones in a ladder.", "GAC"},
        {"ko", 'J', "Black to play. Take the ko.", "JAA", "Black to play. Take the ko.", "JAA"},
        {"make-two-eyes", 'L', "Black to play. Make the marked black group live.", "LAA",
         "Black to play. Make the marked black group live.", "LAA"},
        {"vital-point", 'M', "Black to play. Kill the marked white group.", "MAA",
         "Black to play. Kill the marked white group.", "MAA"},
        {"false-eyes", 'N', "Black to play. Kill the marked white group: make one of its eyes false.", "NAA",
         "Black to play. Kill the marked white group: make one of its eyes false.", "NAA"},
    };
    return kThemes;
}

const PracticeTheme* FindTheme(std::string_view folder) {
    for (const auto& theme : PracticeThemes())
        if (theme.folder == folder) return &theme;
    return nullptr;
}

const PracticeTheme* ThemeOfChapter(char chapter) {
    for (const auto& theme : PracticeThemes())
        if (theme.chapter == chapter) return &theme;
    return nullptr;
}

}  // namespace seki::boards
