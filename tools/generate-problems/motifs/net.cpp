#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

namespace {

Point Plus(Point p, Point step, int times = 1) { return {p.x + step.x * times, p.y + step.y * times}; }

}  // namespace

// A white stone (or two in a row) near the edge whose way out faces two steps, a and b: Black's
// stones on its other sides, the point a + b beyond its liberties left open for a net, and
// stones that stop each way out once a net is down. The drawing moves such a stone or leaves it
// out, so that the capture also needs the edge or a farther stone, and maybe puts a white stone
// on a way out (a ladder breaker, a stone to run to) or against a black stone. The drawing only
// sets the scene: GNU Go's reading names the answer, and the selection keeps only a net.
std::optional<Motif> DrawNet(Rng& rng) {
    Motif m;
    Drawing& d = m.drawing;
    constexpr Point kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Point a = kSteps[rng.Below(4)];
    const Point b = rng.Chance(1, 2) ? Point{-a.y, a.x} : Point{a.y, -a.x};
    const Point target{2 + rng.Below(3), 1 + rng.Below(3)};
    std::vector<Point> string{target};
    if (rng.Chance(1, 3)) string.push_back(Plus(target, a, -1));
    for (Point s : string) d.Put(s, Colour::White);
    const Point net = Plus(Plus(target, a), b);
    // Black on the sides away from the way out; one of them may stay open (a loose net).
    const bool loose = rng.Chance(1, 3);
    std::vector<Point> blocks;
    for (Point s : string)
        for (Point n : Neighbours(s))
            if (d.Empty(n) && n != Plus(target, a) && n != Plus(target, b)) blocks.push_back(n);
    if (loose && !blocks.empty()) blocks.erase(blocks.begin() + rng.Below(static_cast<int>(blocks.size())));
    for (Point p : blocks) d.Put(p, Colour::Black);
    // The stones that catch each way out after the net: beside the liberties, away from the
    // net; each may move one line farther or stay away (the edge may do its work).
    for (const Point support : {Plus(Plus(target, b), a, -1), Plus(Plus(target, a), b, -1)}) {
        const int choice = rng.Below(4);
        if (choice == 3) continue;
        const Point moved = choice == 0 ? support : choice == 1 ? Plus(support, a, -1) : Plus(support, b, -1);
        if (d.Empty(moved) && moved != net) d.Put(moved, Colour::Black);
    }
    for (int i = rng.Below(3); i > 0; --i) {
        const Point p{target.x - 2 + rng.Below(5), target.y - 2 + rng.Below(5)};
        if (d.Empty(p) && p != net) d.Put(p, rng.Chance(1, 2) ? Colour::White : Colour::Black);
    }
    if (!d.Empty(net)) return std::nullopt;
    // Nothing else in atari: the net is the only question on the board.
    for (const auto& stones : {d.black, d.white})
        for (Point p : stones)
            if (d.board.LibertyCount(p) < 2) return std::nullopt;
    if (d.board.LibertyCount(target) < 2) return std::nullopt;
    d.board.Chain(target).ForEach([&](Point p) { m.marked.push_back(p); });
    m.read_answer = true;
    return m;
}

}  // namespace seki::generate
