#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// Two white strings with one liberty in common and one more each: Black's stone there ataris both.
std::optional<Motif> DrawDoubleAtari(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    m.answer = NearEdge(rng, 4);
    auto around = Neighbours(m.answer);
    if (around.size() < 3) return std::nullopt;
    const Point first = Pick(around, rng);
    std::erase(around, first);
    const Point second = Pick(around, rng);
    d.Grow(first, 1 + (rng.Chance(1, 3) ? 1 : 0), Colour::White, rng);
    if (d.board.At(second) != Colour::Empty) return std::nullopt;
    d.Grow(second, 1 + (rng.Chance(1, 3) ? 1 : 0), Colour::White, rng);
    if (!d.Surround(first, 2, {m.answer}, rng) || !d.Surround(second, 2, {m.answer}, rng)) return std::nullopt;
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    if (rng.Chance(1, 3)) d.Press(Colour::Black, rng);
    return m;
}

}  // namespace seki::generate
