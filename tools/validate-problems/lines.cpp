/*
 * Plays a problem's lines and decides whether the position they end on reaches the goal, fails it
 * or shows it plainly. LineGoalFor picks the strings the goal is about and, where the board alone
 * can't settle it, a reading for the referee. GoalReached and GoalFailed try the board first and
 * ask the referee only for what is left, so the referee must already hold the same position as the
 * board passed in. PlayLine and PlayOnReferee bring the two to that position, and UndoOnReferee
 * takes the referee back. An empty optional from a verdict means the referee failed, never "no".
 */
#include "tools/validate-problems/lines.h"

#include <algorithm>
#include <cstdlib>

#include "tools/referee/goal_table.h"

namespace seki::validate {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;

// Each string is named by one of its points and counts as gone when that point no longer holds its
// colour. An empty list gives true.
bool AllGone(const Board& board, const std::vector<Point>& strings, Colour colour) {
    for (Point p : strings)
        if (board.At(p) == colour) return false;
    return true;
}

// Unlike AllGone, an empty list gives false here.
bool AnyGone(const Board& board, const std::vector<Point>& strings, Colour colour) {
    for (Point p : strings)
        if (board.At(p) != colour) return true;
    return false;
}

// The white strings next to the move that it leaves in atari.
std::vector<Point> AtariStrings(const Board& before, const Board& after, Point move) {
    std::vector<Point> strings;
    // A string that touches the move on two sides is met twice in the loop; this set keeps it from
    // being listed twice.
    PointSet counted(after.Size());
    const Point around[] = {{move.x - 1, move.y}, {move.x + 1, move.y}, {move.x, move.y - 1}, {move.x, move.y + 1}};
    for (Point n : around) {
        if (!after.OnBoard(n) || after.At(n) != Colour::White || counted.Contains(n)) continue;
        counted |= after.Chain(n);
        // The string must have had two or more liberties before, so one that was already in atari
        // does not count as newly attacked.
        if (after.LibertyCount(n) == 1 && before.LibertyCount(n) >= 2) strings.push_back(n);
    }
    return strings;
}

// Whether the goal's reading is about white strings (a marked black one is then only their
// opponent) rather than black ones.
bool OnWhite(const LineGoal& goal) { return goal.black.empty() || RowOf(goal.goal).on_black.white.empty(); }

}  // namespace

bool IsDoubleAtari(const Board& setup, Point move) {
    Board board = setup;
    // The new stone's string needs two liberties of its own, or White could answer the double
    // atari by capturing it.
    if (!board.Play(Colour::Black, move).Legal() || board.LibertyCount(move) < 2) return false;
    return AtariStrings(setup, board, move).size() >= 2;
}

// Tries Black's legal moves near the goal's strings and returns those after which the referee says
// the goal is reached. The goal must carry a reading, which LineGoalFor does not set for Captured
// and InAtari goals.
std::optional<std::vector<Point>> StillReaching(const Subject& s, const LineGoal& goal, const Board& board,
                                                Referee& referee) {
    // Near means at most two steps, counted along the lines, from a stone of the goal's strings as
    // they stand on this board. From a stone at (3,3), the point (4,4) is two steps away and is
    // tried; (5,4) is three away and is not. A string whose point is now empty adds nothing.
    const auto near = [&](Point p) {
        bool close = false;
        for (const auto& strings : {goal.black, goal.white})
            for (Point q : strings)
                if (board.At(q) != Colour::Empty)
                    board.Chain(q).ForEach(
                        [&](Point r) { close = close || std::abs(r.x - p.x) + std::abs(r.y - p.y) <= 2; });
        return close;
    };
    std::vector<Point> found;
    for (Point p : LegalMoves(board, s.file.shown, Colour::Black)) {
        if (!near(p)) continue;
        const auto verdict = VerdictAfter(referee, Colour::Black, p, goal.reading->reached, false);
        // One failed verdict drops the whole search, since a shorter list would pass for a proof.
        if (!verdict) return std::nullopt;
        if (verdict->holds) found.push_back(p);
    }
    return found;
}

