#include "tools/make-lines/line_maker.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "tools/make-lines/captions.h"

namespace seki::make_lines {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;
using validate::Line;
using validate::LineGoal;
using validate::Move;
using validate::Subject;

// One reading command on strings, and what it answers.
struct Query {
    // Ask appends the strings to the command as vertices, in their order here.
    std::string command;
    std::vector<Point> strings;
    Colour owner;  // the colour that must stand on the strings for the question to make sense
};

// Move comes with a point; NotNeeded means a reading succeeded without naming one; Fails means
// that no reading that could be asked succeeded.
enum class Outcome { Move, NotNeeded, Fails };
struct Wish {
    Outcome outcome = Outcome::Fails;
    Point move;
};

// The readings that give White's saving move (white) or Black's winning move (black), from the
// goal's row: one command on a pair of strings, else one on each string (and its owl twin in a
// race, where either reading may see the capture).
std::vector<Query> Queries(const LineGoal& g, bool white) {
    const validate::GoalRow& row = validate::RowOf(g.goal);
    std::vector<Query> queries;
    const auto add = [&](const validate::StringReading& on, const std::vector<Point>& strings, Colour owner) {
        const std::string_view command = white ? on.white : on.black;
        if (command.empty() || strings.empty()) return;
        if (row.strings == validate::Strings::TwoBlack || row.strings == validate::Strings::TwoWhite) {
            queries.push_back({std::string(command), strings, owner});
            return;
        }
        for (Point p : strings) {
            queries.push_back({std::string(command), {p}, owner});
            if (row.mode == validate::Mode::Either) queries.push_back({"owl_" + std::string(command), {p}, owner});
        }
    };
    add(row.on_black, g.black, Colour::Black);
    add(row.on_white, g.white, Colour::White);
    return queries;
}

std::vector<Query> WhiteQueries(const LineGoal& g) { return Queries(g, true); }
std::vector<Query> BlackQueries(const LineGoal& g) { return Queries(g, false); }

// The most moves a proving line's search plays before it keeps the first answers' line.
constexpr int kSearchBudget = 400;
// How often a proving line lets Black play one point.
constexpr int kMostPlays = 3;

class Maker {
public:
    Maker(const Subject& s, const LineGoal& g, validate::Referee& referee, validate::GtpClient& gtp)
        : s_(s), g_(g), row_(validate::RowOf(g.goal)), referee_(referee), gtp_(gtp), board_(s.setup) {}

    std::optional<ProblemLines> Run(std::string& error) {
        if (!referee_.Setup(s_.file)) return Fail(error);
        ProblemLines lines;
        const Point answer = s_.file.answers[0].points[0];
        auto right = RightLine(answer);
        if (!right) return Fail(error);
        lines.right = *right;
        for (Point p : validate::LegalMoves(s_.setup, s_.file.shown, Colour::Black)) {
            if (p == answer) continue;
            std::optional<Line> wrong;
            if (Near(p)) {
                wrong = WrongLine(p);
                // WrongLine returns nothing both for a point it cannot refute and for a broken
                // exchange; failed_ tells the two apart.
                if (failed_) return Fail(error);
            }
            if (wrong) {
                lines.wrong.push_back({*wrong, Caption(s_, g_, *wrong)});
            } else {
                // With 40 wrong points, 10 of them near and 7 of those refuted, without_line ends
                // at 33 and unrefuted at 3.
                ++lines.without_line;
                if (Near(p)) ++lines.unrefuted;
            }
        }
        return lines;
    }

private:
    std::optional<ProblemLines> Fail(std::string& error) {
        // The referee's own message goes first; gtp_error_ is the one Ask leaves behind.
        error = referee_.Error().empty() ? gtp_error_ : referee_.Error();
        return std::nullopt;
    }

    // A point within two lines of the answer or of a stone the goal is about: where a beginner's
    // wrong try shows something. Farther points get the generic message.
    bool Near(Point p) const {
        // Distance is taken per axis, giving a 5 by 5 square: from (5,5) the point (7,7) is close
        // and (8,5) is not.
        const auto close = [&](Point q) { return std::abs(q.x - p.x) <= 2 && std::abs(q.y - p.y) <= 2; };
        if (close(s_.file.answers[0].points[0])) return true;
        bool near = false;
        // Measured from the chains in the setup, so the result for a point does not depend on the
        // line being tried.
        for (const auto& strings : {g_.black, g_.white})
            for (Point q : strings) s_.setup.Chain(q).ForEach([&](Point r) { near = near || close(r); });
        return near;
    }

