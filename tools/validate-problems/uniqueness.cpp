/*
 * Judges the answer of a problem against the goal of its row and lists the other moves that would
 * do as well. CheckOneAnswer chooses the way: goals decided by reading go to GNU Go through the
 * referee, and goals in a small table go to a check that needs only the board. The checks for a
 * played move test the answer first and then run the same test over OtherMoves, while the touch
 * checks compare the touched points with what the board holds. Results go into the shared
 * Findings, mostly as answer-reaches-goal when the answer fails and unique-answer when it has
 * rivals.
 */
#include <functional>
#include <utility>

#include "tools/validate-problems/lines.h"
#include "tools/validate-problems/reading.h"
#include "tools/validate-problems/referee_checks.h"

// unique-answer: no point of the shown area but the answer achieves the problem's goal.
namespace seki::validate {
namespace {

using go::Colour;
using go::Point;
using go::PointSet;

// Every empty point of the shown area where Black may play, but the answer.
std::vector<Point> OtherMoves(const Subject& s, Point answer) {
    std::vector<Point> moves = LegalMoves(s.setup, s.file.shown, Colour::Black);
    std::erase(moves, answer);
    return moves;
}

// Fixes the colour to Black. The namespace has to be written out, since inside the unnamed
// namespace this overload hides the one with two arguments.
std::string MovesText(const std::vector<Point>& moves) { return validate::MovesText(moves, Colour::Black); }

// Rules: the answer achieves the goal and no other move does.
void CompareMoves(const Subject& s, Findings& findings, const std::string& goal,
                  const std::function<bool(Point)>& achieves) {
    // Needs a first answer with at least one point. The goal text has to read well after both
    // "does not" and "other moves also", as "capture white stones" does.
    const Point answer = s.file.answers[0].points[0];
    if (!achieves(answer))
        findings.Add("answer-reaches-goal", "the answer B[" + PointText(answer) + "] does not " + goal);
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer))
        if (achieves(p)) others.push_back(p);
    if (!others.empty()) findings.Add("unique-answer", "other moves also " + goal + ": " + MovesText(others));
}

void CheckOnlyTheAnswerCaptures(const Subject& s, Findings& findings) {
    CompareMoves(s, findings, "capture white stones",
                 [&](Point p) { return !s.setup.Try(Colour::Black, p).captured.Empty(); });
}

// A capture elsewhere that White may answer by retaking is no ko taken: the pupil who sees the
// difference chooses the ko, so only another ko is a second answer.
void CheckTakesTheKo(const Subject& s, Findings& findings) {
    // Plays on a copy, because the ko point exists only after the move. All three conditions
    // count: a capture that leaves White no ko point can be retaken at once and so is no ko taken.
    const auto takes_ko = [&](Point p) {
        go::Board board = s.setup;
        const go::MoveResult result = board.Play(Colour::Black, p);
        return result.Legal() && !result.captured.Empty() && board.KoPoint(Colour::White).has_value();
    };
    const Point answer = s.file.answers[0].points[0];
    // An answer that is not legal is passed over here, so the message about retaking is given only
    // for a move that can be played.
    if (s.setup.Try(Colour::Black, answer).Legal() && !takes_ko(answer))
        findings.Add("answer-reaches-goal",
                     "the answer B[" + PointText(answer) + "] takes no ko: White may retake at once");
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer))
        if (takes_ko(p)) others.push_back(p);
    if (!others.empty()) findings.Add("unique-answer", "other moves also take a ko: " + MovesText(others));
}

// The touch targets must be exactly the stones of one string.
void CheckTouchesString(const Subject& s, Findings& findings, Point string, const std::string& which) {
    // Compared as sets, so the order of the targets is of no matter, but each stone is: touching
    // two stones of a string of three fails, and so does touching all three and a neighbour.
    PointSet touched(s.file.size);
    for (Point p : s.file.answers[0].points) touched.Insert(p);
    const PointSet stones = s.setup.Chain(string);
    if (touched != stones)
        findings.Add("answer-reaches-goal", "the touch targets " + PointsText(touched) + " are not the stones of " +
                                                which + " (" + PointsText(stones) + ")");
}