// Joined for a pupil: one string, or strings whose gaps White may not fill.
bool Joined(const Board& board, Point a, Point b) {
    // The point a must hold a stone: its colour decides which stones and gaps the walk may cross.
    const Colour colour = board.At(a);
    PointSet seen(board.Size());
    std::vector<Point> todo{a};
    seen.Insert(a);
    while (!todo.empty()) {
        const Point q = todo.back();
        todo.pop_back();
        if (q == b) return true;
        const Point around[] = {{q.x - 1, q.y}, {q.x + 1, q.y}, {q.x, q.y - 1}, {q.x, q.y + 1}};
        for (Point n : around) {
            if (!board.OnBoard(n) || seen.Contains(n)) continue;
            // An empty point is a passage only if the opponent may not play there, such as a
            // single point walled in by this colour. An empty point the opponent can fill stops
            // the walk.
            const bool gap = board.At(n) == Colour::Empty && !board.Try(Opponent(colour), n).Legal();
            if (board.At(n) != colour && !gap) continue;
            seen.Insert(n);
            todo.push_back(n);
        }
    }
    return false;
}

// In atari with its eye space filled: White may not play its last liberty.
bool Caught(const Board& board, Point w) {
    if (board.LibertyCount(w) != 1) return false;
    // With exactly one liberty, the loop below sets this exactly once.
    Point last;
    board.Liberties(w).ForEach([&](Point p) { last = p; });
    return !board.Try(Colour::White, last).Legal();
}

// Judges by the board alone, with no referee. The cases that index goal.black need the marked
// strings to be there: one for ThreeLiberties, two for Joined.
bool GoalPlain(const LineGoal& goal, const Board& board, Point answer) {
    const auto taken = [&](Point w) { return board.At(w) != Colour::White; };
    const bool group = RowOf(goal.goal).strings == Strings::Group;
    switch (RowOf(goal.goal).plain) {
        case Plain::AtOnce:
            return true;
        case Plain::ThreeLiberties:
            return board.At(goal.black[0]) == Colour::Black && board.LibertyCount(goal.black[0]) >= 3;
        case Plain::Joined:
            return board.At(goal.black[0]) == Colour::Black && Joined(board, goal.black[0], goal.black[1]);
        case Plain::Taken:
            // A string is taken off the board; a group may also be left in atari with its eye space filled.
            if (!goal.white.empty())
                return std::all_of(goal.white.begin(), goal.white.end(), [&](Point w) {
                    return taken(w) || (group && Caught(board, w) && EyeCount(board, w) < 2);
                });
            // With no white strings the goal is about black ones, and they are plainly alive only
            // when each still stands with two eyes.
            return !goal.black.empty() && std::all_of(goal.black.begin(), goal.black.end(), [&](Point b) {
                return board.At(b) == Colour::Black && EyeCount(board, b) >= 2;
            });
        case Plain::OneTaken:
            return std::any_of(goal.white.begin(), goal.white.end(), taken);
        case Plain::CutApart:
            // A cut is plain once a white string is gone, or when the string of the answer's stone
            // has three liberties and so is not about to be captured.
            return std::any_of(goal.white.begin(), goal.white.end(), taken) ||
                   (board.At(answer) == Colour::Black && board.LibertyCount(answer) >= 3);
    }
    return false;
}

// Counts the small empty regions next to the string at p that no opposing stone touches. An empty
// p gives 0.
int EyeCount(const Board& board, Point p) {
    constexpr int kEyeSpace = 6;
    const Colour colour = board.At(p);
    if (colour == Colour::Empty) return 0;
    // Shared by all the floods, so two liberties in the same region count as one eye.
    PointSet seen(board.Size());
    int eyes = 0;
    board.Liberties(p).ForEach([&](Point start) {
        if (seen.Contains(start)) return;
        // One empty region, flooded from a liberty: an eye when it is small and walled by colour.
        std::vector<Point> todo{start};
        seen.Insert(start);
        int size = 0;
        bool walled = true;
        while (!todo.empty()) {
            const Point q = todo.back();
            todo.pop_back();
            ++size;
            const Point around[] = {{q.x - 1, q.y}, {q.x + 1, q.y}, {q.x, q.y - 1}, {q.x, q.y + 1}};
            // The board edge closes a region as well as a stone does, and the wall may belong to
            // several strings of the colour.
            for (Point n : around) {
                if (!board.OnBoard(n)) continue;
                // The flood goes on after this, so that the whole region is marked as seen.
                // Stopping early would let another liberty start in the remainder and count it as
                // an eye.
                if (board.At(n) == Opponent(colour)) walled = false;
                if (board.At(n) == Colour::Empty && !seen.Contains(n)) {
                    seen.Insert(n);
                    todo.push_back(n);
                }
            }
        }
        // A walled region of six points still counts as one eye; one of seven is too open to
        // count.
        if (walled && size <= kEyeSpace) ++eyes;
    });
    return eyes;
}

