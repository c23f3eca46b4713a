#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A black string near the edge in atari, or with two liberties and caught if White plays first:
// one liberty gives it three or more, the others leave it short. A white stone beside it with
// two liberties offers an atari that looks like a way out.
std::optional<Motif> DrawEscape(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point start = NearEdge(rng, 3);
    d.Grow(start, 1 + rng.Below(2), Colour::Black, rng);
    if (!d.Surround(start, 1 + rng.Below(2), {}, rng)) return std::nullopt;
    if (rng.Chance(2, 3)) {
        std::vector<Point> strong;
        for (Point w : d.white)
            if (d.board.LibertyCount(w) > 2) strong.push_back(w);
        if (!strong.empty()) {
            std::vector<Point> spare;
            d.board.Liberties(start).ForEach([&](Point p) { spare.push_back(p); });
            if (!d.Surround(Pick(strong, rng), 2, spare, rng)) return std::nullopt;
        }
    }
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    if (d.board.LibertyCount(start) == 0) return std::nullopt;
    int ways_out = 0;
    d.board.Liberties(start).ForEach([&](Point p) {
        if (d.LibertiesAfter(p, Colour::Black) >= 3) ++ways_out, m.answer = p;
    });
    if (ways_out != 1) return std::nullopt;
    d.board.Chain(start).ForEach([&](Point p) { m.marked.push_back(p); });
    return m;
}

}  // namespace seki::generate
