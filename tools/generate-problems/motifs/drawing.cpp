/*
 * Grows a random position stone by stone for the themes' drawings. Stones go through Put, which
 * keeps the board and the two colour lists in step; Grow, Surround and Press choose among empty
 * points with the caller's generator, so the order of candidates and of calls decides what a seed
 * draws.
 */
#include "tools/generate-problems/motifs/drawing.h"

#include <algorithm>

namespace seki::generate {

using go::Colour;
using go::Point;

std::vector<Point> Neighbours(Point p) {
    std::vector<Point> out;
    for (Point n : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}})
        if (n.x >= 0 && n.y >= 0 && n.x < kSize && n.y < kSize) out.push_back(n);
    return out;
}

bool InCorner(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kCorner && p.y < kCorner; }

// The list must not be empty; a point listed twice is twice as likely.
Point Pick(const std::vector<Point>& points, Rng& rng) {
    return points[static_cast<std::size_t>(rng.Below(static_cast<int>(points.size())))];
}

Point NearEdge(Rng& rng, int far) {
    Point p{rng.Below(far + 1), rng.Below(far + 1)};
    // Only a point off both first lines is moved: (2, 3) may become (1, 3) or (2, 0), while (1, 3)
    // stays.
    if (std::min(p.x, p.y) > 1) (rng.Chance(1, 2) ? p.x : p.y) = rng.Below(2);
    return p;
}

void Drawing::Put(Point p, Colour c) {
    board.Set(p, c);
    (c == Colour::Black ? black : white).push_back(p);
}

std::vector<Point> Drawing::EmptyNeighbours(Point p) const {
    std::vector<Point> out;
    for (Point n : Neighbours(p))
        if (Empty(n) && InCorner(n)) out.push_back(n);
    return out;
}

// The start is placed unchecked, so it must be empty. The string comes out shorter than n when no
// room is left in the corner.
std::vector<Point> Drawing::Grow(Point start, int n, Colour c, Rng& rng) {
    std::vector<Point> stones{start};
    Put(start, c);
    while (static_cast<int>(stones.size()) < n) {
        std::vector<Point> next;
        for (Point s : stones)
            for (Point e : EmptyNeighbours(s)) next.push_back(e);
        if (next.empty()) break;
        const Point p = Pick(next, rng);
        Put(p, c);
        stones.push_back(p);
    }
    return stones;
}

bool Drawing::Surround(Point string, int keep, const std::vector<Point>& spare, Rng& rng) {
    const Colour other = board.At(string) == Colour::Black ? Colour::White : Colour::Black;
    for (;;) {
        std::vector<Point> fill;
        board.Liberties(string).ForEach([&](Point p) {
            if (std::find(spare.begin(), spare.end(), p) == spare.end()) fill.push_back(p);
        });
        const int left = board.LibertyCount(string);
        if (left == keep) return true;
        // Too few liberties already, or only spare ones left to fill. Stones put so far stay, so
        // the caller must drop the drawing.
        if (left < keep || fill.empty()) return false;
        Put(Pick(fill, rng), other);
    }
}

int Drawing::LibertiesAfter(Point p, Colour c) const {
    // Played on a copy, so the trial move leaves the drawing unchanged.
    go::Board after = board;
    return after.Play(c, p).Legal() ? after.LibertyCount(p) : 0;
}

void Drawing::Press(Colour c, Rng& rng) {
    const auto& others = c == Colour::Black ? white : black;
    std::vector<Point> next;
    for (Point s : others)
        for (Point e : EmptyNeighbours(s)) next.push_back(e);
    // With no empty point beside the other colour, nothing is placed and the caller is not told.
    if (!next.empty()) Put(Pick(next, rng), c);
}

}  // namespace seki::generate
