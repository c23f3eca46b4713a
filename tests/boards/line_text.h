#pragma once
#include <string>

#include "boards/board_line.h"
#include "go/sgf.h"

namespace seki::boards {

// A line's step as "bcB edW - bb": the stones it adds, then the points it takes away.
inline std::string LineText(const LineStep& step) {
    std::string text;
    for (const auto& stone : step.added)
        text += go::SgfPointText(stone.point) + (stone.colour == go::Colour::Black ? "B " : "W ");
    text += "-";
    for (go::Point p : step.gone) text += " " + go::SgfPointText(p);
    return text;
}

}  // namespace seki::boards
