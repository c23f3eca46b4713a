/*
 * Turns a problem's goal and its marked strings into questions for GNU Go that can be asked later,
 * on whatever position the engine then holds. ReadingFor picks the questions by goal and returns
 * them as closures; these keep their points by value and get the referee when called, so the
 * caller must first have set up the board and played the moves. VerdictAfter wraps one such
 * question in a move and its undo. An empty result means the engine failed and passes through the
 * wrappers unchanged; it is not the same as a verdict that does not hold.
 */
#include "tools/validate-problems/reading.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;

// Looks at the engine's board and not at the setup, since the moves under test are played only
// there.
std::optional<bool> Gone(Referee& r, Colour colour, Point p) {
    const auto stones = r.Stones(colour);
    if (!stones) return std::nullopt;
    return !stones->Contains(p);
}

// A string question asked tactically and, when comparing, by the owl code as well: the
// tactical answer decides, the owl answer only shows where the two readings part.
std::optional<Verdict> StringQuestion(Referee& r, bool compare, const std::string& tactical, Point p,
                                      bool holds_when_succeeds) {
    const auto fast = r.Succeeds(tactical, p);
    if (!fast) return std::nullopt;
    // One command serves both sides by flipping what counts as good. For a black string to be
    // saved, "attack" is asked with holds_when_succeeds false: the answer 0 makes fast false,
    // false equals false, and the goal holds.
    Verdict verdict{*fast == holds_when_succeeds, {}};
    if (!compare) return verdict;
    // The owl command is the tactical name with a prefix, so tactical must be "attack" or
    // "defend", which both have an owl form.
    const std::string owl = "owl_" + tactical;
    const auto slow = r.Succeeds(owl, p);
    if (!slow) return std::nullopt;
    // A difference is only noted as text; holds keeps the tactical answer. The race goal relies on
    // this text being empty exactly when the two agree.
    if (*slow != *fast)
        verdict.disagreement = tactical + " " + (*fast ? "1" : "0") + ", " + owl + " " + (*slow ? "1" : "0");
    return verdict;
}

// The goal holds when the reading's success is what it wants.
std::optional<Verdict> Plain(std::optional<bool> succeeds, bool holds_when_succeeds) {
    if (!succeeds) return std::nullopt;
    return Verdict{*succeeds == holds_when_succeeds, {}};
}

// Holds at once when the white string at w has been captured.
ReadingQuery UnlessCaptured(Point w, ReadingQuery query) {
    // The copies of w and query let the returned closure outlive this call and let wrappers be
    // nested.
    return [=](Referee& r, bool compare) -> std::optional<Verdict> {
        // This must come before the query, which names a string at w: after a capture there is no
        // such string to ask about.
        const auto gone = Gone(r, Colour::White, w);
        if (!gone) return std::nullopt;
        if (*gone) return Verdict{true, {}};
        return query(r, compare);
    };
}

// Fails at once when the black string at b has been captured.
ReadingQuery WhilePresent(Point b, ReadingQuery query) {
    return [=](Referee& r, bool compare) -> std::optional<Verdict> {
        const auto gone = Gone(r, Colour::Black, b);
        if (!gone) return std::nullopt;
        // A lost string is an answer and not an engine failure, so this is a verdict that does not
        // hold and not an empty result.
        if (*gone) return Verdict{false, {}};
        return query(r, compare);
    };
}

// Every string of a group must satisfy the query.
ReadingQuery ForEach(std::vector<Point> strings, std::function<ReadingQuery(Point)> query_for) {
    return [=](Referee& r, bool compare) -> std::optional<Verdict> {
        // Stops at the first string that fails or cannot be read and returns that result, which
        // saves the remaining searches. With no strings the goal would hold, so ReadingFor rejects
        // an empty group before it gets here.
        for (Point p : strings) {
            const auto verdict = query_for(p)(r, compare);
            if (!verdict || !verdict->holds) return verdict;
        }
        return Verdict{true, {}};
    };
}

ReadingQuery Owl(const std::string& command, Point p, bool holds_when_succeeds) {
    // The compare flag is ignored: the question is an owl reading already, so there is no second
    // one to set against it.
    return [=](Referee& r, bool) { return Plain(r.Succeeds(command, p), holds_when_succeeds); };
}

}  // namespace

