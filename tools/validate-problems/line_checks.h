#pragma once
#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// The lines of a problem file, each proven (layouts/problems/README.md, "Lines"): legal moves in
// the shown area, the wrong lines refuting and ending with the goal failed, the proving line
// ending with it reached. Chapters that keep their own feedback hold no lines.
namespace seki::validate {

void CheckLines(const Subject& subject, Referee& referee, Findings& findings);

}  // namespace seki::validate
