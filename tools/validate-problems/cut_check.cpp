/*
 * Tries a cut problem's first answer on the setup and reports it when it captures a marked white
 * string.
 */
#include "tools/validate-problems/findings.h"

namespace seki::validate {

void CheckCutNotCapture(const Subject& s, Findings& findings) {
    if (s.row.goal != Goal::Cut || s.file.answers.empty() || s.file.answers[0].points.empty()) return;
    const go::Point answer = s.file.answers[0].points[0];
    const go::MoveResult result = s.setup.Try(go::Colour::Black, answer);
    if (!result.Legal()) return;  // answer-legal says so
    // One point stands for each string, which is enough because stones of a string are captured
    // together. The first hit ends the check, so a problem gets at most one such finding.
    for (go::Point w : MarkedStrings(s.setup, s.file.marked, go::Colour::White))
        if (result.captured.Contains(w)) {
            findings.Add("cut-not-capture", "the answer B[" + PointText(answer) +
                                                "] captures the marked white string at " + PointText(w) +
                                                ": a capture, with nothing left to cut");
            return;
        }
}

}  // namespace seki::validate
