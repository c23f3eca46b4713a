/*
 * Turns a theme and a side into a sketch: the table gives the drawing function, which builds a
 * motif in the corner at (0, 0), and one random symmetry then carries it to any corner and
 * direction. The rows of one theme must stand together in the table, because the theme list drops
 * only neighbouring repeats and a side is counted on from the theme's first row.
 */
#include "tools/generate-problems/motifs.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "tools/generate-problems/motifs/themes.h"

namespace seki::generate {
namespace {

using go::Point;

// Each theme's drawing by the theme's folder; a theme that asks two questions has a row for each,
// in the order of its sides.
struct Maker {
    std::string_view theme;
    // Empty when the random choices led to no usable shape; the caller simply draws again.
    std::optional<Motif> (*draw)(Rng&);
};
// clang-format off
constexpr Maker kMakers[] = {
    {"capture", DrawCapture},
    {"escape", DrawEscape},
    {"connect", DrawConnect},
    {"cut", DrawCut},
    {"double-atari", DrawDoubleAtari},
    {"ladder", DrawLadder},
    {"net", DrawNet},
    {"ko", DrawKo},
    {"snapback", DrawSnapback},
    {"make-two-eyes", DrawMakeTwoEyes},
    {"vital-point", DrawVitalPoint},
    {"false-eyes", DrawFalseEyes},
    {"false-eyes", DrawRealEyes},
};
// clang-format on

// One of the board's eight symmetries.
Point Turned(Point p, int symmetry) {
    // The mirrors come before the swap. With symmetry 5 (bits 1 and 4), (1, 0) becomes (7, 0) and
    // then (0, 7).
    if (symmetry & 1) p.x = kSize - 1 - p.x;
    if (symmetry & 2) p.y = kSize - 1 - p.y;
    if (symmetry & 4) std::swap(p.x, p.y);
    return p;
}

std::vector<Point> Turned(const std::vector<Point>& points, int symmetry) {
    std::vector<Point> out;
    out.reserve(points.size());
    for (Point p : points) out.push_back(Turned(p, symmetry));
    return out;
}

}  // namespace

std::vector<std::string_view> DrawnThemes() {
    std::vector<std::string_view> themes;
    for (const Maker& m : kMakers)
        if (themes.empty() || themes.back() != m.theme) themes.push_back(m.theme);
    return themes;
}

int Sides(const validate::PracticeTheme& theme) {
    return static_cast<int>(
        std::count_if(std::begin(kMakers), std::end(kMakers), [&](const Maker& m) { return m.theme == theme.folder; }));
}

std::optional<Sketch> Draw(const validate::PracticeTheme& theme, int side, Rng& rng) {
    const auto maker =
        std::find_if(std::begin(kMakers), std::end(kMakers), [&](const Maker& m) { return m.theme == theme.folder; });
    // Must come before maker is used: a theme without a row has 0 sides, so it is refused here and
    // the end of the table is not read.
    if (side < 0 || side >= Sides(theme)) return std::nullopt;
    const auto motif = maker[side].draw(rng);
    if (!motif) return std::nullopt;
    // One symmetry for the whole motif, or the answer and marks would no longer fit the stones.
    const int symmetry = rng.Below(8);
    Sketch sketch;
    sketch.size = kSize;
    sketch.black = Turned(motif->drawing.black, symmetry);
    sketch.white = Turned(motif->drawing.white, symmetry);
    sketch.marked = Turned(motif->marked, symmetry);
    sketch.answer = Turned(motif->answer, symmetry);
    if (motif->other) sketch.other = Turned(*motif->other, symmetry);
    sketch.whole_board = motif->whole_board;
    sketch.read_answer = motif->read_answer;
    return sketch;
}

// Works on a copy and leaves the answer and the shown area as they were; a point with no stone
// changes nothing.
Sketch Without(const Sketch& sketch, Point stone) {
    Sketch out = sketch;
    std::erase(out.black, stone);
    std::erase(out.white, stone);
    std::erase(out.marked, stone);
    return out;
}

}  // namespace seki::generate
