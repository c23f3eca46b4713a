#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white stone in atari inside Black's mouth, the point that takes it inside White's: the
// capture leaves Black's stone in atari, a ko. White stones pressing around give Black captures
// that are no ko to choose from. No black string is in atari before the ko is taken or after
// it: saving one is no question here.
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
    for (int i = rng.Below(4); i > 0; --i) d.Press(Colour::White, rng);
    if (rng.Chance(1, 3)) d.Press(Colour::Black, rng);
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
