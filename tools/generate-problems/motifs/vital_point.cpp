#include "tools/generate-problems/motifs/eye_space.h"
#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A white group round a large eye space that one move settles (a five, the rabbity six), walled
// in by Black: Black's stone on the vital point leaves one eye. Sometimes a liberty outside, or
// a black stone already inside.
std::optional<Motif> DrawVitalPoint(Rng& rng) {
    const auto shape = SettledByOneMove(rng, EyeSizes::Large, rng.Below(4));
    if (!shape) return std::nullopt;
    auto group = Enclose(shape->points, {});
    if (!group || (rng.Chance(1, 3) && !OpenGap(*group, rng))) return std::nullopt;
    Motif m = Walled(*group, Colour::White, shape->vital, std::nullopt);
    if (!OneString(m)) return std::nullopt;
    // Black's stone only: White's own stone in the space would make it a smaller shape, one the
    // living set takes with colours swapped.
    if (rng.Chance(1, 4)) {
        std::vector<Point> inside = shape->points;
        std::erase(inside, shape->vital);
        m.drawing.Put(Pick(inside, rng), Colour::Black);
    }
    return m;
}

}  // namespace seki::generate
