/*
 * Proves each line of a problem file on two boards: the program's own and the referee engine's.
 * CheckLines turns the problem into a LineGoal, then one LineChecker judges the proving line first
 * and the wrong lines after it. The referee must hold the setup position between lines, so a line
 * played there is undone once its verdict is in. A line that breaks a rule becomes a finding and
 * checking goes on, while a referee failure sets broken_ and stops the wrong lines that follow.
 */
#include "tools/validate-problems/line_checks.h"

#include <algorithm>

#include "tools/validate-problems/line_truth.h"
#include "tools/validate-problems/lines.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;

// Check names that findings are filed under. A referee failure is filed under the check it kept
// from finishing.
constexpr const char* kInChapter = "lines-in-chapter";
constexpr const char* kWrongPoint = "wrong-line-point";
constexpr const char* kCaption = "line-caption";
constexpr const char* kLegal = "line-legal";
constexpr const char* kLength = "line-length";
constexpr const char* kRefutes = "wrong-line-refutes";
constexpr const char* kFails = "wrong-line-fails";
constexpr const char* kReaches = "right-line-reaches-goal";
constexpr const char* kDeep = "wrong-line-deep";

// Writes moves the way an SGF file does: Black at a point named aa, then White at bb, gives
// ";B[aa];W[bb]".
std::string LineText(const Line& line) {
    std::string text;
    for (const Move& m : line)
        text += std::string(m.colour == Colour::Black ? ";B[" : ";W[") + PointText(m.point) + "]";
    return text;
}

// One plain sentence: words, a full stop at the end and none before it.
bool OneSentence(const std::string& caption) {
    if (caption.size() < 2 || caption.back() != '.') return false;
    // The first stop of any kind must be the last character. "Black dies." passes, while "No!
    // Black dies." fails because its first stop is at index 2.
    const auto stop = caption.find_first_of(".!?");
    return stop == caption.size() - 1 && caption.find('\n') == std::string::npos;
}

// Holds only references, so the subject, goal, referee and findings must outlive it.
class LineChecker {
public:
    LineChecker(const Subject& s, const LineGoal& g, Referee& referee, Findings& findings)
        : s_(s), g_(g), referee_(referee), findings_(findings) {}

    void Run() {
        if (!referee_.Setup(s_.file)) return Broken(kReaches);
        // Indexing is sound here because LineGoalFor gives a goal only for exactly one answer with
        // exactly one point.
        const Point answer = s_.file.answers[0].points[0];
        Right(LineOf(answer, s_.file.answers[0].continuation));
        for (const auto& wrong : s_.file.wrong) Wrong(wrong, answer);
    }

private:
    // Files the referee's own error text. Being void, it lets a caller report and leave in one
    // return statement.
    void Broken(const char* check) {
        findings_.Add(check, referee_.Error());
        broken_ = true;
    }

    // Legal by our rules and GNU Go's, inside the shown area: the board after it, or none.
    std::optional<go::Board> Legal(const Line& line, const std::string& which) {
        // PlayLine sets this to the zero-based index of the first move it refuses, so index 2 is
        // reported as move 3.
        std::size_t bad = 0;
        auto board = PlayLine(s_, line, &bad);
        if (!board) {
            findings_.Add(kLegal, which + " " + LineText(line) + ": move " + std::to_string(bad + 1) + " is not legal" +
                                      (s_.file.shown.Contains(line[bad].point) ? "" : " (outside the shown area)"));
            return std::nullopt;
        }
        // On success the referee is left at the end of the line, and the caller has to undo it
        // after asking its questions.
        if (!PlayOnReferee(referee_, line)) {
            findings_.Add(kLegal, which + " " + LineText(line) + ": " + referee_.Error());
            // The referee may have accepted some moves before refusing one, so the setup is loaded
            // afresh instead of undoing an unknown number. Checking goes on unless that fails too.
            broken_ = !referee_.Setup(s_.file);
            return std::nullopt;
        }
        return board;
    }

    void Right(const Line& line) {
        const std::string which = "the proving line";
        if (static_cast<int>(line.size()) > kMaxRightLine)
            findings_.Add(kLength, which + " has " + std::to_string(line.size()) + " moves, more than " +
                                       std::to_string(kMaxRightLine));
        // LineOf puts the first move in unconditionally, so back() has a move even when the
        // continuation is empty.
        if (line.back().colour != Colour::Black)
            findings_.Add(kReaches, which + " ends with White's move, not Black's");
        const std::string& caption = s_.file.answers[0].caption;
        // The caption is judged only when the answer has a continuation; a one-move line needs
        // none.
        if (line.size() > 1 && !OneSentence(caption))
            findings_.Add(kCaption, which + ": the caption at its end, \"" + caption +
                                        "\", is not one sentence ending in a full stop");
        const auto board = Legal(line, which);
        if (!board) return;
        // GoalReached also needs the position before the last move, to tell whether that move made
        // the double atari. These moves are a prefix of a line Legal has accepted, so PlayLine
        // succeeds and before can be dereferenced.
        Line before_last = line;
        before_last.pop_back();
        const auto before = PlayLine(s_, before_last);
        const auto reached = GoalReached(g_, *before, line.back().point, *board, referee_);
        // An empty result is a referee failure, not a missed goal. The line is not undone here,
        // since broken_ keeps the wrong lines from using the referee.
        if (!reached) return Broken(kReaches);
        if (!*reached) findings_.Add(kReaches, which + " " + LineText(line) + " ends with the goal not reached");
        if (!UndoOnReferee(referee_, line)) Broken(kReaches);
    }

