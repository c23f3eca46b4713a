#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/make-lines/line_file.h"
#include "tools/referee/gtp_client.h"
#include "tools/validate-problems/lines.h"

// Finds a problem's lines with GNU Go: White's refutation of every wrong point near the fight,
// and the answer played out against White's best resistance.
namespace seki::make_lines {

struct ProblemLines {
    validate::Line right;
    std::vector<WrongLine> wrong;  // in SGF point order
    int without_line = 0;          // legal wrong points left to the generic message
    int unrefuted = 0;             // of those, the points near the fight no reading refutes
};

// Empty with a reason in error when GNU Go fails.
std::optional<ProblemLines> MakeLines(const validate::Subject& subject, const validate::LineGoal& goal,
                                      validate::Referee& referee, validate::GtpClient& gtp, std::string& error);

}  // namespace seki::make_lines
