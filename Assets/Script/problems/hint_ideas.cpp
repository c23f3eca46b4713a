/*
 * Keeps one line of advice per chapter letter in a constant table and finds it by a search from
 * the top. The texts are returned untranslated, as views of constant data, so a caller may keep
 * them without copying.
 */
#include "Assets/Script/problems/hint_ideas.h"

#include <algorithm>
#include <iterator>

#include "platform/translator.h"

namespace seki {
namespace {

// The letter is the only key. The order of the rows does not affect the result, but of two rows
// with the same letter only the first would ever be found.
struct Idea {
    char chapter;
    std::string_view text;
};

// One row per chapter with problems on the board, as a teacher would put it to a beginner.
constexpr Idea kIdeas[] = {
    {'A', SEKI_TEXT("Behaviours", "Count the white stones' liberties: take the last one.")},
    {'B', SEKI_TEXT("Behaviours", "Look for the move that gives the marked black stone more liberties.")},
    {'C', SEKI_TEXT("Behaviours", "Capture the white stones that hold your stones in atari.")},
    {'D', SEKI_TEXT("Behaviours", "Find the point where White would cut, and join your stones there.")},
    {'E', SEKI_TEXT("Behaviours", "Find the point where the white stones would join, and play there first.")},
    {'F', SEKI_TEXT("Behaviours", "Look for the move that puts two white groups in atari at once.")},
    {'G', SEKI_TEXT("Behaviours", "Look for the move that leaves White one liberty and drives it to the edge.")},
    {'H', SEKI_TEXT("Behaviours", "Do not chase: play a loose move that closes White's way out.")},
    {'I', SEKI_TEXT("Behaviours", "Count each white group's liberties: find the one that has only one.")},
    {'J', SEKI_TEXT("Behaviours", "Look for the white stone in atari that you may take now.")},
    {'K', SEKI_TEXT("Behaviours", "Give White a stone: when White takes it, you take more back.")},
    {'L', SEKI_TEXT("Behaviours", "Find the move that makes room for two separate eyes.")},
    {'M', SEKI_TEXT("Behaviours", "Play the vital point, the one that decides between one eye and two.")},
    {'N',
     SEKI_TEXT("Behaviours", "An eye whose corners the other side holds is false: find the point that decides it.")},
    {'O', SEKI_TEXT("Behaviours", "Count both groups' liberties before you play, and take White's first.")},
    {'P', SEKI_TEXT("Behaviours", "Count the liberties of both groups: the one with more wins the race.")},
    {'Q', SEKI_TEXT("Behaviours", "A black stone there would have no liberty and capture nothing.")},
    {'R', SEKI_TEXT("Behaviours", "Read White's best answer to each move: find the one White cannot escape.")},
    {'S', SEKI_TEXT("Behaviours", "A liberty is an empty point next to the stone along a line, not across a corner.")},
    {'X', SEKI_TEXT("Behaviours", "Fill each empty point next to the marked stone; the last one captures it.")},
};

}  // namespace

// The letter must match exactly, capitals included: 'D' passes over three rows and returns the
// fourth, while 'd' finds none. 'T' has no row either, so it gives an empty view.
std::string_view HintIdea(char chapter) {
    const auto* idea = std::find_if(std::begin(kIdeas), std::end(kIdeas),
                                    [chapter](const Idea& row) { return row.chapter == chapter; });
    // The end of the table is no row, so it must be ruled out before the text is read. A letter
    // without a row is an ordinary result and not an error.
    return idea == std::end(kIdeas) ? std::string_view{} : idea->text;
}

}  // namespace seki
