#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white stone near the corner with two liberties facing the open board, Black's stones on its
// corner sides and one behind the side the chase starts from: that atari chases it across the
// board to the far edge, the other atari lets it out with three liberties. White's stones
// around may break or help the chase. The whole board is shown.
std::optional<Motif> DrawLadder(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point target{1 + rng.Below(4), 1 + rng.Below(4)};
    d.Put(target, Colour::White);
    d.Put({target.x - 1, target.y}, Colour::Black);
    d.Put({target.x, target.y - 1}, Colour::Black);
    d.Put({target.x - 1, target.y + 1}, Colour::Black);
    if (rng.Chance(1, 3)) d.Put({target.x - 1, target.y - 1}, Colour::Black);
    for (int i = rng.Below(3); i > 0; --i) d.Press(Colour::White, rng);
    // White stones a little farther out: they may join the target, press on Black's wall or lie
    // on the way the chase takes.
    for (int i = 1 + rng.Below(2); i > 0; --i) {
        const Point p{target.x - 1 + rng.Below(5), target.y - 1 + rng.Below(5)};
        if (d.Empty(p)) d.Put(p, Colour::White);
    }
    if (d.board.LibertyCount(target) != 2) return std::nullopt;
    m.answer = Point{target.x + 1, target.y};
    m.other = Point{target.x, target.y + 1};
    m.marked = {target};
    m.whole_board = true;
    return m;
}

}  // namespace seki::generate