bool HasLines(Goal goal) { return RowOf(goal).lines; }

// Gives no goal when the problem does not have exactly one answer point or its stones do not fit
// the goal, so callers may index answers[0].points[0] once they hold one.
std::optional<LineGoal> LineGoalFor(const Subject& s) {
    if (!HasLines(s.row.goal) || s.file.answers.size() != 1 || s.file.answers[0].points.size() != 1)
        return std::nullopt;
    const Point answer = s.file.answers[0].points[0];
    LineGoal goal{s.row.goal, MarkedStrings(s.setup, s.file.marked, Colour::Black),
                  MarkedStrings(s.setup, s.file.marked, Colour::White), std::nullopt};
    switch (RowOf(s.row.goal).strings) {
        case Strings::Captured: {
            std::vector<Point> captured;
            // The strings come from what the answer captures, not from the marks. Try leaves the
            // setup unchanged.
            s.setup.Try(Colour::Black, answer).captured.ForEach([&](Point p) { captured.push_back(p); });
            goal.white = MarkedStrings(s.setup, captured, Colour::White);
            if (goal.white.empty()) return std::nullopt;
            return goal;
        }
        case Strings::InAtari: {
            Board after = s.setup;
            if (!after.Play(Colour::Black, answer).Legal()) return std::nullopt;
            // Only strings the answer newly puts in atari count, and a double atari needs two of
            // them.
            goal.white = AtariStrings(s.setup, after, answer);
            if (goal.white.size() < 2) return std::nullopt;
            return goal;
        }
        default: {
            Findings ignored(s.row.name);  // the answer checks report marks that do not fit
            goal.reading = ReadingFor(s, ignored);
            // A reading that came with any complaint is dropped, so goals from this branch always
            // carry one. GoalReached and GoalFailed rely on that when they dereference it.
            if (!goal.reading || !ignored.Items().empty()) return std::nullopt;
            return goal;
        }
    }
}

// Colours alternate from Black: first a with after {b, c} gives Black a, White b, Black c. The
// result is never empty.
Line LineOf(Point first, const std::vector<Point>& after) {
    Line line{{Colour::Black, first}};
    for (Point p : after) line.push_back({line.back().colour == Colour::Black ? Colour::White : Colour::Black, p});
    return line;
}

bool Zigzags(const Line& line) {
    std::vector<Point> white;
    for (const Move& m : line)
        if (m.colour == Colour::White) white.push_back(m.point);
    int pairs = 0, turns = 0;
    // Compares each step between White's stones with the step before. Stones at (4,4), (4,5),
    // (5,5) give steps (0,1) and (1,0), which is one turn in one pair.
    for (std::size_t i = 2; i < white.size(); ++i) {
        const Point step{white[i].x - white[i - 1].x, white[i].y - white[i - 1].y};
        const Point before{white[i - 1].x - white[i - 2].x, white[i - 1].y - white[i - 2].y};
        ++pairs;
        if (step != before) ++turns;
    }
    // Turns must be more than half of the pairs. Two turns in three pairs pass, as 4 > 3; one in
    // two fails, as 2 > 2 is false. Fewer than three white stones give 0 > 0, so false.
    return 2 * turns > pairs;
}

// Plays on a copy of the setup. bad may be null and is written only on failure, with the index of
// the first move that is illegal or outside the shown area.
std::optional<Board> PlayLine(const Subject& s, const Line& line, std::size_t* bad) {
    Board board = s.setup;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!s.file.shown.Contains(line[i].point) || !board.Play(line[i].colour, line[i].point).Legal()) {
            if (bad) *bad = i;
            return std::nullopt;
        }
    }
    return board;
}

