#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "boards/board_line.h"
#include "boards/problem_board.h"

// A visit's play on one problem's board: what a touch meant, and the line laid
// over the board after it (a wrong move's refutation, the answer's proving
// line). A touch's operation goes through the problem's behaviour; what the
// screen's objects show afterwards says what it did, so that the behaviour
// stays the one source of the solved look.
namespace seki::boards {

enum class TouchOutcome {
    None,       // no touchable point
    Wrong,      // a wrong answer
    Right,      // the answer: the problem is solved now
    Found,      // one more of several points found, not yet all
    Again,      // the answer, or a point already found, touched again: the screen stays
    SkipLine,   // a touch while the answer's line plays: the line jumps to its end
    ClearLine,  // a touch while a wrong move's line is shown: the line goes, nothing else
    Taken,      // a stone's point where the answer is a move: nothing is written
    Suicide,    // a move that would leave its stone no liberty: nothing is written
};

// Whether the screen shows the problem's object of that field ("Good", "BS", "WS2", ...).
using ShownObjects = std::function<bool(const std::string& field)>;
// Runs one of the problem behaviour's operations, as a touch target would.
using RunOperation = std::function<void(const std::string& operation)>;

class ProblemPlay {
public:
    explicit ProblemPlay(const ProblemBoard& board) : board_(board) {}

    TouchOutcome Touch(go::Point p, const ShownObjects& shown, const RunOperation& run);
    // The answer's proving line from the position drawn now, none of it shown yet.
    void ShowProof(const ShownObjects& shown);
    void ClearLine();

    // The line: Step() of Line().size() moves are on the board.
    const std::vector<LineStep>& Line() const { return line_; }
    int Step() const { return step_; }
    // Clamped to the line; false when the step stays as it was.
    bool SetStep(int step);
    // What the board shows over the drawn position at the step: before the
    // first move, where the line starts (a wrong move's refutation on a
    // solved screen starts from the problem's own position); nothing without a line.
    const LineStep& Overlay() const;
    // The number of the line's move that put the stone at p, counted from
    // the line's first move, as far as the step; 0 where none did.
    int MoveNumber(go::Point p) const;
    bool LineIsProof() const { return line_is_proof_; }
    // The point a wrong touch touched, while its line is shown.
    const std::optional<go::Point>& Touched() const { return touched_; }
    // Why the wrong move fails, or once the proving line has played to its end why the answer
    // works, as the file tells it (English); "" where it tells nothing.
    const std::string& Caption() const;

    // Where the answer lies, for a hint: the shown points of the 3x3 square
    // round the answer's point (the first not yet found, where there are
    // several), or, where the answer is a touch, the points to touch.
    std::vector<go::Point> HintArea(const ShownObjects& shown) const;

private:
    // The setup with the objects the screen shows now.
    go::Board Drawn(const ShownObjects& shown) const;
    // What stands on the board now: the drawn position with the line's step laid over it.
    go::Board OnBoard(const ShownObjects& shown) const;
    // The position a wrong move is judged and refuted in: the problem's own,
    // with the points found so far where several are asked for.
    go::Board Judged(const ShownObjects& shown) const;
    bool AnswerShown(go::Point p, const ShownObjects& shown) const;
    // The wrong move's line, played in the judged position and laid over the drawn one.
    TouchOutcome Wrong(go::Point p, const go::Board& judged, const go::Board& drawn);
    void StartLine(std::vector<LineStep> line, int step, LineStep start = {});

    const ProblemBoard& board_;
    std::vector<LineStep> line_;
    LineStep start_;
    int step_ = 0;
    bool line_is_proof_ = false;
    std::optional<go::Point> touched_;
    std::string caption_;
};

}  // namespace seki::boards
