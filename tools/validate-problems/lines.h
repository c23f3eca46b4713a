#pragma once
#include <optional>
#include <vector>

#include "go/board.h"
#include "tools/referee/goal_table.h"
#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"
#include "tools/validate-problems/reading.h"

// The lines of a problem file: a wrong first move with White's refutation, and the answer with the
// line that proves it (layouts/problems/README.md, "Lines"). What a line must end in is the
// chapter's goal, decided by the rules where they can and by GNU Go's reading otherwise; the
// line maker and the validator share these proofs, so the maker writes only lines that pass.
namespace seki::validate {

struct Move {
    go::Colour colour = go::Colour::Black;
    go::Point point;
};
using Line = std::vector<Move>;

// The most moves of a proving line, and of a refutation (Black's wrong move included).
constexpr int kMaxRightLine = 25;
constexpr int kMaxWrongLine = 9;

// The strings a problem's lines play for.
struct LineGoal {
    Goal goal;
    std::vector<go::Point> black;  // the marked black strings (one point each)
    // The marked white strings; in the capture and ko chapters the strings the answer captures,
    // in the double-atari chapter the strings it puts in atari.
    std::vector<go::Point> white;
    std::optional<Reading> reading;  // the goal's reading, where the rules alone do not decide
};

// Whether the problem's chapter has lines at all (touch, counting and multi-point ones do not).
bool HasLines(Goal goal);
// The goal of a problem with lines; none when the marks do not fit it (other checks say so).
std::optional<LineGoal> LineGoalFor(const Subject& subject);

// Black's first move, then the moves after it as the file holds them, alternating from White.
Line LineOf(go::Point first, const std::vector<go::Point>& after);

// White's stones of the line run as a ladder's do: they turn at more than half of their steps
// (a ladder may run straight along the edge at its end; a chase runs straight).
bool Zigzags(const Line& line);

// The board after the setup and the moves; none when a move is not legal (index of it in bad).
std::optional<go::Board> PlayLine(const Subject& subject, const Line& line, std::size_t* bad = nullptr);

// Black to play on board (GNU Go holds the same position): the goal can no longer be reached.
// Empty when the engine failed.
std::optional<bool> GoalFailed(const Subject& subject, const LineGoal& goal, const go::Board& board, Referee& referee);
// White to play after Black's move last, which turned before into board: the goal is reached.
std::optional<bool> GoalReached(const LineGoal& goal, const go::Board& before, go::Point last, const go::Board& board,
                                Referee& referee);

// Plays the moves on GNU Go's board (after Setup) or takes them back.
bool PlayOnReferee(Referee& referee, const Line& line);
bool UndoOnReferee(Referee& referee, const Line& line);

// Black to play on board after White's refutation (GNU Go holds the same position): the Black
// moves within two lines of the goal's strings that still reach the goal, each read on its own
// rather than by one attack that may stop short of a net. Empty when the engine failed.
std::optional<std::vector<go::Point>> StillReaching(const Subject& subject, const LineGoal& goal,
                                                    const go::Board& board, Referee& referee);

// After a proving line: the goal shows on the board by the rules (the goal's row says how), so
// the line may stop.
bool GoalPlain(const LineGoal& goal, const go::Board& board, go::Point answer);

// The eyes of the string at p by the rules: its colour's small enclosed empty regions (at most
// six points, reaching no stone of the other colour) that touch the string.
int EyeCount(const go::Board& board, go::Point p);

// The empty points of the shown area where Black's move makes a double atari.
bool IsDoubleAtari(const go::Board& setup, go::Point move);

}  // namespace seki::validate
