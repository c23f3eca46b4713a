#pragma once
#include "tools/validate-problems/findings.h"
#include "tools/validate-problems/lines.h"

// What a line shows a pupil, checked by the rules against the board it ends on: a caption that
// names what happened, a ladder that zigzags and reaches its breaker, a proving line that goes on
// until the goal is plain, and a line at every point next to the fight.
namespace seki::validate {

void CheckLineTruth(const Subject& subject, const LineGoal& goal, Findings& findings);

// race-closed: in a race the liberties are counted, so White's stone on one of them never leaves
// the string more liberties than it had.
void CheckRaceClosed(const Subject& subject, Findings& findings);

}  // namespace seki::validate
