#include <algorithm>

#include "tools/generate-problems/motifs/eye_space.h"
#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white group with two eyes on the first line, one or two points each, walled in by Black, but
// for one point diagonal to a one-point eye: Black's stone there, held by the wall, makes that
// eye false. Sometimes a liberty outside.
std::optional<Motif> DrawFalseEyes(Rng& rng) {
    std::vector<Point> eyes, single;
    int x = rng.Below(3);
    for (int eye = 0; eye < 2; ++eye) {
        const int length = 1 + rng.Below(2);
        if (length == 1) single.push_back({x, 0});
        for (int i = 0; i < length; ++i) eyes.push_back({x + i, 0});
        x += length + 1 + rng.Below(2);
    }
    const auto beside_eye = [&](Point p) {
        return std::any_of(eyes.begin(), eyes.end(),
                           [&](Point e) { return std::abs(e.x - p.x) + std::abs(e.y - p.y) == 1; });
    };
    std::vector<Point> diagonals;
    for (Point e : single)
        for (Point d : {Point{e.x - 1, 1}, Point{e.x + 1, 1}})
            if (d.x >= 0 && !beside_eye(d)) diagonals.push_back(d);
    if (diagonals.empty()) return std::nullopt;
    const Point answer = Pick(diagonals, rng);
    auto group = Enclose(eyes, {answer});
    if (!group || (rng.Chance(1, 2) && !OpenGap(*group, rng))) return std::nullopt;
    return Walled(*group, Colour::White, answer, std::nullopt);
}

}  // namespace seki::generate
