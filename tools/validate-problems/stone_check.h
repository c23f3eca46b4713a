#pragma once
#include <string>
#include <vector>

#include "tools/referee/gtp_client.h"
#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// every-stone-matters over a problem file that passes its other checks: each setup stone away
// from the play is taken away, the lines made anew by the line maker and the problem checked
// again; a stone after whose removal the problem still passes, with the same lines and the same
// choice, is reported.
namespace seki::validate {

// False when GNU Go failed (error says why).
bool CheckEveryStoneMatters(const Subject& subject, Referee& referee, GtpClient& gtp, Findings& findings,
                            std::string& error);

// The same for the course's file at path (a practice file's stones are the generator's to judge).
bool CheckEveryStoneMatters(const std::string& path, Referee& referee, GtpClient& gtp,
                            std::vector<Violation>& violations, std::string& error);

}  // namespace seki::validate
