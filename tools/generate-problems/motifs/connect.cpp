#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// Two black stones a diagonal apart with White on one point between them, or a one-point jump
// along the edge with White under it: the other point joins them, and White cuts there if Black
// plays elsewhere. Their strings grow a little, and White's stones press on them.
std::optional<Motif> DrawConnect(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    Point first, second, cutting;
    if (rng.Chance(1, 3)) {
        first = {rng.Below(4), 0};
        second = {first.x + 2, 0};
        m.answer = {first.x + 1, 0};
        cutting = {first.x + 1, 1};
    } else {
        first = NearEdge(rng, 3);
        second = {first.x + 1, first.y + 1};
        m.answer = {first.x, second.y};
        cutting = {second.x, first.y};
    }
    d.Put(cutting, Colour::White);
    d.Grow(first, 1 + rng.Below(2), Colour::Black, rng);
    if (!d.Empty(second)) return std::nullopt;
    d.Grow(second, 1 + rng.Below(2), Colour::Black, rng);
    if (!d.Empty(m.answer)) return std::nullopt;
    for (int i = rng.Below(3); i > 0; --i) d.Press(Colour::White, rng);
    if (!d.Empty(m.answer) || d.board.Chain(first) == d.board.Chain(second)) return std::nullopt;
    // Joined into atari is no connection.
    if (d.LibertiesAfter(m.answer, Colour::Black) < 3) return std::nullopt;
    m.marked = {first, second};
    return m;
}

}  // namespace seki::generate