    void Wrong(const go::WrongMove& wrong, Point answer) {
        const Line line = LineOf(wrong.point, wrong.refutation);
        const std::string which = "the wrong line B[" + PointText(wrong.point) + "]";
        // After a failure the referee's position can no longer be relied on, so no further line is
        // played on it.
        if (broken_) return;
        if (wrong.point == answer || !s_.file.shown.Contains(wrong.point) ||
            !s_.setup.Try(Colour::Black, wrong.point).Legal()) {
            findings_.Add(kWrongPoint,
                          which + " starts at the answer, outside the shown area or where Black may not play");
            return;
        }
        if (!OneSentence(wrong.caption))
            findings_.Add(kCaption,
                          which + ": the reason \"" + wrong.caption + "\" is not one sentence ending in a full stop");
        // Fewer than two moves means an empty refutation. Leaving here also protects the two-move
        // slice and line[1] below.
        if (line.size() < 2) {
            findings_.Add(kRefutes, which + " holds no White reply");
            return;
        }
        if (static_cast<int>(line.size()) > kMaxWrongLine)
            findings_.Add(kLength, which + " has " + std::to_string(line.size()) + " moves, more than " +
                                       std::to_string(kMaxWrongLine));
        if (line.back().colour != Colour::White)
            findings_.Add(kFails, which + " ends with Black's move, not White's reply");
        // The first two moves are judged alone, because the wrong move must already fail after
        // White's first reply and not only at the end of a longer line.
        const Line reply(line.begin(), line.begin() + 2);
        if (const auto board = Legal(reply, which)) {
            const auto failed = GoalFailed(s_, g_, *board, referee_);
            if (!failed) return Broken(kRefutes);
            if (!*failed)
                findings_.Add(kRefutes, which + ": after White's reply W[" + PointText(line[1].point) +
                                            "] Black can still reach the goal");
            else if (RowOf(g_.goal).mode == Mode::Compared && !Deep(which, *board, line[1].point))
                return Broken(kDeep);
            // Deep asks the referee about the position after White's reply, so the undo has to
            // wait until it is done.
            if (!UndoOnReferee(referee_, reply)) return Broken(kRefutes);
        }
        // A two-move line was fully judged as the reply, and one ending with Black's move is
        // already reported. A four-move line that ends with White is played again from the setup,
        // all four moves.
        if (line.size() <= 2 || line.back().colour != Colour::White) return;
        if (const auto board = Legal(line, which)) {
            const auto failed = GoalFailed(s_, g_, *board, referee_);
            if (!failed) return Broken(kFails);
            if (!*failed)
                findings_.Add(kFails, which + " " + LineText(line) + " ends with the goal still within Black's reach");
            if (!UndoOnReferee(referee_, line)) Broken(kFails);
        }
    }

    // After White's refutation no Black move near the goal's strings reaches the goal: a wrong
    // point is proven as deep as the answer. False when the engine failed.
    bool Deep(const std::string& which, const go::Board& board, Point reply) {
        // No value means the referee failed; an empty list means no Black move tried still reaches
        // the goal.
        const auto found = StillReaching(s_, g_, board, referee_);
        if (!found) return false;
        if (!found->empty())
            findings_.Add(kDeep, which + ": after White's reply W[" + PointText(reply) +
                                     "] Black still reaches the goal with " + MovesText(*found, Colour::Black));
        return true;
    }

    const Subject& s_;
    const LineGoal& g_;
    Referee& referee_;
    Findings& findings_;
    // Once set, Wrong returns before it touches the referee.
    bool broken_ = false;
};

}  // namespace

void CheckLines(const Subject& s, Referee& referee, Findings& findings) {
    // A continuation on any answer counts, not just on the first, so a goal without lines is
    // checked for stray ones everywhere.
    const bool has_lines =
        !s.file.wrong.empty() || std::any_of(s.file.answers.begin(), s.file.answers.end(),
                                             [](const go::Answer& a) { return !a.continuation.empty(); });
    if (!HasLines(s.row.goal)) {
        if (has_lines)
            findings.Add(kInChapter,
                         "this problem's chapter keeps its own feedback: no WRONG children, no proving line");
        return;
    }
    const auto goal = LineGoalFor(s);
    if (!goal) return;  // the answer checks say what does not fit
    LineChecker(s, *goal, referee, findings).Run();
    // Needs no referee, so it runs even when LineChecker stopped early.
    CheckLineTruth(s, *goal, findings);
}

}  // namespace seki::validate
