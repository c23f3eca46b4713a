#include <algorithm>

#include "tools/generate-problems/motifs/eye_space.h"
#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

namespace {

std::vector<Point> Row(int from, int length) {
    std::vector<Point> points;
    for (int x = from; x < from + length; ++x) points.push_back({x, 0});
    return points;
}

// The other eye from `from` on the first line: one point, or two along the edge or off it. A
// larger space would give the group two eyes of its own.
std::vector<Point> OtherEye(int from, int shape) {
    if (shape < 2) return Row(from, shape + 1);
    return {{from, 0}, {from, 1}};
}

// The points the other eye takes along the first line.
int Width(int shape) { return shape == 1 ? 2 : 1; }

bool Beside(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

// A black group with two eyes on the first line, walled in by White: one of a single point, and
// beyond it Black's string of two or three stones on the edge, sometimes bent off it at its far
// end, held to the group only by the point diagonal to that eye. White's stone there would put
// the string in atari and leave the eye false; Black's joins it. The single eye may sit in the
// corner, the string then running up the side. The other eye has one or two points; sometimes
// the group has a liberty outside. The wall is one string where it can be: a loose end of it,
// captured, would let the group live without the answer. A lone stone in the string's place
// would be the false-eyes shape with colours swapped, which the shape check counts as the same.
std::optional<Motif> DrawRealEyes(Rng& rng) {
    const int length = 2 + rng.Below(2);
    const int other = rng.Below(3);   // the other eye's shape
    std::vector<Point> eyes, string;  // the string from the single eye outwards
    Point cut, off{0, 1};             // off: a step off the string's edge
    if (rng.Chance(1, 3)) {
        eyes = OtherEye(3, other);
        eyes.push_back({0, 0});
        for (int y = 1; y <= length; ++y) string.push_back({0, y});
        cut = {1, 1};
        off = {1, 0};
    } else if (const int between = 1 + rng.Below(2), from = rng.Below(2); rng.Chance(1, 2)) {
        // The string nearer the corner than the eyes.
        const Point single{from + length, 0};
        for (int x = single.x - 1; x >= from; --x) string.push_back({x, 0});
        eyes = OtherEye(single.x + 1 + between, other);
        eyes.push_back(single);
        cut = {single.x - 1, 1};
    } else {
        eyes = OtherEye(from, other);
        const Point single{from + Width(other) + between, 0};
        eyes.push_back(single);
        string = Row(single.x + 1, length);
        cut = {single.x + 1, 1};
    }
    if (rng.Chance(1, 3)) string.push_back({string.back().x + off.x, string.back().y + off.y});
    auto group = Enclose(eyes, {cut}, string);
    if (!group || (rng.Chance(1, 2) && !OpenGap(*group, rng)) || !JoinWall(*group)) return std::nullopt;
    // A liberty outside beside the string would leave White's stone on the cut no atari.
    for (Point gap : group->gaps)
        for (Point s : string)
            if (gap != cut && Beside(gap, s)) return std::nullopt;
    Motif m = Walled(*group, Colour::Black, cut, std::nullopt);
    for (Point s : string) std::erase(m.marked, s);
    if (!OneString(m)) return std::nullopt;
    // White's stone on the cut must be able to stand there and leave the string one liberty.
    go::Board cut_off = m.drawing.board;
    if (!cut_off.Play(Colour::White, cut).Legal() || cut_off.LibertyCount(string.front()) != 1) return std::nullopt;
    return m;
}

}  // namespace seki::generate
