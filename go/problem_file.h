#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "go/board.h"
#include "go/sgf.h"

// One problem file (layouts/problems/<NAME>.sgf), read into what the problem
// screen and the content validator both need. layouts/problems/README.md has the conventions.
namespace seki::go {

enum class AnswerKind {
    Move,   // ;B[xy]C[RIGHT]: Black plays the point
    Touch,  // ;C[RIGHT]TR[..]: touching any marked point is right; nothing is played
    Mark,   // ;C[RIGHT]MA[xy]: one point of a multi-point problem, shown as a mark
};

struct Answer {
    AnswerKind kind = AnswerKind::Move;
    std::vector<Point> points;  // the move, the touch targets or the marked point
    int line = 0;
    // A move answer's proving line: the moves after it, White's first, alternating.
    std::vector<Point> continuation;
    // Why the line ends as it does: the comment of its last move; empty where it has none.
    std::string caption;
};

// A wrong first move the file answers: ;B[xy]C[WRONG: reason] and White's
// refutation after it. The reader checks the form only; the validator proves the moves.
struct WrongMove {
    Point point;
    std::string caption;            // the reason after "WRONG:", trimmed; may be empty
    std::vector<Point> refutation;  // White's first, alternating
    int line = 0;
};

struct ProblemFile {
    std::string file;
    std::string name;  // GN
    int size = 19;
    PointSet shown;            // VW, or the whole board
    std::vector<Point> black;  // setup, as written (duplicates kept for the validator)
    std::vector<Point> white;
    std::string question;          // the root's C
    std::vector<Point> marked;     // the root's TR
    std::vector<Answer> answers;   // the root's RIGHT children, in order
    std::vector<WrongMove> wrong;  // the root's WRONG children, in order

    // The wrong move the file answers at p, if any.
    const WrongMove* WrongAt(Point p) const;
};

struct ProblemFileResult {
    std::optional<ProblemFile> problem;
    std::optional<SgfError> error;
};

ProblemFileResult ParseProblemFile(std::string_view text, std::string_view file);

// What a comment of such a file says to the learner: the reason of a WRONG comment, nothing for
// RIGHT, and any other comment (a line's closing sentence) as it is. The translations key on it.
std::string CaptionOf(std::string_view comment);

}  // namespace seki::go
