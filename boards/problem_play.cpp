/*
 * Turns a touch into an outcome and keeps the one line of moves laid over the board. A touch first
 * deals with a line still on show, then is judged, then runs the board's operation and reads from
 * the screen's objects what that did. The line and all that belongs to it are replaced together
 * through StartLine, and the overlay of the current step is combined with the drawn stones to tell
 * what stands on the board.
 */
#include "boards/problem_play.h"

#include <algorithm>

namespace seki::boards {

TouchOutcome ProblemPlay::Touch(go::Point p, const ShownObjects& shown, const RunOperation& run) {
    const int steps = static_cast<int>(line_.size());
    if (line_is_proof_ && step_ < steps) {
        step_ = steps;
        return TouchOutcome::SkipLine;
    }
    // A wrong move's line goes with the next touch; while its stones stand,
    // that touch does nothing else, so that no move is judged on them.
    if (touched_) {
        // An empty line left only a message: it is dropped and the same touch goes on to be
        // judged.
        const bool stones = !line_.empty();
        ClearLine();
        if (stones) return TouchOutcome::ClearLine;
    }
    const std::string& operation = board_.OperationAt(p);
    if (operation.empty()) return TouchOutcome::None;
    const bool wrong = operation == kWrongOperation;
    // Taken before the operation runs, which may change the objects shown: with several points
    // asked for, the judged position depends on them.
    const go::Board judged = Judged(shown);
    if (board_.touch_plays && wrong) {
        if (OnBoard(shown).At(p) != go::Colour::Empty) return TouchOutcome::Taken;
        // The problem's own position has no ko to retake: only suicide is forbidden there.
        if (judged.Try(go::Colour::Black, p).legality == go::Legality::Suicide) return TouchOutcome::Suicide;
    }
    // Both flags must be read before run: afterwards a first right touch could look like a
    // repeated one.
    const bool solved = shown("Good");
    const bool again = !wrong && (board_.multi_point ? AnswerShown(p, shown) : solved);
    run(operation);
    if (wrong) return Wrong(p, judged, Drawn(shown));
    if (again) return TouchOutcome::Again;
    if (board_.multi_point && !shown("Good")) return TouchOutcome::Found;
    ShowProof(shown);
    return TouchOutcome::Right;
}

TouchOutcome ProblemPlay::Wrong(go::Point p, const go::Board& judged, const go::Board& drawn) {
    std::vector<go::Point> moves;
    std::string caption;
    // Where the problem's own position has a stone (one the solved look took
    // away), there is no move to refute: the message alone.
    if (board_.touch_plays && judged.At(p) == go::Colour::Empty) {
        // The touched move leads the list, so a refutation of two moves makes a list of three, and
        // starting at step 1 shows Black's stone before White replies.
        moves.push_back(p);
        for (const auto& move : board_.wrong)
            if (move.point == p) {
                moves.insert(moves.end(), move.refutation.begin(), move.refutation.end());
                caption = move.caption;
            }
    }
    StartLine(PlayLine(judged, go::Colour::Black, moves, drawn), 1, Difference(judged, drawn, {-1, -1}));
    // Set after StartLine, which resets both the touched point and the caption.
    touched_ = p;
    caption_ = std::move(caption);
    return TouchOutcome::Wrong;
}

void ProblemPlay::ShowProof(const ShownObjects& shown) {
    if (board_.proof.empty()) return ClearLine();
    StartLine(PlayLine(Drawn(shown), board_.proof_first, board_.proof), 0);
    line_is_proof_ = true;
}

void ProblemPlay::ClearLine() { StartLine({}, 0); }

// The step is capped at the line's length, so step 1 asked for with an empty line becomes 0. An
// empty line also drops its start, which keeps Overlay empty.
void ProblemPlay::StartLine(std::vector<LineStep> line, int step, LineStep start) {
    line_ = std::move(line);
    start_ = line_.empty() ? LineStep{} : std::move(start);
    step_ = std::min(step, static_cast<int>(line_.size()));
    line_is_proof_ = false;
    touched_.reset();
    caption_.clear();
}

const std::string& ProblemPlay::Caption() const {
    static const std::string kNone;
    if (!line_is_proof_) return caption_;
    return step_ == static_cast<int>(line_.size()) ? board_.proof_caption : kNone;
}

bool ProblemPlay::SetStep(int step) {
    step = std::clamp(step, 0, static_cast<int>(line_.size()));
    if (step == step_) return false;
    step_ = step;
    return true;
}

const LineStep& ProblemPlay::Overlay() const {
    // Step 3 shows line_[2]; OnBoard applies that entry straight to the drawn position, not on top
    // of the entries before it.
    return step_ == 0 ? start_ : line_[static_cast<std::size_t>(step_ - 1)];
}

int ProblemPlay::MoveNumber(go::Point p) const {
    // Counted down so that the latest move at a point wins: with moves 2 and 5 both at p, step 6
    // gives 5 and step 4 gives 2.
    for (int move = step_; move > 0; --move)
        if (line_[static_cast<std::size_t>(move - 1)].move == p) return move;
    return 0;
}

go::Board ProblemPlay::Drawn(const ShownObjects& shown) const {
    go::Board board(board_.size);
    for (const auto& stone : board_.setup)
        if (stone.field.empty() || shown(stone.field)) board.Set(stone.point, stone.colour);
    for (const auto& answer : board_.answers)
        if (!answer.mark && shown(answer.field)) board.Set(answer.point, go::Colour::Black);
    return board;
}

go::Board ProblemPlay::OnBoard(const ShownObjects& shown) const {
    go::Board board = Drawn(shown);
    const LineStep& step = Overlay();
    // Removals come first, so a point listed in both ends up with its added stone.
    for (go::Point p : step.gone) board.Set(p, go::Colour::Empty);
    for (const auto& stone : step.added) board.Set(stone.point, stone.colour);
    return board;
}

go::Board ProblemPlay::Judged(const ShownObjects& shown) const {
    if (board_.multi_point) return Drawn(shown);
    go::Board board(board_.size);
    // The whole setup is used whatever the screen shows, so stones the solved look took away are
    // back for judging.
    for (const auto& stone : board_.setup) board.Set(stone.point, stone.colour);
    return board;
}

std::vector<go::Point> ProblemPlay::HintArea(const ShownObjects& shown) const {
    std::vector<go::Point> area;
    if (board_.answers.empty()) {
        board_.shown.ForEach([&](go::Point p) {
            if (board_.OperationAt(p) == kCorrectOperation) area.push_back(p);
        });
        return area;
    }
    const auto answer = std::find_if(board_.answers.begin(), board_.answers.end(),
                                     [&](const AnswerObject& object) { return !shown(object.field); });
    if (answer == board_.answers.end()) return area;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const go::Point p{answer->point.x + dx, answer->point.y + dy};
            // The bounds test must come before Contains, which indexes y * size + x: on a 19 board
            // (-1, 1) would read index 18, the point (18, 0).
            if (p.x >= 0 && p.y >= 0 && p.x < board_.size && p.y < board_.size && board_.shown.Contains(p))
                area.push_back(p);
        }
    return area;
}

bool ProblemPlay::AnswerShown(go::Point p, const ShownObjects& shown) const {
    return std::any_of(board_.answers.begin(), board_.answers.end(),
                       [&](const AnswerObject& answer) { return answer.point == p && shown(answer.field); });
}

}  // namespace seki::boards
