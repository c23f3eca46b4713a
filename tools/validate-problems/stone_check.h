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

// Which stones are taken away one by one.
enum class Judged {
    AwayFromPlay,  // StonesAwayFromPlay: those near the play change it too often to be worth a reading each
    Every,         // every setup stone, as the practice generator judges them
};

// False when GNU Go failed (error says why).
bool CheckEveryStoneMatters(const Subject& subject, Judged judged, Referee& referee, GtpClient& gtp, Findings& findings,
                            std::string& error);

// The same for the file at path: a course file's stones away from the play; with practice, every
// stone of a practice file, as the generator judges them (none without).
bool CheckEveryStoneMatters(const std::string& path, bool practice, Referee& referee, GtpClient& gtp,
                            std::vector<Violation>& violations, std::string& error);

}  // namespace seki::validate
