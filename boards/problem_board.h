#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "go/board.h"
#include "go/problem_file.h"

// A problem's screen as data: what the board shows, which layout object each
// stone is, and what a touch on each point runs. Built from the problem's
// file and its catalogue row, so that one screen template serves every problem.
namespace seki::boards {

// The rectangle of points the board draws, inclusive, in board coordinates.
struct BoardArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
    bool Contains(go::Point p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
};

struct BoardStone {
    go::Point point;
    go::Colour colour = go::Colour::Black;
    // The behaviour's field the stone is bound to: "WS", "WS2", ... for the
    // stones the answer captures, "" for the rest of the setup.
    std::string field;
};

// An object of the solution: "BS", "BS1", ... at its point. A mark stands on
// an empty point the user finds without playing there (chapter S's liberties).
struct AnswerObject {
    go::Point point;
    std::string field;
    bool mark = false;
};

struct ProblemBoard {
    std::string name;
    int size = 19;
    BoardArea area;
    go::PointSet shown;  // the touchable points; may be smaller than the area's rectangle
    std::string question;
    std::vector<BoardStone> setup;      // every setup stone, Black's then White's, as written
    std::vector<AnswerObject> answers;  // in the row's point order
    std::vector<go::Point> marked;      // the stones the question talks about
    std::vector<std::string> entries;   // counting: "Black", then "White" where asked
    // The operation a touch runs, indexed y * size + x; "" where a touch runs nothing.
    std::vector<std::string> touch;

    // What the board plays out after a touch: the file's wrong moves with
    // White's refutations, and the single move answer's proving line.
    std::vector<go::WrongMove> wrong;
    std::vector<go::Point> proof;
    std::string proof_caption;  // why the proving line works, said at its end (English); may be empty
    // Who plays the proof's first move: White, after the answer; Black in a lesson's line.
    go::Colour proof_first = go::Colour::White;
    // Whether a touch is a move, so that a wrong touch shows Black's stone
    // (touch and mark answers play nothing).
    bool touch_plays = false;
    // Whether several points are asked for, each found on its own.
    bool multi_point = false;
    // Counting: the points the count is made of, shown once it is right; the
    // marked chains' liberties, or Black's territory.
    std::vector<go::Point> counted;
    bool counted_territory = false;

    const std::string& OperationAt(go::Point p) const;
};

struct BoardResult {
    std::optional<ProblemBoard> layout;
    std::string error;  // why the file and the row do not make a screen
};

// The smallest rectangle holding the points.
BoardArea BoundsOf(const go::PointSet& shown);

// The board's star points (hoshi) for a board of that size.
std::vector<go::Point> StarPoints(int size);

// The answer of a single-point problem.
inline const std::string kCorrectOperation = "ActionTrue";
// Every other touchable point.
inline const std::string kWrongOperation = "Action";

BoardResult BuildProblemBoard(const Problem& row, const go::ProblemFile& file);
// Parses the file's text first; file names it in errors.
BoardResult BuildProblemBoard(const Problem& row, std::string_view sgf_text, std::string_view file);

}  // namespace seki::boards
