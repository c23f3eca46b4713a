/*
 * Turns a sequence of moves into overlay steps: PlayLine keeps one running board and, after each
 * legal move, has Difference compare the whole of it with the fixed drawn position, so a step can
 * be shown without the steps before it.
 */
#include "boards/board_line.h"

namespace seki::boards {

LineStep Difference(const go::Board& now, const go::Board& drawn, go::Point move) {
    LineStep step;
    step.move = move;
    for (int y = 0; y < now.Size(); ++y)
        for (int x = 0; x < now.Size(); ++x) {
            const go::Point p{x, y};
            const go::Colour colour = now.At(p);
            const go::Colour before = drawn.At(p);
            if (colour == before) continue;
            // A point whose stone has changed colour goes into both lists, gone for the old stone
            // and added for the new.
            if (before != go::Colour::Empty) step.gone.push_back(p);
            if (colour != go::Colour::Empty) step.added.push_back({p, colour});
        }
    return step;
}

std::vector<LineStep> PlayLine(const go::Board& start, go::Colour first, const std::vector<go::Point>& moves,
                               const go::Board& drawn) {
    std::vector<LineStep> steps;
    go::Board board = start;
    go::Colour colour = first;
    for (go::Point move : moves) {
        if (!board.Play(colour, move).Legal()) break;
        steps.push_back(Difference(board, drawn, move));
        colour = go::Opponent(colour);
    }
    return steps;
}

}  // namespace seki::boards
