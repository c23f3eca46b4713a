#pragma once
#include "tools/validate-problems/findings.h"
#include "tools/validate-problems/referee.h"

// The invariants that GNU Go helps to decide.
namespace seki::validate {

void CheckNoDeadStones(const Subject& subject, Referee& referee, Findings& findings);  // invariant 5, chapter T
void CheckOneAnswer(const Subject& subject, Referee& referee, Findings& findings);     // invariant 6
void CheckAgreement(const Subject& subject, Referee& referee, Findings& findings);     // invariant 7

}  // namespace seki::validate
