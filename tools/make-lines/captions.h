#pragma once
#include <string>

#include "tools/validate-problems/lines.h"

// The one sentence under a refutation: what White's reply does, read from the boards.
namespace seki::make_lines {

std::string Caption(const validate::Subject& subject, const validate::LineGoal& goal, const validate::Line& line);

}  // namespace seki::make_lines
