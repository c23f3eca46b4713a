/*
 * Checks a problem by the rules of the board alone, without an engine: its setup, its shown area,
 * the form of its answers and the numbers the catalogue expects. Each check compares the parsed
 * file and its setup board with the catalogue row and reports mismatches to Findings. CheckSetup
 * and CheckShownPosition also return whether the position held up, because CheckPoints builds on
 * answer points that are empty and distinct. The text and string helpers at the top keep the
 * wording and the counting of marked strings the same across the checks.
 */
#include <algorithm>
#include <cmath>

#include "tools/validate-problems/findings.h"

namespace seki::validate {

using go::Colour;
using go::Point;
using go::PointSet;

std::string PointText(Point p) { return go::SgfPointText(p); }

// An empty set reads "none", so a finding never shows empty brackets; MovesText, by contrast,
// gives an empty text for no moves.
std::string PointsText(const PointSet& points) {
    std::string text;
    points.ForEach([&](Point p) { text += (text.empty() ? "" : ", ") + PointText(p); });
    return text.empty() ? "none" : text;
}

std::string StonesText(int count) { return std::to_string(count) + (count == 1 ? " stone" : " stones"); }

// Each string is represented by the first mark on it. Marks on empty points or on the other colour
// are skipped, and further marks on a string already covered add nothing, so the size of the
// result is the number of marked strings of that colour, not of marks.
std::vector<Point> MarkedStrings(const go::Board& board, const std::vector<Point>& marks, Colour colour) {
    std::vector<Point> strings;
    PointSet covered(board.Size());
    for (Point p : marks) {
        if (board.At(p) != colour || covered.Contains(p)) continue;
        covered |= board.Chain(p);
        strings.push_back(p);
    }
    return strings;
}

std::vector<Point> LegalMoves(const go::Board& board, const PointSet& shown, Colour colour) {
    std::vector<Point> moves;
    shown.ForEach([&](Point p) {
        if (board.At(p) == Colour::Empty && board.Try(colour, p).Legal()) moves.push_back(p);
    });
    return moves;
}

std::string MovesText(const std::vector<Point>& moves, Colour colour) {
    const std::string open = colour == Colour::Black ? "B[" : "W[";
    std::string text;
    for (Point p : moves) text += (text.empty() ? "" : ", ") + open + PointText(p) + "]";
    return text;
}

// Being a set, this merges repeated points; the duplicate check therefore walks the answers
// themselves in AnswersHaveTheirForm.
PointSet AnswerPoints(const Subject& subject) {
    PointSet points(subject.file.size);
    for (const auto& answer : subject.file.answers)
        for (Point p : answer.points) points.Insert(p);
    return points;
}

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

const char* KindText(go::AnswerKind kind) {
    switch (kind) {
        case go::AnswerKind::Move:
            return ";B[..]C[RIGHT]";
        case go::AnswerKind::Touch:
            return ";C[RIGHT]TR[..]";
        case go::AnswerKind::Mark:
            return ";C[RIGHT]MA[..]";
    }
    return "";
}

// The answer children the catalogue row and the goal call for.
struct Expected {
    std::size_t count;
    go::AnswerKind kind;
};

// A single-point problem that shows no stone is answered by touching the board, otherwise by a
// move. A multi-point problem needs one child for each shown name, so three names call for three
// children.
Expected ExpectedAnswers(const Subject& s) {
    switch (s.row.kind) {
        case ProblemKind::SinglePoint:
            return {1, s.row.shown.empty() ? go::AnswerKind::Touch : go::AnswerKind::Move};
        case ProblemKind::MultiPoint:
            return {s.row.shown.size(),
                    s.row.goal == Goal::FillLiberties ? go::AnswerKind::Move : go::AnswerKind::Mark};
        case ProblemKind::Counting:
            // With a count of zero the kind is never compared or printed; it only fills the
            // struct.
            return {0, go::AnswerKind::Move};
    }
    return {0, go::AnswerKind::Move};
}

// A wrong number or kind of answers ends the check at once, while faults of single points are all
// collected. When this returns true for a single-point problem there is exactly one answer and it
// has at least one point, which SingleMoveMatchesHiddenStones relies on when it indexes both lists
// without a test.
bool AnswersHaveTheirForm(const Subject& s, Findings& findings) {
    const Expected expected = ExpectedAnswers(s);
    const auto& answers = s.file.answers;
    bool ok = answers.size() == expected.count &&
              std::all_of(answers.begin(), answers.end(), [&](const go::Answer& a) { return a.kind == expected.kind; });
    if (!ok) {
        std::vector<std::string> found;
        found.reserve(answers.size());
        for (const auto& answer : answers) found.push_back(KindText(answer.kind));
        findings.Add("answer-form", "the problem needs " + std::to_string(expected.count) + " answer " +
                                        (expected.count == 1 ? "child " : "children ") +
                                        (expected.count ? KindText(expected.kind) : "") + ", the file holds " +
                                        (found.empty() ? "none" : Joined(found)));
        return false;
    }
    // Shared by all the answers, so a point repeated in two different children is caught as well
    // as one repeated within a child.
    PointSet seen(s.file.size);
    for (const auto& answer : answers) {
        if (answer.points.empty()) {
            findings.Add("answer-form", "the answer on line " + std::to_string(answer.line) + " marks no point");
            ok = false;
        }
        for (Point p : answer.points) {
            if (seen.Contains(p)) {
                findings.Add("answer-form", "the answer point " + PointText(p) + " appears twice");
                ok = false;
            }
            seen.Insert(p);
            if (!s.file.shown.Contains(p)) {
                findings.Add("inside-shown-area", "the answer point " + PointText(p) + " lies outside the shown area");
                ok = false;
            }
            // A touch answer may lie on a stone, since nothing is played there; moves and marks
            // need an empty point.
            if (answer.kind != go::AnswerKind::Touch && s.setup.At(p) != Colour::Empty) {
                findings.Add("answer-form", "the answer point " + PointText(p) + " holds a stone");
                ok = false;
            }
        }
    }
    return ok;
}

// Needs AnswersHaveTheirForm to have passed. Try leaves the setup unchanged, and only the number
// of captured stones is compared with the row's hidden names, not which stones they are.
bool SingleMoveMatchesHiddenStones(const Subject& s, Findings& findings) {
    const Point move = s.file.answers[0].points[0];
    const go::MoveResult result = s.setup.Try(Colour::Black, move);
    if (!result.Legal()) {
        findings.Add("answer-legal", std::string("Black may not play the answer ") + PointText(move) + " (" +
                                         go::LegalityName(result.legality) + ")");
        return false;
    }
    const int captured = result.captured.Count();
    const int hidden = static_cast<int>(s.row.hidden.size());
    if (captured != hidden) {
        findings.Add("captures-match-hidden",
                     "the answer captures " + StonesText(captured) + " but the problem hides " +
                         (hidden ? std::to_string(hidden) + " (" + Joined(s.row.hidden) + ")" : "none"));
        return false;
    }
    return true;
}

// The at() call throws when the row holds fewer expected numbers than the goal asks for.
int ExpectedNumber(const Subject& s, std::size_t i) { return static_cast<int>(std::lround(s.row.expected.at(i))); }

}  // namespace