// GNU Go's commands imply who moves first: attack and disconnect start with the opponent of the
// string, defend and connect with its owner. So each goal below uses one command for White to play
// (reached) and the opposite one for Black to play (still_holds).
std::optional<Reading> ReadingFor(const Subject& s, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    // Gives the caller an empty reading and a finding together; a goal without a reading returns
    // empty with no finding.
    const auto marks_wrong = [&](const std::string& wanted) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                                             std::to_string(white.size()) + " white strings, the goal needs " + wanted);
        return std::nullopt;
    };
    const auto need = [&](std::size_t b, std::size_t w) { return black.size() == b && white.size() == w; };
    switch (s.goal) {
        case Goal::Escape: {
            // Too many liberties adds a finding but the reading is still returned, so a caller has
            // to look at the findings as well as at the result.
            if (!need(1, 0)) return marks_wrong("one black string");
            // In atari, or with two liberties where White could start a ladder or a net: which
            // way to run is then the pupil's choice. GNU Go checks that it is in danger at all.
            if (s.setup.LibertyCount(black[0]) > 2)
                findings.Add("marks-match-goal", "the marked black string at " + PointText(black[0]) + " has " +
                                                     std::to_string(s.setup.LibertyCount(black[0])) +
                                                     " liberties, not one or two");
            const Point b = black[0];
            // Only still_holds needs WhilePresent, because White's reply may have taken the
            // string. The last query is in_danger, asked with White to play in the setup: there
            // "attack" has to succeed.
            return Reading{"save the marked black string (attack fails)", "save the marked black string (defend fails)",
                           [=](Referee& r, bool compare) { return StringQuestion(r, compare, "attack", b, false); },
                           WhilePresent(b, [=](Referee& r,
                                               bool compare) { return StringQuestion(r, compare, "defend", b, true); }),
                           [=](Referee& r, bool) { return Plain(r.Succeeds("attack", b), true); }};
        }
        case Goal::Connect: {
            if (!need(2, 0)) return marks_wrong("two black strings");
            const Point a = black[0], b = black[1];
            // The link is lost if either string is captured, so still_holds checks both stones
            // before it asks for the connection.
            return Reading{
                "connect the marked strings (disconnect fails)", "connect the marked strings (connect fails)",
                [=](Referee& r, bool) { return Plain(r.Succeeds("disconnect", a, b), false); },
                WhilePresent(
                    a, WhilePresent(b, [=](Referee& r, bool) { return Plain(r.Succeeds("connect", a, b), true); }))};
        }
        case Goal::Cut: {
            if (!need(0, 2)) return marks_wrong("two white strings");
            const Point a = white[0], b = white[1];
            // Capturing either white string also ends their connection, so one capture is enough
            // to hold and the engine is not asked.
            return Reading{
                "cut the marked strings (connect fails)", "cut the marked strings (disconnect fails)",
                UnlessCaptured(
                    a, UnlessCaptured(b, [=](Referee& r, bool) { return Plain(r.Succeeds("connect", a, b), false); })),
                UnlessCaptured(a, UnlessCaptured(b, [=](Referee& r, bool) {
                                   return Plain(r.Succeeds("disconnect", a, b), true);
                               }))};
        }
        case Goal::Unsavable: {
            // Here and in races a black string may be marked as well: the white one's opponent.
            if (white.size() != 1) return marks_wrong("one white string");
            const Point w = white[0];
            // Both queries allow for a capture, since Black's move may already have taken the
            // string when White is to play.
            return Reading{
                "leave the marked white string without defence (defend fails)",
                "capture the marked white string (attack fails)",
                UnlessCaptured(
                    w, [=](Referee& r, bool compare) { return StringQuestion(r, compare, "defend", w, false); }),
                UnlessCaptured(
                    w, [=](Referee& r, bool compare) { return StringQuestion(r, compare, "attack", w, true); })};
        }
        case Goal::LiveOrKill: {
            // A group may be several strings: the goal holds when it holds for each of them.
            if (black.empty() == white.empty()) return marks_wrong("the strings of one group, of one colour");
            if (!black.empty())
                return Reading{"make the marked black group live (owl_attack fails)",
                               "make the marked black group live (owl_defend fails)",
                               ForEach(black, [](Point b) { return WhilePresent(b, Owl("owl_attack", b, false)); }),
                               ForEach(black, [](Point b) { return WhilePresent(b, Owl("owl_defend", b, true)); })};
            return Reading{"kill the marked white group (owl_defend fails)",
                           "kill the marked white group (owl_attack fails)",
                           ForEach(white, [](Point w) { return UnlessCaptured(w, Owl("owl_defend", w, false)); }),
                           ForEach(white, [](Point w) { return UnlessCaptured(w, Owl("owl_attack", w, true)); })};
        }
        case Goal::WinRace: {
            if (white.size() != 1) return marks_wrong("one white string");
            const Point w = white[0];
            // Either reading may see the capture: a race is won when one of them does.
            const auto either = [=](const std::string& tactical, bool holds_when_succeeds) {
                return UnlessCaptured(w, [=](Referee& r, bool compare) -> std::optional<Verdict> {
                    // Asks for the comparison whatever the caller wants, because the race needs
                    // both answers.
                    auto verdict = StringQuestion(r, true, tactical, w, holds_when_succeeds);
                    if (!verdict) return std::nullopt;
                    // A disagreement means that exactly one of the two readings is favourable,
                    // which is enough. With "defend 1, owl_defend 0" the tactical verdict does not
                    // hold, but the owl reading sees the capture, so holds becomes true.
                    if (!verdict->disagreement.empty()) verdict->holds = true;
                    // A caller that did not ask for a comparison gets none, though it was made.
                    if (!compare) verdict->disagreement.clear();
                    return verdict;
                });
            };
            return Reading{"win the race (defend or owl_defend on the marked white string fails)",
                           "win the race (attack and owl_attack on the marked white string fail)",
                           either("defend", false), either("attack", true)};
        }
        default:
            return std::nullopt;
    }
}

std::optional<Verdict> VerdictAfter(Referee& referee, Colour colour, std::optional<Point> move,
                                    const ReadingQuery& query, bool compare) {
    const auto played = move ? referee.Play(colour, *move) : referee.Pass(colour);
    // A refused move is not on the engine's board, so there is nothing to take back; an undo here
    // would remove an earlier move.
    if (!played || !*played) return std::nullopt;
    const auto verdict = query(referee, compare);
    // Runs even when the query failed, so that the board is back where the caller left it. If the
    // undo itself fails the verdict is dropped, because later questions would be asked on the
    // wrong position.
    if (!referee.Undo()) return std::nullopt;
    return verdict;
}

}  // namespace seki::validate
