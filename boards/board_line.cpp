#include "boards/board_line.h"

namespace seki::boards {

std::vector<LineStep> PlayLine(const go::Board& start, go::Colour first, const std::vector<go::Point>& moves,
                               const go::Board& drawn) {
    std::vector<LineStep> steps;
    go::Board board = start;
    go::Colour colour = first;
    for (go::Point move : moves) {
        if (!board.Play(colour, move).Legal()) break;
        LineStep step;
        step.move = move;
        for (int y = 0; y < board.Size(); ++y)
            for (int x = 0; x < board.Size(); ++x) {
                const go::Point p{x, y};
                const go::Colour now = board.At(p);
                const go::Colour before = drawn.At(p);
                if (now == before) continue;
                if (before != go::Colour::Empty) step.gone.push_back(p);
                if (now != go::Colour::Empty) step.added.push_back({p, now});
            }
        steps.push_back(std::move(step));
        colour = go::Opponent(colour);
    }
    return steps;
}

}  // namespace seki::boards