// Looks for doubled points in the file's lists first, because the board keeps one state per point
// and cannot show them. Liberties are only counted once no point is doubled.
bool CheckSetup(const Subject& s, Findings& findings) {
    PointSet seen(s.file.size);
    bool ok = true;
    for (const auto* stones : {&s.file.black, &s.file.white})
        for (Point p : *stones) {
            if (seen.Contains(p)) {
                findings.Add("setup-legal", "the point " + PointText(p) + " holds two setup stones");
                ok = false;
            }
            seen.Insert(p);
        }
    if (!ok) return false;
    PointSet checked(s.file.size);
    seen.ForEach([&](Point p) {
        // Marking the whole chain as checked gives one finding per string rather than one per
        // stone.
        if (checked.Contains(p)) return;
        checked |= s.setup.Chain(p);
        if (s.setup.LibertyCount(p) == 0) {
            findings.Add("setup-legal", std::string("the ") + (s.setup.At(p) == Colour::Black ? "black" : "white") +
                                            " string at " + PointText(p) + " has no liberty");
            ok = false;
        }
    });
    return ok;
}

// Stones or marks outside the shown area do not stop the answer checks, so one run can report
// both. A wrong answer form does stop them, as the answer could not be played.
bool CheckShownPosition(const Subject& s, Findings& findings) {
    bool ok = true;
    PointSet outside(s.file.size);
    for (const auto* stones : {&s.file.black, &s.file.white, &s.file.marked})
        for (Point p : *stones)
            if (!s.file.shown.Contains(p)) outside.Insert(p);
    if (!outside.Empty()) {
        findings.Add("inside-shown-area", "stones or marks outside the shown area: " + PointsText(outside));
        ok = false;
    }
    if (!AnswersHaveTheirForm(s, findings)) return false;
    if (s.row.kind == ProblemKind::SinglePoint && !s.row.shown.empty())
        return SingleMoveMatchesHiddenStones(s, findings) && ok;
    return ok;
}

