/*
 * Finds the rectangle to show by growing a box round the stones and moves, then widening it.
 */
#include "library/shown_area.h"

#include <algorithm>

namespace seki::library {
namespace {

constexpr int kMargin = 2;

}  // namespace

boards::BoardArea ShownArea(const LibraryProblem& problem, const std::optional<boards::BoardArea>& view) {
    if (view) return *view;
    const int last = problem.size - 1;
    // Inside out at first, so the first point taken sets all sides.
    boards::BoardArea area{last, last, 0, 0};
    bool any = false;
    const auto take = [&](go::Point p) {
        any = true;
        area.left = std::min(area.left, p.x);
        area.top = std::min(area.top, p.y);
        area.right = std::max(area.right, p.x);
        area.bottom = std::max(area.bottom, p.y);
    };
    for (auto p : problem.black) take(p);
    for (auto p : problem.white) take(p);
    for (const auto& node : problem.nodes)
        if (node.move) take(*node.move);
    if (!any) return {0, 0, last, last};
    // The margin, and the edge where the margin would leave a strip of two points or fewer.
    const auto low = [](int v) { return v - kMargin <= kMargin ? 0 : v - kMargin; };
    // On a 19 board last is 18: 14 + 2 = 16 reaches 18 - 2, so 14 gives 18, while 13 gives 15. On
    // the low side 4 gives 0 and 5 gives 3.
    const auto high = [last](int v) { return v + kMargin >= last - kMargin ? last : v + kMargin; };
    return {low(area.left), low(area.top), high(area.right), high(area.bottom)};
}

}  // namespace seki::library
