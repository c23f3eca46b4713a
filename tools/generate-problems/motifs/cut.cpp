#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// Two white stones a diagonal apart with Black on one point between them: Black's stone on the
// other point cuts them, with a black stone or two near to keep the cutting stone alive. Their
// strings grow a little.
std::optional<Motif> DrawCut(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point first = NearEdge(rng, 3);
    const Point second{first.x + 1, first.y + 1};
    m.answer = {first.x, second.y};
    d.Put({second.x, first.y}, Colour::Black);
    d.Grow(first, 1 + rng.Below(2), Colour::White, rng);
    if (!d.Empty(second)) return std::nullopt;
    d.Grow(second, 1 + rng.Below(2), Colour::White, rng);
    if (!d.Empty(m.answer)) return std::nullopt;
    for (int i = 1 + rng.Below(2); i > 0; --i) d.Press(Colour::Black, rng);
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    if (!d.Empty(m.answer) || d.board.Chain(first) == d.board.Chain(second)) return std::nullopt;
    // A cutting stone in atari at once is no cut.
    if (d.LibertiesAfter(m.answer, Colour::Black) < 2) return std::nullopt;
    m.marked = {first, second};
    return m;
}

}  // namespace seki::generate