    // Plays on both boards; false when either refuses.
    bool Play(Line& line, Colour colour, Point p) {
        // Points outside the shown part of the board are refused even where the rules would allow
        // them.
        if (!s_.file.shown.Contains(p) || board_.At(p) != Colour::Empty) return false;
        // Tried on a copy, so a refused move leaves board_ as it was.
        Board next = board_;
        if (!next.Play(colour, p).Legal()) return false;
        const auto played = referee_.Play(colour, p);
        // No value means the exchange broke down, which ends the run; a plain false only means
        // that the move was refused.
        if (!played) failed_ = true;
        if (!played || !*played) return false;
        // Recorded only after both boards accept the move, so line, history_ and the referee stay
        // at the same depth.
        history_.push_back(board_);
        board_ = next;
        line.push_back({colour, p});
        return true;
    }

    // Takes one move back everywhere at once, so the line must not be empty. If the referee fails,
    // the local state still steps back and failed_ stops the run.
    void Undo(Line& line) {
        if (!referee_.Undo()) failed_ = true;
        board_ = history_.back();
        history_.pop_back();
        line.pop_back();
    }

    void UndoAll(Line& line) {
        while (!line.empty()) Undo(line);
    }

    // The reading's answer: a move, no move needed, or no way.
    std::optional<Wish> Ask(const std::vector<Query>& queries) {
        // Remembered while later queries are still asked, since one of them may name a move.
        bool not_needed = false;
        for (const Query& q : queries) {
            bool present = true;
            // A string captured earlier in the line makes its question meaningless, so the query
            // is skipped.
            for (Point p : q.strings) present = present && board_.At(p) == q.owner;
            if (!present) continue;
            std::string command = q.command;
            for (Point p : q.strings) command += " " + validate::GtpVertex(p, s_.file.size);
            const auto response = gtp_.Send(command);
            if (!response || !response->ok) {
                failed_ = true;
                gtp_error_ = "GNU Go failed at '" + command + "'";
                return std::nullopt;
            }
            std::istringstream words(response->text);
            std::string code, vertex;
            words >> code >> vertex;
            // For example, "0" moves on to the next query, "1 D4" yields D4, and a code without a
            // readable vertex counts as no move needed. Nonzero codes are all treated alike.
            if (code == "0") continue;
            const auto move = validate::ParseGtpVertex(vertex, s_.file.size);
            if (!move) {
                not_needed = true;
                continue;
            }
            return Wish{Outcome::Move, *move};
        }
        return Wish{not_needed ? Outcome::NotNeeded : Outcome::Fails, {}};
    }

    std::optional<bool> Failed() { return validate::GoalFailed(s_, g_, board_, referee_); }
    std::optional<bool> Reached(Point last) {
        return validate::GoalReached(g_, history_.back(), last, board_, referee_);
    }

    // The white string the goal is about with the fewest liberties, if any stands.
    std::optional<Point> Target() const {
        // Captured strings are passed over; on equal liberties the string listed first wins.
        std::optional<Point> best;
        for (Point w : g_.white)
            if (board_.At(w) == Colour::White && (!best || board_.LibertyCount(w) < board_.LibertyCount(*best)))
                best = w;
        return best;
    }

    // One point of each string of the colour next to the string at p.
    std::vector<Point> AroundStrings(Point p, Colour colour) const {
        std::vector<Point> strings;
        // Marks whole chains, so a string touching the target at several points is returned once.
        PointSet seen(board_.Size());
        board_.Chain(p).ForEach([&](Point q) {
            const Point around[] = {{q.x - 1, q.y}, {q.x + 1, q.y}, {q.x, q.y - 1}, {q.x, q.y + 1}};
            for (Point n : around) {
                if (!board_.OnBoard(n) || board_.At(n) != colour || seen.Contains(n)) continue;
                seen |= board_.Chain(n);
                strings.push_back(n);
            }
        });
        return strings;
    }

