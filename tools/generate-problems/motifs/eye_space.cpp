#include "tools/generate-problems/motifs/eye_space.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace seki::generate {
namespace {

using go::Colour;
using go::Point;

// The shapes, row by row from the first line: 'X' is a point of the eye space. The small ones
// first.
constexpr int kSmall = 3;
constexpr std::array<std::array<std::string_view, 3>, 6> kSettled = {{
    {"XXX", "", ""},        // straight three
    {"XX", ".X", ""},       // bent three
    {"XXX", ".X.", ""},     // pyramid four
    {"XXX", "XX.", ""},     // bulky five
    {".X.", "XXX", ".X."},  // crossed five
    {".X.", "XXX", ".XX"},  // rabbity six
}};

bool Has(const std::vector<Point>& points, Point p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

bool OnBoard(Point p) { return p.x >= 0 && p.y >= 0 && p.x < kSize && p.y < kSize; }

bool Beside(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

bool Touches(Point a, Point b) { return a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }

// The points beside `p` on the board, diagonals included when `diagonal`.
std::vector<Point> Around(Point p, bool diagonal) {
    std::vector<Point> out;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Point n{p.x + dx, p.y + dy};
            if (OnBoard(n) && (diagonal ? Touches(n, p) : Beside(n, p))) out.push_back(n);
        }
    return out;
}

// The wall's points: beside the group or the open points, on no point taken.
void AddWall(EyeGroup& g, const std::vector<Point>& from) {
    for (Point s : from)
        for (Point n : Around(s, false))
            if (!Has(g.eyes, n) && !Has(g.group, n) && !Has(g.gaps, n) && !Has(g.wall, n)) g.wall.push_back(n);
}

// A wall string in atari is no wall: the group would live by taking it. Its last liberty, a
// corner of the wall, joins it to the wall beside it; none when its last liberty lies inside,
// or when a string beside a gap has two liberties: the group's stone in the gap would atari it.
bool WallHolds(EyeGroup& g) {
    for (;;) {
        go::Board board(kSize);
        for (Point p : g.group) board.Set(p, Colour::Black);
        for (Point p : g.wall) board.Set(p, Colour::White);
        std::vector<Point> corners;
        for (Point w : g.wall) {
            // White's stone in a gap takes a liberty of the wall beside it: that must not be atari.
            const bool at_gap = std::any_of(g.gaps.begin(), g.gaps.end(), [&](Point p) { return Beside(p, w); });
            if (at_gap && board.LibertyCount(w) < 3) return false;
            if (board.LibertyCount(w) >= 2) continue;
            bool outside = false;
            board.Liberties(w).ForEach([&](Point p) {
                if (Has(g.eyes, p) || Has(g.gaps, p)) return;
                outside = true;
                if (!Has(corners, p)) corners.push_back(p);
            });
            if (!outside) return false;
        }
        if (corners.empty()) return true;
        for (Point p : corners)
            if (p.x + 1 >= kSize || p.y + 1 >= kSize) return false;
        g.wall.insert(g.wall.end(), corners.begin(), corners.end());
    }
}

}  // namespace

std::optional<EyeShape> SettledByOneMove(Rng& rng, EyeSizes sizes, int from) {
    const int first = sizes == EyeSizes::Small ? 0 : kSmall;
    const int count = sizes == EyeSizes::Small ? kSmall : static_cast<int>(kSettled.size()) - kSmall;
    const int drawn = first + rng.Below(count);
    const auto& rows = kSettled[static_cast<std::size_t>(drawn)];
    std::vector<Point> cells;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == 'X') cells.push_back({x, y});
    // Turned and mirrored, then moved to touch the first line, `from` lines from the corner.
    const int turn = rng.Below(8);
    for (Point& c : cells) {
        if (turn & 1) c.x = -c.x;
        if (turn & 2) c.y = -c.y;
        if (turn & 4) std::swap(c.x, c.y);
    }
    const auto [lx, hx] = std::minmax_element(cells.begin(), cells.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [ly, hy] = std::minmax_element(cells.begin(), cells.end(), [](Point a, Point b) { return a.y < b.y; });
    const int dx = from - lx->x, dy = -ly->y;
    if (hx->x + dx + 2 >= kSize || hy->y + dy + 2 >= kSize) return std::nullopt;
    EyeShape shape;
    for (Point c : cells) shape.points.push_back({c.x + dx, c.y + dy});
    int most = -1;
    for (Point p : shape.points) {
        const auto degree =
            std::count_if(shape.points.begin(), shape.points.end(), [&](Point q) { return Beside(p, q); });
        if (degree > most) most = static_cast<int>(degree), shape.vital = p;
    }
    return shape;
}

std::optional<EyeGroup> Enclose(const std::vector<Point>& eyes, const std::vector<Point>& open,
                                const std::vector<Point>& more) {
    EyeGroup g;
    g.eyes = eyes;
    g.gaps = open;
    for (Point e : eyes)
        for (Point n : Around(e, true))
            if (!Has(eyes, n) && !Has(open, n) && !Has(g.group, n)) g.group.push_back(n);
    for (Point p : more)
        if (!Has(g.group, p)) g.group.push_back(p);
    AddWall(g, g.group);
    AddWall(g, open);
    for (Point w : g.wall)
        if (w.x + 1 >= kSize || w.y + 1 >= kSize) return std::nullopt;
    if (!WallHolds(g)) return std::nullopt;
    return g;
}

bool OpenGap(EyeGroup& g, Rng& rng) {
    std::vector<Point> choices;
    for (Point w : g.wall)
        if (std::any_of(g.group.begin(), g.group.end(), [&](Point s) { return Beside(s, w); })) choices.push_back(w);
    if (choices.empty()) return false;
    const Point gap = Pick(choices, rng);
    std::erase(g.wall, gap);
    g.gaps.push_back(gap);
    AddWall(g, {gap});
    return std::all_of(g.wall.begin(), g.wall.end(), [](Point w) { return w.x + 1 < kSize && w.y + 1 < kSize; }) &&
           WallHolds(g);
}

bool JoinWall(EyeGroup& g) {
    for (bool joined = true; joined;) {
        joined = false;
        go::Board board(kSize);
        for (Point p : g.wall) board.Set(p, Colour::White);
        for (int x = 0; x < kSize && !joined; ++x)
            for (int y = 0; y < kSize && !joined; ++y) {
                const Point p{x, y};
                if (Has(g.eyes, p) || Has(g.group, p) || Has(g.gaps, p) || Has(g.wall, p)) continue;
                std::vector<Point> strings;  // one stone of each wall string beside p
                for (Point n : Around(p, false))
                    if (board.At(n) == Colour::White && std::none_of(strings.begin(), strings.end(), [&](Point s) {
                            return board.Chain(s).Contains(n);
                        }))
                        strings.push_back(n);
                if (strings.size() < 2) continue;
                if (p.x + 1 >= kSize || p.y + 1 >= kSize) return false;
                g.wall.push_back(p);
                joined = true;
            }
    }
    return true;
}

bool OneString(const Motif& m) {
    return m.drawing.board.Chain(m.marked.front()).Count() == static_cast<int>(m.marked.size());
}

Motif Walled(const EyeGroup& g, Colour colour, Point answer, std::optional<Point> other) {
    Motif m;
    const Colour outside = colour == Colour::Black ? Colour::White : Colour::Black;
    for (Point p : g.group) m.drawing.Put(p, colour);
    for (Point p : g.wall) m.drawing.Put(p, outside);
    m.marked = g.group;
    m.answer = answer;
    m.other = other;
    return m;
}

}  // namespace seki::generate