void CheckDoubleAtari(const Subject& s, Findings& findings) {
    CompareMoves(s, findings, "put two white strings in atari at once, with two liberties left",
                 [&](Point p) { return IsDoubleAtari(s.setup, p); });
}

void CheckTouchAtari(const Subject& s, Findings& findings) {
    // Holds the stones of every white string met so far, so that a string of four stones in the
    // shown area is counted once and not four times. The whole chain goes in, even where it runs
    // out of the shown area.
    PointSet seen(s.file.size);
    std::vector<Point> strings;
    s.file.shown.ForEach([&](Point p) {
        if (s.setup.At(p) != Colour::White || seen.Contains(p)) return;
        seen |= s.setup.Chain(p);
        if (s.setup.LibertyCount(p) == 1) strings.push_back(p);
    });
    // None and several both end here, which keeps strings[0] below from being read when the list
    // is empty. The points named are one stone for each string.
    if (strings.size() != 1) {
        PointSet first(s.file.size);
        for (Point p : strings) first.Insert(p);
        findings.Add("unique-answer", "the shown area holds " + std::to_string(strings.size()) +
                                          " white strings in atari, not one" +
                                          (strings.empty() ? "" : " (at " + PointsText(first) + ")"));
        return;
    }
    CheckTouchesString(s, findings, strings[0], "the white string in atari");
}

// Settles the race by counting, which holds only for one string against one with no liberty in
// common. Both conditions are therefore tested before the counts are compared, and either one
// failing ends the check.
void CheckTouchRaceWinner(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    if (black.size() != 1 || white.size() != 1) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                                             std::to_string(white.size()) +
                                             " white strings, the race needs one of each");
        return;
    }
    PointSet shared = s.setup.Liberties(black[0]);
    shared &= s.setup.Liberties(white[0]);
    if (!shared.Empty()) {
        findings.Add("marks-match-goal", "the racing strings share liberties (" + PointsText(shared) + ")");
        return;
    }
    // Equal counts go to Black, as in a race where Black moves first: at 3 against 3, Black fills
    // White's last liberty while Black still has one. At 3 against 4 White is the winner.
    const bool black_wins = s.setup.LibertyCount(black[0]) >= s.setup.LibertyCount(white[0]);
    CheckTouchesString(s, findings, black_wins ? black[0] : white[0],
                       black_wins ? "the winner, the black string" : "the winner, the white string");
}

void CheckTouchSuicide(const Subject& s, Findings& findings) {
    const auto& touched = s.file.answers[0].points;
    if (touched.size() != 1) {
        findings.Add("answer-form", "the answer touches " + std::to_string(touched.size()) + " points, not one");
        return;
    }
    // The one target must be illegal for Black as suicide; a point that is illegal for another
    // reason does not pass.
    const Point target = touched[0];
    const go::Legality legality = s.setup.Try(Colour::Black, target).legality;
    if (legality != go::Legality::Suicide)
        findings.Add("answer-reaches-goal", "the touched point " + PointText(target) + " is " +
                                                go::LegalityName(legality) + " for Black, not suicide");
    // Here the rivals are the empty shown points where Black may not play for whatever reason, so
    // OtherMoves, which lists legal moves, cannot be used.
    std::vector<Point> forbidden;
    s.file.shown.ForEach([&](Point p) {
        if (p != target && s.setup.At(p) == Colour::Empty && !s.setup.Try(Colour::Black, p).Legal())
            forbidden.push_back(p);
    });
    if (!forbidden.empty())
        findings.Add("unique-answer", "Black may not play at other points either: " + MovesText(forbidden));
}