void CheckPoints(const Subject& s, Findings& findings) {
    if (s.row.kind != ProblemKind::MultiPoint) return;
    const PointSet points = AnswerPoints(s);
    if (s.row.goal == Goal::Liberties) {
        const auto strings = MarkedStrings(s.setup, s.file.marked, Colour::Black);
        const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
        if (strings.size() + white.size() != 1) {
            findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(strings.size() + white.size()) +
                                                 " strings, the problem asks about one");
            return;
        }
        // Exactly one of the two lists holds a string here. The comparison below is of whole sets,
        // so a missing liberty and an extra point are both reported.
        const PointSet liberties = s.setup.Liberties(strings.empty() ? white[0] : strings[0]);
        if (liberties != points)
            findings.Add("points-are-liberties", "the points " + PointsText(points) +
                                                     " are not the liberties of the marked stone (" +
                                                     PointsText(liberties) + ")");
        return;
    }

    // Chapter X: every order of the points, through every subset of them.
    std::vector<Point> order;
    points.ForEach([&](Point p) { order.push_back(p); });
    const int n = static_cast<int>(order.size());
    // The work doubles with each point: 16 points already mean 65,535 subsets to set up, and the
    // limit also keeps the shift below within an unsigned int.
    if (n > 16) {
        findings.Add("points-play-in-any-order", "a multi-point problem has at most 16 points");
        return;
    }
    const unsigned full = (1u << n) - 1;
    const int hidden = static_cast<int>(s.row.hidden.size());
    // Bit i of mask says that order[i] is already filled. As long as nothing is captured, the
    // board depends on which points are filled and not on their order, so five points need 31
    // subsets instead of 120 orders. The full mask is left out because no move remains after it.
    for (unsigned mask = 0; mask < full; ++mask) {
        go::Board board = s.setup;
        // Placing the stones with Set instead of playing them is enough: removing a bit gives a
        // smaller mask, so every step leading to this subset was already found legal and without
        // captures, or the check would have returned.
        for (int i = 0; i < n; ++i)
            if (mask & (1u << i)) board.Set(order[static_cast<std::size_t>(i)], Colour::Black);
        for (int i = 0; i < n; ++i) {
            if (mask & (1u << i)) continue;
            const Point p = order[static_cast<std::size_t>(i)];
            const go::MoveResult result = board.Try(Colour::Black, p);
            PointSet before(s.file.size);
            for (int j = 0; j < n; ++j)
                if (mask & (1u << j)) before.Insert(order[static_cast<std::size_t>(j)]);
            const std::string step = PointText(p) + (before.Empty() ? " first" : " after " + PointsText(before));
            // With three points full is 7; at mask 5 only order[1] is left, and 5 | 2 makes 7, so
            // that move is the last one. Only such a move may capture.
            const bool last = (mask | (1u << i)) == full;
            if (!result.Legal()) {
                findings.Add("points-play-in-any-order",
                             "playing " + step + " is " + go::LegalityName(result.legality));
                return;
            }
            if (!last && !result.captured.Empty()) {
                findings.Add("points-play-in-any-order",
                             "playing " + step + " captures " + PointsText(result.captured) + " before the last point");
                return;
            }
            // Whichever point comes last, the capture must have the same size as the row's hidden
            // list.
            if (last && result.captured.Count() != hidden) {
                findings.Add("captures-match-hidden", "the last point captures " + StonesText(result.captured.Count()) +
                                                          " but the problem hides " + std::to_string(hidden) + " (" +
                                                          Joined(s.row.hidden) + ")");
                return;
            }
        }
    }
    go::Board board = s.setup;
    PointSet captured(s.file.size);
    // Any order will do now, since the loop has tried them all. Each move overwrites captured, so
    // what stays is the capture of the last move.
    for (Point p : order) captured = board.Play(Colour::Black, p).captured;
    PointSet liberties(s.file.size);
    // Liberties are taken from the setup, where the answer points are still empty; on the played
    // board they would be filled.
    captured.ForEach([&](Point q) { liberties |= s.setup.Liberties(q); });
    if (liberties != points)
        findings.Add("points-are-liberties", "the points " + PointsText(points) +
                                                 " are not the liberties of the captured stones (" +
                                                 PointsText(liberties) + ")");
}

