#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white stone in atari inside Black's mouth, the point that takes it inside White's: the
// capture leaves Black's stone in atari, a ko. Beside Black's stones, maybe a white string with
// one or two liberties, a capture that is no ko to tell from it. No black string is in atari
// before the ko is taken or after it: saving one is no question here.
std::optional<Motif> DrawKo(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point taken = NearEdge(rng, 4);
    const auto mouth = Neighbours(taken);
    const Point answer = Pick(mouth, rng);
    for (Point p : mouth)
        if (p != answer) d.Put(p, Colour::Black);
    for (Point p : Neighbours(answer)) {
        if (p == taken) continue;
        if (!d.Empty(p)) return std::nullopt;
        d.Put(p, Colour::White);
    }
    d.Put(taken, Colour::White);
    if (rng.Chance(3, 4)) {
        std::vector<Point> next;
        for (Point s : d.black)
            for (Point e : d.EmptyNeighbours(s)) next.push_back(e);
        if (next.empty()) return std::nullopt;
        const Point decoy = Pick(next, rng);
        d.Grow(decoy, 1 + rng.Below(2), Colour::White, rng);
        if (!d.Surround(decoy, 1 + rng.Below(2), {answer}, rng)) return std::nullopt;
    }
    if (rng.Chance(1, 3)) d.Press(Colour::White, rng);
    if (d.board.LibertyCount(taken) != 1) return std::nullopt;
    for (Point b : d.black)
        if (d.board.LibertyCount(b) < 2) return std::nullopt;
    go::Board after = d.board;
    const auto result = after.Play(Colour::Black, answer);
    if (!result.Legal() || result.captured.Count() != 1 || !after.KoPoint(Colour::White)) return std::nullopt;
    for (Point b : d.black)
        if (after.At(b) == Colour::Black && after.LibertyCount(b) < 2) return std::nullopt;
    m.answer = answer;
    return m;
}

}  // namespace seki::generate
