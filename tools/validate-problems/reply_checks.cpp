/*
 * Checks answers by letting GNU Go read on from them: one check plays the answer and tries White's
 * replies, one asks whether the named side wins a race, and one looks for quiet moves that save
 * stones as well as the capturing answer does. Each check that reaches the engine runs Setup
 * itself, so it does not depend on the position an earlier check left behind. An engine failure is
 * added as a finding under the check's name and ends that check.
 */
#include <cstdlib>

#include "tools/validate-problems/reading.h"
#include "tools/validate-problems/reply_checks.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;

constexpr const char* kDeeper = "one-reply-deeper";
constexpr const char* kAgree = "readings-agree";
constexpr const char* kRaceWinner = "race-winner-reads";
constexpr const char* kCaptureSaves = "only-capture-saves";

// Whether a reply touches a marked string, diagonals included: the owl search is the slow
// reading, and a reply away from the strings changes little that it would read otherwise.
bool NearMarks(const Subject& s, std::optional<Point> reply) {
    // A pass has no place on the board, so it counts as near and gets the full comparison.
    if (!reply) return true;
    go::PointSet marked(s.file.size);
    for (Point m : s.file.marked)
        if (s.setup.At(m) != Colour::Empty) marked |= s.setup.Chain(m);
    bool near = false;
    // Near means at most one step on both axes. For a stone at (3, 3), a reply at (4, 4) is near
    // and one at (5, 3) is not.
    marked.ForEach([&](Point m) { near = near || (std::abs(m.x - reply->x) <= 1 && std::abs(m.y - reply->y) <= 1); });
    return near;
}

std::string ReplyText(std::optional<Point> reply) { return reply ? "W[" + PointText(*reply) + "]" : "a White pass"; }

}  // namespace

void CheckOneReplyDeeper(const Subject& s, Referee& referee, Findings& findings) {
    Findings marks(s.row.name);  // unique-answer reports marks that do not fit the goal
    const auto reading = ReadingFor(s, marks);
    // Both tests are needed: a marked string with three liberties yields a reading and a finding,
    // and such a problem is not read further.
    if (!reading || !marks.Items().empty()) return;
    const Point answer = s.file.answers[0].points[0];
    const std::string move = "B[" + PointText(answer) + "]";
    if (!referee.Setup(s.file)) {
        findings.Add(kDeeper, referee.Error());
        return;
    }
    // Has to be asked before the answer is played, as it is about the setup with White to play.
    // Goals other than escape leave this query empty.
    if (reading->in_danger) {
        const auto danger = reading->in_danger(referee, false);
        if (!danger) {
            findings.Add(kDeeper, referee.Error());
            return;
        }
        // Reported without stopping: the answer and the replies are still read.
        if (!danger->holds)
            findings.Add("marks-match-goal",
                         "GNU Go: White to play cannot capture the marked black string: it is in no danger");
    }
    const auto played = referee.Play(answer);
    if (!played || !*played) {
        findings.Add(kDeeper, referee.Error());
        return;
    }
    const auto reached = reading->reached(referee, true);
    if (!reached) {
        findings.Add(kDeeper, referee.Error());
        return;
    }
    if (!reached->disagreement.empty())
        findings.Add(kAgree, "after " + move + ", White to play: " + reached->disagreement);
    // When the goal is not reached there is nothing for a reply to spoil, so the replies are
    // skipped and no finding is added for it here.
    if (reached->holds) {
        // This copy follows the engine's board by one move, so that White's legal replies are
        // listed for the position after the answer.
        go::Board board = s.setup;
        board.Play(Colour::Black, answer);
        std::vector<std::optional<Point>> replies;
        for (Point p : LegalMoves(board, s.file.shown, Colour::White)) replies.emplace_back(p);
        // With a pass as the last reply, Black must also still have the goal when White plays
        // elsewhere.
        replies.emplace_back(std::nullopt);
        for (const auto& reply : replies) {
            // VerdictAfter takes the reply back, so the next one starts again from the position
            // after the answer. The owl comparison is limited to replies near the marks to save
            // time.
            const auto verdict = VerdictAfter(referee, Colour::White, reply, reading->still_holds, NearMarks(s, reply));
            if (!verdict) {
                findings.Add(kDeeper, referee.Error());
                return;
            }
            const std::string after = "after " + move + " and " + ReplyText(reply);
            if (!verdict->holds) findings.Add(kDeeper, after + ", Black to play cannot " + reading->kept);
            if (!verdict->disagreement.empty())
                findings.Add(kAgree, after + ", Black to play: " + verdict->disagreement);
        }
    }
    // Takes back the answer itself, after the replies have been undone one by one.
    if (!referee.Undo()) findings.Add(kDeeper, referee.Error());
}