// The row's expected numbers go by position: for CountLiberties the first is Black's and the
// second White's, for Territory the first is Black's points.
void CheckCounts(const Subject& s, Findings& findings) {
    if (s.row.goal == Goal::CountLiberties) {
        const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
        const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
        if (black.size() != 1 || white.size() != 1) {
            findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                                                 std::to_string(white.size()) +
                                                 " white strings, the problem counts one of each");
            return;
        }
        const int b = s.setup.LibertyCount(black[0]);
        const int w = s.setup.LibertyCount(white[0]);
        if (b != ExpectedNumber(s, 0) || w != ExpectedNumber(s, 1))
            findings.Add("counts-match-expected", "the marked strings have " + std::to_string(b) + " (black) and " +
                                                      std::to_string(w) + " (white) liberties, the catalogue expects " +
                                                      std::to_string(ExpectedNumber(s, 0)) + " and " +
                                                      std::to_string(ExpectedNumber(s, 1)));
    } else if (s.row.goal == Goal::Territory) {
        // The count covers the whole board, including territory outside the shown area, which is
        // reported separately below.
        const PointSet territory = s.setup.Territory(Colour::Black);
        if (territory.Count() != ExpectedNumber(s, 0))
            findings.Add("counts-match-expected", "Black's territory is " + std::to_string(territory.Count()) +
                                                      " points (" + PointsText(territory) +
                                                      "), the catalogue expects " +
                                                      std::to_string(ExpectedNumber(s, 0)));
        PointSet outside = territory;
        // Holds every point that is not shown, so that intersecting it with the territory leaves
        // just the points the pupil could not see.
        PointSet hidden_area(s.file.size);
        for (int x = 0; x < s.file.size; ++x)
            for (int y = 0; y < s.file.size; ++y)
                if (!s.file.shown.Contains(Point{x, y})) hidden_area.Insert(Point{x, y});
        outside &= hidden_area;
        if (!outside.Empty())
            findings.Add("inside-shown-area",
                         "Black's territory reaches outside the shown area: " + PointsText(outside));
    }
}

}  // namespace seki::validate
