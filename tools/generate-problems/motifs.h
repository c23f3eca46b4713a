#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "go/board.h"
#include "tools/generate-problems/rng.h"
#include "tools/validate-problems/practice.h"

// The shapes a teacher draws for a theme, near a corner or an edge, with a few stones around
// them chosen by the generator's seed. A sketch is only a candidate: the proof decides.
namespace seki::generate {

struct Sketch {
    int size = 9;
    std::vector<go::Point> black;
    std::vector<go::Point> white;
    std::vector<go::Point> marked;     // the stones the question talks about
    go::Point answer;                  // the move the motif is built for
    std::optional<go::Point> other;    // the other side's move, tried where the first fails
    bool whole_board = false;          // a ladder runs across the board: no shown area
    bool read_answer = false;          // the answer is the reading's move that takes the marked stones
    std::optional<std::string> shown;  // the shown area ("VW[aa:ff]") held fixed; none: round the stones
};

// The themes drawn, by folder, in the table's order.
std::vector<std::string_view> DrawnThemes();

// How many ways the theme is drawn: one for each question it asks (none: no drawing).
int Sides(const validate::PracticeTheme& theme);

// A sketch for the theme's drawing `side` (0 up to Sides); none when this draw made no sensible
// shape or the theme has no such drawing.
std::optional<Sketch> Draw(const validate::PracticeTheme& theme, int side, Rng& rng);

// The sketch without one stone (and its mark).
Sketch Without(const Sketch& sketch, go::Point stone);

}  // namespace seki::generate