void CheckRaceWinnerReads(const Subject& s, Referee& referee, Findings& findings) {
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    const auto white = MarkedStrings(s.setup, s.file.marked, Colour::White);
    if (black.size() != 1 || white.size() != 1 || s.file.answers[0].points.empty()) return;  // unique-answer says so
    // The answer to a race is a touched stone and not a move, so its colour in the setup says
    // which side is named.
    const bool black_named = s.setup.At(s.file.answers[0].points[0]) == Colour::Black;
    // Black named: Black, to play, captures the white string. White named: no Black move saves
    // the black string.
    const Point target = black_named ? white[0] : black[0];
    const std::string tactical = black_named ? "attack" : "defend";
    if (!referee.Setup(s.file)) {
        findings.Add(kRaceWinner, referee.Error());
        return;
    }
    const auto fast = referee.Succeeds(tactical, target);
    // The second question is put only if the first was answered, so testing slow alone covers a
    // failure of either.
    const auto slow = fast ? referee.Succeeds("owl_" + tactical, target) : std::nullopt;
    if (!slow) {
        findings.Add(kRaceWinner, referee.Error());
        return;
    }
    const std::string string = std::string(black_named ? "white" : "black") + " string at " + PointText(target);
    // The tactical result has to equal black_named. With White named, "defend" on the black string
    // must fail: if it succeeds, fast is true, black_named is false, and the finding says that
    // White does not win.
    if (*fast != black_named)
        findings.Add(kRaceWinner, std::string("the touched side, ") + (black_named ? "Black" : "White") +
                                      ", does not win with Black to play: " + tactical + " on the " + string +
                                      (*fast ? " succeeds" : " fails"));
    if (*fast != *slow)
        findings.Add(kAgree, "with Black to play, on the " + string + ": " + tactical + " " + (*fast ? "1" : "0") +
                                 ", owl_" + tactical + " " + (*slow ? "1" : "0"));
}

void CheckOnlyCaptureSaves(const Subject& s, Referee& referee, Findings& findings) {
    const std::string& q = s.file.question;
    // The check applies only to questions with both words. "captur" covers capture, captured and
    // capturing, while "Save" is matched with its capital letter.
    if (q.find("captur") == std::string::npos || q.find("Save") == std::string::npos) return;
    const auto black = MarkedStrings(s.setup, s.file.marked, Colour::Black);
    if (black.empty()) {
        findings.Add(kCaptureSaves, "the question names black stones to save, the root's TR marks none");
        return;
    }
    if (!referee.Setup(s.file)) {
        findings.Add(kCaptureSaves, referee.Error());
        return;
    }
    // Leaves the engine's board as it found it when it returns a value. On an empty result the
    // move may still be on the board, so the callers below stop at once.
    const auto saves = [&](Point move) -> std::optional<bool> {
        // A refused move and a dead engine are both treated as a failure here.
        if (!referee.Play(move).value_or(false)) return std::nullopt;
        bool safe = true;
        for (Point b : black) {
            const auto attacked = referee.Succeeds("attack", b);
            if (!attacked) return std::nullopt;
            // One string that can be attacked makes the move unsafe; all marked strings have to
            // survive with White to play.
            safe = safe && !*attacked;
        }
        if (!referee.Undo()) return std::nullopt;
        return safe;
    };
    const Point answer = s.file.answers[0].points[0];
    const auto by_answer = saves(answer);
    if (!by_answer) {
        findings.Add(kCaptureSaves, referee.Error());
        return;
    }
    if (!*by_answer)
        findings.Add(kCaptureSaves,
                     "GNU Go: the answer B[" + PointText(answer) + "] leaves the marked black stones capturable");
    std::vector<Point> others;
    for (Point p : LegalMoves(s.setup, s.file.shown, Colour::Black)) {
        // Other capturing moves are passed over because the claim is about moves that capture
        // nothing. Try looks at the captures on the setup board without involving the engine.
        if (p == answer || !s.setup.Try(Colour::Black, p).captured.Empty()) continue;
        const auto by_move = saves(p);
        if (!by_move) {
            findings.Add(kCaptureSaves, referee.Error());
            return;
        }
        if (*by_move) others.push_back(p);
    }
    // The moves are gathered first so that they appear in one finding and not in one each.
    if (!others.empty())
        findings.Add(kCaptureSaves, "GNU Go: moves that capture nothing save the marked black stones as well: " +
                                        MovesText(others, Colour::Black));
}

}  // namespace seki::validate
