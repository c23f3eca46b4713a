#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white string in atari: the answer takes its last liberty. Around it, maybe a second white
// string with two liberties the pupil must tell from it, and stones pressing on the black ones.
std::optional<Motif> DrawCapture(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const auto target = d.Grow(NearEdge(rng, 3), 1 + rng.Below(3), Colour::White, rng);
    std::vector<Point> libs;
    d.board.Liberties(target[0]).ForEach([&](Point p) { libs.push_back(p); });
    m.answer = Pick(libs, rng);
    if (!d.Surround(target[0], 1, {m.answer}, rng)) return std::nullopt;
    if (rng.Chance(3, 4)) {
        std::vector<Point> next;
        for (Point s : d.black)
            for (Point e : d.EmptyNeighbours(s))
                if (e != m.answer) next.push_back(e);
        if (next.empty()) return std::nullopt;
        const Point decoy = Pick(next, rng);
        d.Grow(decoy, 1 + rng.Below(2), Colour::White, rng);
        if (!d.Surround(decoy, 2, {m.answer}, rng)) return std::nullopt;
    }
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    return m;
}

}  // namespace seki::generate
