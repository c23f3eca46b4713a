#pragma once
#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// The checks that GNU Go helps to decide.
namespace seki::validate {

void CheckNoDeadStones(const Subject& subject, Referee& referee, Findings& findings);  // no-dead-stones (territory)
void CheckOneAnswer(const Subject& subject, Referee& referee,
                    Findings& findings);  // answer-reaches-goal, unique-answer
void CheckAgreement(const Subject& subject, Referee& referee, Findings& findings);  // referee-agrees

}  // namespace seki::validate