std::optional<bool> GoalFailed(const Subject& s, const LineGoal& goal, const Board& board, Referee& referee) {
    const GoalRow& row = RowOf(goal.goal);
    switch (row.strings) {
        case Strings::Captured: {
            // The stones to capture stand, and one of their strings cannot be taken any more, or
            // at least not at once: the chapter's answer is one move.
            if (AnyGone(board, goal.white, Colour::White)) return false;
            for (Point w : goal.white) {
                const auto taken = referee.Succeeds(row.on_white.black, w);
                if (!taken) return std::nullopt;
                // The goal is to take all the strings, so one that can't be taken is enough to
                // fail it.
                if (!*taken) return true;
            }
            // Even if every string can be taken in the end, the goal has failed unless some Black
            // move in the shown area captures one now. When White has extended from one liberty to
            // two, no single move does.
            bool at_once = false;
            s.file.shown.ForEach([&](Point p) {
                if (at_once || board.At(p) != Colour::Empty) return;
                const go::MoveResult result = board.Try(Colour::Black, p);
                for (Point w : goal.white) at_once = at_once || result.captured.Contains(w);
            });
            return !at_once;
        }
        case Strings::InAtari: {
            bool any = false;
            // Failed when no empty point in the shown area gives Black a double atari any more.
            s.file.shown.ForEach(
                [&](Point p) { any = any || (board.At(p) == Colour::Empty && IsDoubleAtari(board, p)); });
            return !any;
        }
        case Strings::TwoWhite:
            // The strings to be cut have become one, so no reading is needed.
            if (board.Chain(goal.white[0]).Contains(goal.white[1])) return true;
            break;
        default:
            // A goal about black strings fails as soon as one of them is lost. For goals about
            // white strings, a lost black one decides nothing here.
            if (!OnWhite(goal) && AnyGone(board, goal.black, Colour::Black)) return true;
            break;
    }
    // The board did not settle it, so the referee is asked whether the goal still holds, and the
    // answer is turned round because this function reports failure.
    const auto verdict = goal.reading->still_holds(referee, false);
    if (!verdict) return std::nullopt;
    return !verdict->holds;
}

// before is the position without the last move and matters only for InAtari goals, which judge the
// move itself rather than the board it leaves.
std::optional<bool> GoalReached(const LineGoal& goal, const Board& before, Point last, const Board& board,
                                Referee& referee) {
    switch (RowOf(goal.goal).strings) {
        case Strings::Captured:
            return AllGone(board, goal.white, Colour::White);
        // The double atari itself, or Black taking one of the strings in atari.
        case Strings::InAtari:
            return IsDoubleAtari(before, last) || !before.Try(Colour::Black, last).captured.Empty();
        case Strings::TwoBlack:
            if (board.Chain(goal.black[0]).Contains(goal.black[1])) return true;
            break;
        case Strings::TwoWhite:
            // Capturing either white string cuts them for good, while a goal about white strings
            // in general needs all of them gone.
            if (AnyGone(board, goal.white, Colour::White)) return true;
            break;
        default:
            if (OnWhite(goal) && AllGone(board, goal.white, Colour::White)) return true;
            break;
    }
    // The checks above can only say yes. A goal they do not confirm may still be reached by
    // reading, so the referee has the last word.
    const auto verdict = goal.reading->reached(referee, false);
    if (!verdict) return std::nullopt;
    return verdict->holds;
}

bool PlayOnReferee(Referee& referee, const Line& line) {
    for (const Move& move : line) {
        const auto played = referee.Play(move.colour, move.point);
        // An engine failure and a refused move both give false. The moves before it stay on the
        // referee, so the caller must set the position up again.
        if (!played || !*played) return false;
    }
    return true;
}

// Takes back one move for each move of the line, so the line must be the last thing played on the
// referee.
bool UndoOnReferee(Referee& referee, const Line& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!referee.Undo()) return false;
    return true;
}

}  // namespace seki::validate