    // Black's chase of a white string with two liberties: the atari whose stone has most liberties.
    std::optional<Point> ChasingAtari(Point target) const {
        std::optional<Point> best;
        // Starting at 1 means that the atari stone's string needs at least two liberties, so White
        // cannot simply take it with the next move.
        int best_liberties = 1;
        board_.Liberties(target).ForEach([&](Point p) {
            Board next = board_;
            if (!s_.file.shown.Contains(p) || !next.Play(Colour::Black, p).Legal()) return;
            // The move must leave the target standing with exactly one liberty; capturing it is no
            // chase.
            if (next.At(target) != Colour::White || next.LibertyCount(target) != 1) return;
            if (next.LibertyCount(p) > best_liberties) {
                best = p;
                best_liberties = next.LibertyCount(p);
            }
        });
        return best;
    }

    // The liberty of the string where colour's stone gives the string most liberties.
    std::optional<Point> BestExtension(Point string, Colour colour) const {
        std::optional<Point> best;
        int most = 0;
        board_.Liberties(string).ForEach([&](Point p) {
            Board next = board_;
            if (!s_.file.shown.Contains(p) || !next.Play(colour, p).Legal()) return;
            // Counts the liberties of the whole string the new stone belongs to. If three points
            // give 2, 4 and 4, the second is chosen, as a tie does not replace the best.
            if (next.LibertyCount(p) > most) {
                best = p;
                most = next.LibertyCount(p);
            }
        });
        return best;
    }

    std::optional<Line> WrongLine(Point p) {
        Line line;
        if (!Play(line, Colour::Black, p)) return std::nullopt;
        std::vector<Point> candidates;
        const auto wish = Ask(WhiteQueries(g_));
        if (!wish) return std::nullopt;
        if (wish->outcome == Outcome::Move) candidates.push_back(wish->move);
        // Where the reading names no move, White takes the point Black should have played.
        const Point answer = s_.file.answers[0].points[0];
        const auto add = [&](Point c) {
            if (std::find(candidates.begin(), candidates.end(), c) == candidates.end()) candidates.push_back(c);
        };
        add(answer);
        // Where a deeper reading checks the refutation, White may need another reply: the
        // liberties of the strings in the fight.
        const bool deep = row_.mode == validate::Mode::Compared;
        if (deep)
            for (const auto& strings : {g_.black, g_.white})
                for (Point q : strings)
                    if (board_.At(q) != Colour::Empty) board_.Liberties(q).ForEach(add);
        bool refuted = false;
        for (Point c : candidates) {
            if (!Play(line, Colour::White, c)) continue;
            const auto failed = Failed();
            if (!failed) return std::nullopt;
            if (*failed && deep) {
                const auto reaching = validate::StillReaching(s_, g_, board_, referee_);
                if (!reaching) return std::nullopt;
                if (!reaching->empty()) {
                    Undo(line);
                    continue;
                }
            }
            if (*failed) {
                refuted = true;
                break;
            }
            Undo(line);
        }
        if (!refuted || failed_) {
            UndoAll(line);
            return std::nullopt;
        }
        Extend(line);
        const Line made = line;
        UndoAll(line);
        return made;
    }

    // Plays the failure on until it shows: the chased white string runs out, the black stones
    // that had to escape are taken.
    void Extend(Line& line) {
        while (static_cast<int>(line.size()) + 2 <= validate::kMaxWrongLine && !failed_) {
            std::optional<Point> black_try;
            if (row_.pursuit == validate::Pursuit::Runs) {
                if (board_.At(g_.black[0]) != Colour::Black) return;
                black_try = BestExtension(g_.black[0], Colour::Black);
            } else if (row_.pursuit == validate::Pursuit::Chases) {
                const auto target = Target();
                if (!target || board_.LibertyCount(*target) != 2) return;
                black_try = ChasingAtari(*target);
            }
            if (!black_try || !Play(line, Colour::Black, *black_try)) return;
            const auto reply = Ask(WhiteQueries(g_));
            bool kept = false;
            if (reply && reply->outcome == Outcome::Move && Play(line, Colour::White, reply->move)) {
                const auto failed = Failed();
                if (failed && *failed)
                    kept = true;
                else
                    Undo(line);
            }
            if (!kept) {
                Undo(line);
                return;
            }
        }
    }

