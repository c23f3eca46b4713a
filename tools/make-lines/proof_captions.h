#pragma once
#include <string>

#include "tools/validate-problems/lines.h"

// The sentence at the end of a proving line: why the answer works, told by what the line's
// last position shows (the capture and what it achieved, the eyes, the liberties), from the
// small table of sentences of the goal's caption family. Empty for an answer with no line.
namespace seki::make_lines {

std::string ProofCaption(const validate::Subject& subject, const validate::LineGoal& goal, const validate::Line& line);

}  // namespace seki::make_lines
