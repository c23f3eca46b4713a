#pragma once
#include <vector>

#include "go/board.h"

// A line of moves played out over the position the board draws: for each
// step, what differs from that position, so that the drawn stones stay as
// they are and only the difference is laid over them.
namespace seki::boards {

struct LineStone {
    go::Point point;
    go::Colour colour = go::Colour::Black;
};

struct LineStep {
    std::vector<LineStone> added;  // stones the start has not, or not of this colour
    std::vector<go::Point> gone;   // the start's stones no longer there as they were
    go::Point move{-1, -1};        // the step's own move; none before the line's first
};

// What `now` has that `drawn` has not (or not of this colour), and the
// stones of `drawn` it has not as they were; `move` is the step's own move.
LineStep Difference(const go::Board& now, const go::Board& drawn, go::Point move);

// Plays the moves from start, colours alternating from first, applying the
// rules; stops before the first move the rules do not allow. Each step is told
// as its difference from `drawn`, the position the board draws under the line.
std::vector<LineStep> PlayLine(const go::Board& start, go::Colour first, const std::vector<go::Point>& moves,
                               const go::Board& drawn);
// A line that starts from the drawn position.
inline std::vector<LineStep> PlayLine(const go::Board& start, go::Colour first, const std::vector<go::Point>& moves) {
    return PlayLine(start, first, moves, start);
}

}  // namespace seki::boards
