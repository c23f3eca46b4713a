#include "tools/generate-problems/motifs.h"

#include <algorithm>
#include <string_view>

namespace seki::generate {
namespace {

using go::Colour;
using go::Point;

constexpr int kSize = 9;
constexpr int kCorner = 6;  // a motif's stones stay within this many lines of its corner

std::vector<Point> Neighbours(Point p) {
    std::vector<Point> out;
    for (Point n : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}})
        if (n.x >= 0 && n.y >= 0 && n.x < kSize && n.y < kSize) out.push_back(n);
    return out;
}

bool InCorner(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kCorner && p.y < kCorner; }

Point Pick(const std::vector<Point>& points, Rng& rng) {
    return points[static_cast<std::size_t>(rng.Below(static_cast<int>(points.size())))];
}

// The position as it grows: stones placed without captures.
struct Drawing {
    go::Board board{kSize};
    std::vector<Point> black, white;

    bool Empty(Point p) const { return board.OnBoard(p) && board.At(p) == Colour::Empty; }
    void Put(Point p, Colour c) {
        board.Set(p, c);
        (c == Colour::Black ? black : white).push_back(p);
    }
    std::vector<Point> EmptyNeighbours(Point p) const {
        std::vector<Point> out;
        for (Point n : Neighbours(p))
            if (Empty(n) && InCorner(n)) out.push_back(n);
        return out;
    }
    // A string of n stones grown from start, each on an empty neighbour of the last ones.
    std::vector<Point> Grow(Point start, int n, Colour c, Rng& rng) {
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
    // Fills the string's liberties with the other colour until `keep` are left, never at the
    // points in spare.
    bool Surround(Point string, int keep, const std::vector<Point>& spare, Rng& rng) {
        const Colour other = board.At(string) == Colour::Black ? Colour::White : Colour::Black;
        for (;;) {
            std::vector<Point> fill;
            board.Liberties(string).ForEach([&](Point p) {
                if (std::find(spare.begin(), spare.end(), p) == spare.end()) fill.push_back(p);
            });
            const int left = board.LibertyCount(string);
            if (left == keep) return true;
            if (left < keep || fill.empty()) return false;
            Put(Pick(fill, rng), other);
        }
    }
    // One stone of colour beside a stone of the other colour, pressing on it.
    void Press(Colour c, Rng& rng) {
        const auto& others = c == Colour::Black ? white : black;
        std::vector<Point> next;
        for (Point s : others)
            for (Point e : EmptyNeighbours(s)) next.push_back(e);
        if (!next.empty()) Put(Pick(next, rng), c);
    }
};

// A corner point at most `far` lines from the corner, on the first or second line.
Point NearEdge(Rng& rng, int far) {
    Point p{rng.Below(far + 1), rng.Below(far + 1)};
    if (std::min(p.x, p.y) > 1) (rng.Chance(1, 2) ? p.x : p.y) = rng.Below(2);
    return p;
}

// A white string in atari: the answer takes its last liberty. Around it, maybe a second white
// string with two liberties the pupil must tell from it, and stones pressing on the black ones.
std::optional<Drawing> Capture(Rng& rng, Point& answer) {
    Drawing d;
    const auto target = d.Grow(NearEdge(rng, 3), 1 + rng.Below(3), Colour::White, rng);
    std::vector<Point> libs;
    d.board.Liberties(target[0]).ForEach([&](Point p) { libs.push_back(p); });
    answer = Pick(libs, rng);
    if (!d.Surround(target[0], 1, {answer}, rng)) return std::nullopt;
    if (rng.Chance(3, 4)) {
        std::vector<Point> next;
        for (Point s : d.black)
            for (Point e : d.EmptyNeighbours(s))
                if (e != answer) next.push_back(e);
        if (next.empty()) return std::nullopt;
        const Point decoy = Pick(next, rng);
        d.Grow(decoy, 1 + rng.Below(2), Colour::White, rng);
        if (!d.Surround(decoy, 2, {answer}, rng)) return std::nullopt;
    }
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    return d;
}

// Two white strings with one liberty in common and one more each: Black's stone there ataris both.
std::optional<Drawing> DoubleAtari(Rng& rng, Point& answer) {
    Drawing d;
    answer = NearEdge(rng, 4);
    auto around = Neighbours(answer);
    if (around.size() < 3) return std::nullopt;
    const Point first = Pick(around, rng);
    std::erase(around, first);
    const Point second = Pick(around, rng);
    d.Grow(first, 1 + (rng.Chance(1, 3) ? 1 : 0), Colour::White, rng);
    if (d.board.At(second) != Colour::Empty) return std::nullopt;
    d.Grow(second, 1 + (rng.Chance(1, 3) ? 1 : 0), Colour::White, rng);
    if (!d.Surround(first, 2, {answer}, rng) || !d.Surround(second, 2, {answer}, rng)) return std::nullopt;
    if (rng.Chance(1, 2)) d.Press(Colour::White, rng);
    if (rng.Chance(1, 3)) d.Press(Colour::Black, rng);
    return d;
}

// A white stone with two liberties facing the corner, Black's stones behind it: the atari from
// the right side chases it to the edge. A stone or two around make the other side fail and
// press on Black's stones.
std::optional<Drawing> Ladder(Rng& rng, Point& answer) {
    Drawing d;
    const Point target{1 + rng.Below(4), 1 + rng.Below(4)};
    d.Put(target, Colour::White);
    d.Put({target.x + 1, target.y}, Colour::Black);
    d.Put({target.x, target.y + 1}, Colour::Black);
    const Point behind[] = {{target.x - 1, target.y + 1}, {target.x + 1, target.y - 1}, {target.x + 1, target.y + 1}};
    for (Point p : behind)
        if (rng.Chance(1, 2) && d.Empty(p)) d.Put(p, Colour::Black);
    for (int i = 1 + rng.Below(3); i > 0; --i) d.Press(Colour::White, rng);
    answer = Point{target.x - 1, target.y};
    if (d.board.LibertyCount(target) != 2) return std::nullopt;
    return d;
}

// One of the board's eight symmetries.
Point Turned(Point p, int symmetry) {
    if (symmetry & 1) p.x = kSize - 1 - p.x;
    if (symmetry & 2) p.y = kSize - 1 - p.y;
    if (symmetry & 4) std::swap(p.x, p.y);
    return p;
}

}  // namespace

std::optional<Sketch> Draw(const validate::PracticeTheme& theme, Rng& rng) {
    using Maker = std::optional<Drawing> (*)(Rng&, Point&);
    const std::string_view name = theme.folder;
    const Maker make = name == "capture" ? Capture : name == "double-atari" ? DoubleAtari : Ladder;
    Point answer;
    const auto drawing = make(rng, answer);
    if (!drawing) return std::nullopt;
    const int symmetry = rng.Below(8);
    Sketch sketch;
    sketch.size = kSize;
    for (Point p : drawing->black) sketch.black.push_back(Turned(p, symmetry));
    for (Point p : drawing->white) sketch.white.push_back(Turned(p, symmetry));
    sketch.answer = Turned(answer, symmetry);
    if (name == "ladder") {
        const Point target = drawing->white.front();
        sketch.other = Turned({target.x, target.y - 1}, symmetry);
        sketch.marked = {sketch.white.front()};
        sketch.whole_board = true;
    }
    return sketch;
}

Sketch Without(const Sketch& sketch, Point stone) {
    Sketch out = sketch;
    std::erase(out.black, stone);
    std::erase(out.white, stone);
    std::erase(out.marked, stone);
    return out;
}

}  // namespace seki::generate
