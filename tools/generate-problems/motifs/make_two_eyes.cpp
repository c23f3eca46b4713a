#include "tools/generate-problems/motifs/eye_space.h"
#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {

using go::Colour;
using go::Point;

// A black group round a small eye space that one move settles (a three, the pyramid four),
// walled in by White: the vital point makes two eyes. Sometimes a liberty outside, or a white
// stone already inside the space.
std::optional<Motif> DrawMakeTwoEyes(Rng& rng) {
    const auto shape = SettledByOneMove(rng, EyeSizes::Small, rng.Below(4));
    if (!shape) return std::nullopt;
    auto group = Enclose(shape->points, {});
    if (!group || (rng.Chance(1, 3) && !OpenGap(*group, rng))) return std::nullopt;
    Motif m = Walled(*group, Colour::Black, shape->vital, std::nullopt);
    if (!OneString(m)) return std::nullopt;
    if (rng.Chance(1, 4)) {
        std::vector<Point> inside = shape->points;
        std::erase(inside, shape->vital);
        m.drawing.Put(Pick(inside, rng), Colour::White);
    }
    return m;
}

}  // namespace seki::generate
