#include <optional>

#include "tools/validate-problems/findings.h"

// Checks that the answer wins its chapter's way, not by another chapter's lesson.
namespace seki::validate {
namespace {

// The answer played on the setup; none when there is no move to play or Black may not play it
// (answer-form and answer-legal say so).
std::optional<go::Board> AfterAnswer(const Subject& s, go::MoveResult& result) {
    if (s.file.answers.empty() || s.file.answers[0].points.empty()) return std::nullopt;
    go::Board board = s.setup;
    result = board.Play(go::Colour::Black, s.file.answers[0].points[0]);
    if (!result.Legal()) return std::nullopt;
    return board;
}

std::string AnswerText(const Subject& s) { return "the answer B[" + PointText(s.file.answers[0].points[0]) + "]"; }

}  // namespace

void CheckCutNotCapture(const Subject& s, Findings& findings) {
    go::MoveResult result;
    if (s.row.goal != Goal::Cut || !AfterAnswer(s, result)) return;
    for (go::Point w : MarkedStrings(s.setup, s.file.marked, go::Colour::White))
        if (result.captured.Contains(w)) {
            findings.Add("cut-not-capture", AnswerText(s) + " captures the marked white string at " + PointText(w) +
                                                ": a capture, with nothing left to cut");
            return;
        }
}

void CheckCaptureNotKo(const Subject& s, Findings& findings) {
    go::MoveResult result;
    if (s.row.goal != Goal::CaptureHidden) return;
    const auto board = AfterAnswer(s, result);
    if (board && board->KoPoint(go::Colour::White))
        findings.Add("capture-not-ko", AnswerText(s) + " takes a ko: White may take back at " +
                                           PointText(*board->KoPoint(go::Colour::White)) + " after a threat");
}

}  // namespace seki::validate
