#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white string near the edge with two liberties side by side, walled in by Black. Black's
// stone on one of them is in atari, with White's stones on its other sides: White takes it on
// the other liberty, and then has one liberty left, where Black takes back more.
std::optional<Motif> DrawSnapback(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    const Point start{1 + rng.Below(4), 1};
    const auto string = d.Grow(start, 2 + rng.Below(2), Colour::White, rng);
    std::vector<Point> libs;
    d.board.Liberties(start).ForEach([&](Point p) { libs.push_back(p); });
    std::vector<std::pair<Point, Point>> pairs;  // the throw-in and White's taking point
    for (Point a : libs)
        for (Point b : libs)
            if (std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1) pairs.push_back({a, b});
    if (pairs.empty()) return std::nullopt;
    const auto [throw_in, take] = pairs[static_cast<std::size_t>(rng.Below(static_cast<int>(pairs.size())))];
    if (!d.Surround(start, 2, {throw_in, take}, rng)) return std::nullopt;
    // White around the throw-in, Black around the taking point, so that White's capture leaves
    // one liberty.
    for (Point n : Neighbours(throw_in))
        if (n != take && d.Empty(n)) d.Put(n, Colour::White);
    for (Point n : Neighbours(take))
        if (n != throw_in && d.Empty(n)) d.Put(n, Colour::Black);
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    // The whole sequence by the rules: the throw-in takes nothing and is taken, and Black's
    // retake then captures the white string.
    go::Board board = d.board;
    const auto thrown = board.Play(Colour::Black, throw_in);
    if (!thrown.Legal() || !thrown.captured.Empty() || board.LibertyCount(throw_in) != 1) return std::nullopt;
    const auto taken = board.Play(Colour::White, take);
    if (!taken.Legal() || taken.captured.Count() != 1 || board.LibertyCount(take) != 1) return std::nullopt;
    const auto back = board.Play(Colour::Black, throw_in);
    if (!back.Legal() || !back.captured.Contains(start) || back.captured.Count() < 2) return std::nullopt;
    m.answer = throw_in;
    for (Point p : string) m.marked.push_back(p);
    return m;
}

}  // namespace seki::generate
