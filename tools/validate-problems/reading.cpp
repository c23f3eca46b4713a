#include "tools/validate-problems/reading.h"

#include <string_view>
#include <utility>

#include "tools/referee/goal_table.h"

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
    return [w, query = std::move(query)](Referee& r, bool compare) -> std::optional<Verdict> {
        const auto gone = Gone(r, Colour::White, w);
        if (!gone) return std::nullopt;
        if (*gone) return Verdict{true, {}};
        return query(r, compare);
    };
}

// Fails at once when the black string at b has been captured.
ReadingQuery WhilePresent(Point b, ReadingQuery query) {
    return [b, query = std::move(query)](Referee& r, bool compare) -> std::optional<Verdict> {
        const auto gone = Gone(r, Colour::Black, b);
        if (!gone) return std::nullopt;
        if (*gone) return Verdict{false, {}};
        return query(r, compare);
    };
}

// Every string of a group must satisfy the query.
ReadingQuery ForEach(std::vector<Point> strings, std::function<ReadingQuery(Point)> query_for) {
    return [strings = std::move(strings), query_for = std::move(query_for)](Referee& r,
                                                                            bool compare) -> std::optional<Verdict> {
        for (Point p : strings) {
            auto verdict = query_for(p)(r, compare);
            if (!verdict || !verdict->holds) return verdict;
        }
        return Verdict{true, {}};
    };
}

// One question on the goal's strings: a string gone settles it (a white string captured: the goal
// holds; a black one: it fails); a pair of strings is one command on both, a group's strings must
// each satisfy it.
ReadingQuery Question(const GoalRow& row, std::string_view command, const std::vector<Point>& strings, Colour colour,
                      bool holds_when_succeeds) {
    const std::string tactical(command);
    const auto settled = [colour](Point p, ReadingQuery ask) {
        return colour == Colour::White ? UnlessCaptured(p, std::move(ask)) : WhilePresent(p, std::move(ask));
    };
    if (strings.size() == 2 && row.strings != Strings::Group) {
        const Point a = strings[0], b = strings[1];
        return settled(
            a, settled(b, [=](Referee& r, bool) { return Plain(r.Succeeds(tactical, a, b), holds_when_succeeds); }));
    }
    const auto on = [=, mode = row.mode](Point p) -> ReadingQuery {
        switch (mode) {
            case Mode::Single:
                return [=](Referee& r, bool) { return Plain(r.Succeeds(tactical, p), holds_when_succeeds); };
            case Mode::Compared:
                return [=](Referee& r, bool compare) {
                    return StringQuestion(r, compare, tactical, p, holds_when_succeeds);
                };
            case Mode::Either:
                // Either reading may see the capture: a race is won when one of them does.
                return [=](Referee& r, bool compare) -> std::optional<Verdict> {
                    auto verdict = StringQuestion(r, true, tactical, p, holds_when_succeeds);
                    if (!verdict) return std::nullopt;
                    if (!verdict->disagreement.empty()) verdict->holds = true;
                    if (!compare) verdict->disagreement.clear();
                    return verdict;
                };
        }
        return {};
    };
    if (strings.size() == 1) return settled(strings[0], on(strings[0]));
    return ForEach(strings, [=](Point p) { return settled(p, on(p)); });
}

std::string Because(const GoalRow& row, std::string_view command, bool all) {
    if (row.mode != Mode::Either) return " (" + std::string(command) + " fails)";
    const std::string c(command);
    return all ? " (" + c + " and owl_" + c + " on the marked white string fail)"
               : " (" + c + " or owl_" + c + " on the marked white string fails)";
}

Reading ReadingOf(const GoalRow& row, const StringReading& on, const std::vector<Point>& strings, Colour colour) {
    Reading reading{std::string(on.aim) + Because(row, on.white, false),
                    std::string(on.keeps) + Because(row, on.black, true),
                    Question(row, on.white, strings, colour, false), Question(row, on.black, strings, colour, true)};
    if (row.in_danger) {
        const std::string command(on.white);
        const Point p = strings[0];
        reading.in_danger = [=](Referee& r, bool) { return Plain(r.Succeeds(command, p), true); };
    }
    return reading;
}

}  // namespace

std::optional<Reading> ReadingFor(const Subject& s, Findings& findings) {
    const GoalRow& row = RowOf(s.row.goal);
    if (row.decider != Decider::Reading) return std::nullopt;
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    const auto marks_wrong = [&](const std::string& wanted) {
        findings.Add("marks-match-goal", "the root's TR marks " + std::to_string(black.size()) + " black and " +
                                             std::to_string(white.size()) + " white strings, the goal needs " + wanted);
        return std::nullopt;
    };
    const auto need = [&](std::size_t b, std::size_t w) { return black.size() == b && white.size() == w; };
    switch (row.strings) {
        case Strings::OneBlack:
            if (!need(1, 0)) return marks_wrong("one black string");
            break;
        case Strings::TwoBlack:
            if (!need(2, 0)) return marks_wrong("two black strings");
            break;
        case Strings::TwoWhite:
            if (!need(0, 2)) return marks_wrong("two white strings");
            break;
        case Strings::OneWhite:
            // A black string may be marked as well: the white one's opponent.
            if (white.size() != 1) return marks_wrong("one white string");
            break;
        case Strings::Group:
            // A group may be several strings: the goal holds when it holds for each of them.
            if (black.empty() == white.empty()) return marks_wrong("the strings of one group, of one colour");
            break;
        default:
            return std::nullopt;
    }
    if (row.in_danger && s.setup.LibertyCount(black[0]) > 2)
        // In atari, or with two liberties where White could start a ladder or a net: which way to
        // run is then the pupil's choice. GNU Go checks that it is in danger at all.
        findings.Add("marks-match-goal", "the marked black string at " + PointText(black[0]) + " has " +
                                             std::to_string(s.setup.LibertyCount(black[0])) +
                                             " liberties, not one or two");
    const bool on_black = !black.empty() && !row.on_black.white.empty();
    return ReadingOf(row, on_black ? row.on_black : row.on_white, on_black ? black : white,
                     on_black ? Colour::Black : Colour::White);
}

std::optional<Verdict> VerdictAfter(Referee& referee, Colour colour, std::optional<Point> move,
                                    const ReadingQuery& query, bool compare) {
    const auto played = move ? referee.Play(colour, *move) : referee.Pass(colour);
    if (!played || !*played) return std::nullopt;
    auto verdict = query(referee, compare);
    if (!referee.Undo()) return std::nullopt;
    return verdict;
}

}  // namespace seki::validate