void CheckMostLiberties(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    if (black.size() != 1) {
        findings.Add("marks-match-goal",
                     "the root's TR marks " + std::to_string(black.size()) + " black strings, not one");
        return;
    }
    // Counts after the move, on a copy, at a stone of the marked string. A move that joins other
    // stones to it is thus credited with the liberties of the whole joined string.
    const auto liberties_after = [&](Point p) {
        go::Board board = s.setup;
        board.Play(Colour::Black, p);
        return board.LibertyCount(black[0]);
    };
    const Point answer = s.file.answers[0].points[0];
    const int best = liberties_after(answer);
    std::vector<Point> others;
    // A tie is a second answer too: if the answer gives 5 liberties, another move giving 5 is
    // reported and one giving 4 is not.
    for (Point p : OtherMoves(s, answer))
        if (liberties_after(p) >= best) others.push_back(p);
    if (!others.empty())
        findings.Add("unique-answer", "other moves give the marked string " + std::to_string(best) +
                                          " liberties or more as well: " + MovesText(others));
}

// Reading: GNU Go answers, after each Black move, whether the goal is reached.
std::optional<bool> AchievedAfter(Referee& referee, Point p, const Reading& reading) {
    // An empty result means that no verdict came, which callers must keep apart from false, a
    // verdict that the goal is not reached.
    const auto verdict = VerdictAfter(referee, Colour::Black, p, reading.reached, false);
    if (!verdict) return std::nullopt;
    return verdict->holds;
}

void CheckByReading(const Subject& s, Referee& referee, Findings& findings) {
    const auto reading = ReadingFor(s, findings);
    if (!reading) return;
    // The position is set up once, before the first verdict; the calls that follow hand over only
    // the move and rely on it.
    if (!referee.Setup(s.file)) {
        findings.Add("answer-reaches-goal", referee.Error());
        return;
    }
    const Point answer = s.file.answers[0].points[0];
    const auto by_answer = AchievedAfter(referee, answer, *reading);
    if (!by_answer) {
        findings.Add("answer-reaches-goal", referee.Error());
        return;
    }
    if (!*by_answer)
        findings.Add("answer-reaches-goal",
                     "GNU Go: the answer B[" + PointText(answer) + "] does not " + reading->goal);
    std::vector<Point> others;
    for (Point p : OtherMoves(s, answer)) {
        const auto achieved = AchievedAfter(referee, p, *reading);
        // Without a verdict for one move the list of rivals would be incomplete, so the referee's
        // error is reported and those found so far are dropped.
        if (!achieved) {
            findings.Add("unique-answer", referee.Error());
            return;
        }
        if (*achieved) others.push_back(p);
    }
    if (!others.empty())
        findings.Add("unique-answer", "GNU Go: other moves also " + reading->goal + ": " + MovesText(others));
}

}  // namespace

void CheckOneAnswer(const Subject& s, Referee& referee, Findings& findings) {
    if (RowOf(s.row.goal).decider == Decider::Reading) return CheckByReading(s, referee, findings);
    // The goals the rules decide, each by its own comparison; the points and counts checks
    // decide the rest.
    using Check = void (*)(const Subject&, Findings&);
    // A goal that is neither decided by reading nor listed here gets no finding from this
    // function, so a new goal with a comparison of its own needs an entry.
    static const std::pair<Goal, Check> kByRules[] = {
        {Goal::CaptureHidden, CheckOnlyTheAnswerCaptures},
        {Goal::TakeKo, CheckTakesTheKo},
        {Goal::DoubleAtari, CheckDoubleAtari},
        {Goal::TouchAtari, CheckTouchAtari},
        {Goal::TouchRaceWinner, CheckTouchRaceWinner},
        {Goal::TouchSuicide, CheckTouchSuicide},
        {Goal::MostLiberties, CheckMostLiberties},
    };
    for (const auto& [goal, check] : kByRules)
        if (goal == s.row.goal) return check(s, findings);
}

}  // namespace seki::validate
