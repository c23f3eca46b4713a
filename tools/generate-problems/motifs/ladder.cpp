#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white stone with two liberties facing the corner, Black's stones behind it: the atari from
// the right side chases it to the edge. A stone or two around make the other side fail and
// press on Black's stones. The chase runs across the board, so the whole board is shown.
std::optional<Motif> DrawLadder(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point target{1 + rng.Below(4), 1 + rng.Below(4)};
    d.Put(target, Colour::White);
    d.Put({target.x + 1, target.y}, Colour::Black);
    d.Put({target.x, target.y + 1}, Colour::Black);
    const Point behind[] = {{target.x - 1, target.y + 1}, {target.x + 1, target.y - 1}, {target.x + 1, target.y + 1}};
    for (Point p : behind)
        if (rng.Chance(1, 2) && d.Empty(p)) d.Put(p, Colour::Black);
    for (int i = 1 + rng.Below(3); i > 0; --i) d.Press(Colour::White, rng);
    if (d.board.LibertyCount(target) != 2) return std::nullopt;
    m.answer = Point{target.x - 1, target.y};
    m.other = Point{target.x, target.y - 1};
    m.marked = {target};
    m.whole_board = true;
    return m;
}

}  // namespace seki::generate