    // A White move that only fills a liberty of White's own: it captures nothing, gives no
    // liberty, joins no two white strings, and presses no black string (each black string beside
    // it keeps three liberties). It is what Black would like White to play, never resistance.
    bool FillsOwnLiberty(Point c) const {
        Board next = board_;
        const go::MoveResult result = next.Play(Colour::White, c);
        if (!result.Legal() || !result.captured.Empty()) return false;
        const Point around[] = {{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}};
        PointSet white(board_.Size());
        int white_strings = 0;
        for (Point n : around) {
            if (!board_.OnBoard(n)) continue;
            if (board_.At(n) == Colour::Empty || (board_.At(n) == Colour::Black && next.LibertyCount(n) < 3))
                return false;
            if (board_.At(n) == Colour::White && !white.Contains(n)) {
                white |= board_.Chain(n);
                ++white_strings;
            }
        }
        return white_strings <= 1;
    }

    // White's resistance after Black's move: where Black wants to play next, else the liberties
    // of the strings in the fight; in life and death, a move that only fills White's own liberty
    // comes last.
    std::vector<Point> Resistance() {
        std::vector<Point> candidates;
        const auto wish = Ask(BlackQueries(g_));
        if (wish && wish->outcome == Outcome::Move) candidates.push_back(wish->move);
        const auto add_liberties = [&](Point string) {
            board_.Liberties(string).ForEach([&](Point p) {
                if (std::find(candidates.begin(), candidates.end(), p) == candidates.end()) candidates.push_back(p);
            });
        };
        switch (row_.resistance) {
            case validate::Resistance::ReadingOnly:
                break;
            case validate::Resistance::GoalStrings:
                for (Point b : g_.black)
                    if (board_.At(b) == Colour::Black) add_liberties(b);
                for (Point w : g_.white)
                    if (board_.At(w) == Colour::White) add_liberties(w);
                break;
            case validate::Resistance::Chased:
                if (const auto target = Target()) {
                    add_liberties(*target);
                    // In a race White may take the liberties of the black strings around it instead.
                    for (Point b : AroundStrings(*target, Colour::Black)) add_liberties(b);
                }
                break;
            case validate::Resistance::CuttingStone: {
                const Point answer = s_.file.answers[0].points[0];
                if (board_.At(answer) == Colour::Black) add_liberties(answer);
                break;
            }
        }
        // Around a group's eye space such a move is one White would never play; in a chase or a
        // cut, a move beside White's own stones may still threaten.
        if (row_.strings == validate::Strings::Group)
            std::stable_partition(candidates.begin(), candidates.end(), [&](Point c) { return !FillsOwnLiberty(c); });
        return candidates;
    }

    bool Plain() const { return validate::GoalPlain(g_, board_, s_.file.answers[0].points[0]); }

    std::optional<Line> RightLine(Point answer) {
        Line line;
        if (!Play(line, Colour::Black, answer)) return failed_ ? std::nullopt : std::optional<Line>(line);
        if (row_.strings == validate::Strings::InAtari)
            DoubleAtariLine(line);
        else
            for (int round = 0; round < row_.longest && !Plain() && !failed_; ++round)
                if (!ResistOnce(line)) break;
        if (!Plain() && !failed_) {
            // The first answers stopped short of a plain goal: look for Black answers that reach it.
            while (line.size() > 1) Undo(line);
            int budget = kSearchBudget;
            if (!Search(line, row_.longest, budget) && !failed_) {
                while (line.size() > 1) Undo(line);
                for (int round = 0; round < row_.longest && !Plain() && !failed_; ++round)
                    if (!ResistOnce(line)) break;
            }
        }
        const Line made = line;
        UndoAll(line);
        if (failed_) return std::nullopt;
        return made;
    }

