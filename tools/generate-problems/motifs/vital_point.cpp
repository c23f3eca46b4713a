#include "tools/generate-problems/motifs/eye_space.h"
#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white group round an eye space that one move settles, walled in by Black: Black's stone on
// the vital point leaves one eye. Sometimes a liberty outside, or a stone already inside. The
// space lies one or three lines from the corner (make_two_eyes.cpp takes the others).
std::optional<Motif> DrawVitalPoint(Rng& rng) {
    const auto shape = SettledByOneMove(rng, 1 + 2 * rng.Below(2));
    if (!shape) return std::nullopt;
    auto group = Enclose(shape->points, {});
    if (!group || (rng.Chance(1, 3) && !OpenGap(*group, rng))) return std::nullopt;
    Motif m = Walled(*group, Colour::White, shape->vital, std::nullopt);
    if (!OneString(m)) return std::nullopt;
    if (rng.Chance(1, 4)) {
        std::vector<Point> inside = shape->points;
        std::erase(inside, shape->vital);
        const Point stone = Pick(inside, rng);
        const Colour colour = rng.Chance(1, 2) ? Colour::Black : Colour::White;
        m.drawing.Put(stone, colour);
        if (colour == Colour::White) m.marked.push_back(stone);  // the group's own stone
    }
    return m;
}

}  // namespace seki::generate