    // Black's next move: the reading's, else, where the reading sees nothing left to do, a
    // liberty of the white string closest to capture, so the line goes on until it is taken.
    std::vector<Point> BlackTries(const Line& line) {
        std::vector<Point> tries;
        // Black may play a point again (a snapback's recapture, a throw-in into an eye White has
        // just taken back); more often is a ko fight or a loop, never a plain line.
        const auto played = [&](Point p) {
            return std::count_if(line.begin(), line.end(), [&](const Move& m) {
                       return m.colour == Colour::Black && m.point == p;
                   }) >= kMostPlays;
        };
        const auto wish = Ask(BlackQueries(g_));
        if (wish && wish->outcome == Outcome::Move) tries.push_back(wish->move);
        if (const auto target = Target())
            board_.Liberties(*target).ForEach([&](Point p) {
                if (std::find(tries.begin(), tries.end(), p) == tries.end()) tries.push_back(p);
            });
        std::erase_if(tries, played);
        return tries;
    }

    // White's first resistance that Black must answer, and each of Black's answers to it in
    // turn, until the goal is plain: the line that shows it. budget bounds the moves tried.
    bool Search(Line& line, int rounds, int& budget) {
        if (Plain()) return true;
        if (rounds == 0 || failed_) return false;
        for (Point c : Resistance()) {
            if (failed_ || --budget < 0 || !Play(line, Colour::White, c)) continue;
            bool answered = false;
            for (Point b : BlackTries(line)) {
                if (failed_ || --budget < 0 || !Play(line, Colour::Black, b)) continue;
                const auto reached = Reached(b);
                if (reached && *reached) {
                    answered = true;
                    if (Search(line, rounds - 1, budget)) return true;
                }
                Undo(line);
            }
            Undo(line);
            if (answered) return false;  // White's resistance stands; another would be a weaker one
        }
        return false;
    }

    // One White move and Black's answer; false when White has no resistance that Black must answer.
    bool ResistOnce(Line& line) {
        for (Point c : Resistance()) {
            if (failed_) return false;
            if (!Play(line, Colour::White, c)) continue;
            for (Point b : BlackTries(line)) {
                if (failed_ || !Play(line, Colour::Black, b)) continue;
                const auto reached = Reached(b);
                if (reached && *reached) return true;
                Undo(line);
            }
            Undo(line);
        }
        return false;
    }

    // White saves one string of the double atari; Black takes the other.
    void DoubleAtariLine(Line& line) {
        std::optional<Point> save;
        int most = 0;
        for (Point w : g_.white) {
            const auto extension = BestExtension(w, Colour::White);
            if (!extension) continue;
            Board next = board_;
            // BestExtension has already found this move legal on the same board, so the result
            // needs no check.
            next.Play(Colour::White, *extension);
            if (next.LibertyCount(*extension) > most) {
                save = extension;
                most = next.LibertyCount(*extension);
            }
        }
        if (!save || !Play(line, Colour::White, *save)) return;
        for (Point w : g_.white) {
            // The string White left behind is the one still in atari.
            if (board_.At(w) != Colour::White || board_.LibertyCount(w) != 1) continue;
            std::optional<Point> capture;
            // There is exactly one liberty here, so the loop sets the point once.
            board_.Liberties(w).ForEach([&](Point p) { capture = p; });
            if (capture && Play(line, Colour::Black, *capture)) return;
        }
        // With nothing to capture, White's move is withdrawn and the line ends on Black's answer.
        Undo(line);
    }

    const Subject& s_;
    const LineGoal& g_;
    const validate::GoalRow& row_;
    validate::Referee& referee_;
    validate::GtpClient& gtp_;
    Board board_;
    // The position before each move of the current line, the latest last.
    std::vector<Board> history_;
    // Once set it stays set: the loops stop on it and Run gives up the whole problem.
    bool failed_ = false;
    std::string gtp_error_;
};

}  // namespace

// Writes to error only on failure. Each call has its own Maker, so no state passes between
// problems except in the referee and the client.
std::optional<ProblemLines> MakeLines(const Subject& subject, const LineGoal& goal, validate::Referee& referee,
                                      validate::GtpClient& gtp, std::string& error) {
    return Maker(subject, goal, referee, gtp).Run(error);
}

}  // namespace seki::make_lines
