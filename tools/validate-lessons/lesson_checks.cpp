/*
 * Checks that each lesson's board really shows the outcome its table row names, and that table,
 * chapters and files agree. For one board, the file is read and its single line is replayed on our
 * own board and in GNU Go side by side. After Black's moves the engine is asked whether White can
 * still spoil the outcome, and the final position is then judged once more. The setup, text and
 * marks are checked first, because the replay relies on the marked strings they establish. Faults
 * are collected as findings, not thrown.
 */
#include "tools/validate-lessons/lesson_checks.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "Assets/Script/catalogue/catalogue.h"
#include "boards/problem_file_reading.h"
#include "tools/validate-problems/lines.h"
#include "tools/validate-problems/validator.h"

namespace seki::lessons {
namespace {

namespace fs = std::filesystem;
using go::Board;
using go::Colour;
using go::Point;
using validate::Findings;
using validate::Line;
using validate::Referee;

// Marks sets which marked strings an outcome needs, Holds what must stay true along the line, and
// Reached what the end must show. A new value needs a thought in all three and a name in
// kOutcomes; Holds accepts by default what it has no case for.
enum class Outcome {
    Captured,      // every marked white string is taken, and after each Black move White cannot save it
    DoubleAtari,   // the first move ataris two marked white strings at once; one of them is taken
    Escaped,       // the marked black string ends with three or more liberties, never capturable
    Connected,     // the marked black strings end as one, never cuttable on the way
    Cut,           // the marked white strings can never be joined after Black's moves
    Lives,         // the marked black group cannot be killed after any Black move
    Dies,          // the marked white group cannot live after any Black move
    Ko,            // Black's last move takes a ko: one stone, and White may not take back at once
    Territory,     // the marked empty points end as Black's territory
    WhiteEscapes,  // the line ends with White's move and the marked white string out of reach
};

struct OutcomeName {
    const char* name;
    Outcome outcome;
};

constexpr OutcomeName kOutcomes[] = {
    {"captured", Outcome::Captured},
    {"double-atari", Outcome::DoubleAtari},
    {"escaped", Outcome::Escaped},
    {"connected", Outcome::Connected},
    {"cut", Outcome::Cut},
    {"lives", Outcome::Lives},
    {"dies", Outcome::Dies},
    {"ko", Outcome::Ko},
    {"territory", Outcome::Territory},
    {"white-escapes", Outcome::WhiteEscapes},
};

// The match is exact, including case and hyphens; an unknown name gives an empty result.
std::optional<Outcome> OutcomeOf(const std::string& name) {
    for (const auto& row : kOutcomes)
        if (name == row.name) return row.outcome;
    return std::nullopt;
}

constexpr int kMaxLine = validate::kMaxRightLine;

// Sentences ending in a full stop, none empty, at most max of them.
bool Sentences(const std::string& text, int max) {
    // The limit counts end marks, not sentences: "Wait... now." counts as four. A lone full stop
    // is too short, and a line break is refused.
    if (text.size() < 2 || text.back() != '.' || text.find('\n') != std::string::npos) return false;
    return std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == '!' || c == '?'; }) <= max;
}

class BoardChecker {
public:
    // The file, referee and findings are held by reference and must outlive the checker. The setup
    // board is built once and copied for replays.
    BoardChecker(const go::ProblemFile& file, Outcome outcome, Referee& referee, Findings& findings)
        : file_(file), outcome_(outcome), referee_(referee), findings_(findings), setup_(validate::SetupBoard(file)) {}

    void Run() {
        // The first check that fails ends the run. Setup must pass before its board is used for
        // the marks, and Marks must pass before Play, which indexes black_ and white_ without a
        // size check.
        if (!Setup() || !Text() || !Marks()) return;
        Line line{{Colour::Black, file_.answers[0].points[0]}};
        // The colour flips from the move before, so an answer with three continuation points
        // becomes Black, White, Black, White.
        for (Point p : file_.answers[0].continuation)
            line.push_back({line.back().colour == Colour::Black ? Colour::White : Colour::Black, p});
        // A line of the wrong length is reported but still played, so its other faults show in the
        // same run.
        if (line.size() < 2 || static_cast<int>(line.size()) > kMaxLine)
            findings_.Add("lesson-line-length", "the line has " + std::to_string(line.size()) +
                                                    " moves; a lesson's line has 2 to " + std::to_string(kMaxLine));
        if (outcome_ == Outcome::WhiteEscapes && line.back().colour != Colour::White)
            findings_.Add("lesson-outcome", "the line ends with Black's move; White's escape ends with White's");
        // The engine gets the same setup as our board just before the replay; from then on both
        // must receive the same moves.
        if (!referee_.Setup(file_)) return Broken();
        Play(line);
    }

private:
    // An engine failure becomes a finding, so a board that could not be judged does not pass.
    void Broken() { findings_.Add("lesson-outcome", referee_.Error()); }

    bool Setup() {
        bool ok = true;
        // A set of the black points finds a white stone on the same point.
        go::PointSet black(file_.size);
        for (Point p : file_.black) black.Insert(p);
        for (Point p : file_.white)
            if (black.Contains(p)) ok = false;
        // Looks at each stone, so a string without liberties is found whichever of its stones
        // comes up.
        for (const auto& stones : {file_.black, file_.white})
            for (Point p : stones)
                if (setup_.LibertyCount(p) == 0) ok = false;
        if (!ok) findings_.Add("lesson-setup-legal", "two setup stones share a point, or a string has no liberty");
        // Gathers the stones, the marks and the moves of the line, since a pupil must be able to
        // see them all. The loop below stops at the first point outside, which gives one finding
        // per board.
        std::vector<Point> all = file_.black;
        all.insert(all.end(), file_.white.begin(), file_.white.end());
        all.insert(all.end(), file_.marked.begin(), file_.marked.end());
        all.push_back(file_.answers[0].points[0]);
        all.insert(all.end(), file_.answers[0].continuation.begin(), file_.answers[0].continuation.end());
        for (Point p : all)
            if (!file_.shown.Contains(p)) {
                findings_.Add("lesson-inside-shown-area",
                              "the point " + validate::PointText(p) + " lies outside the shown area (VW)");
                ok = false;
                break;
            }
        return ok;
    }

    // Faults in the wording are reported but do not stop the run, so the result is true whatever
    // is found.
    bool Text() {
        if (!Sentences(file_.question, 3))
            findings_.Add("lesson-text", "the lesson's text \"" + file_.question +
                                             "\" is not one to three sentences ending in a full stop");
        const std::string& caption = file_.answers[0].caption;
        if (caption.empty())
            findings_.Add("lesson-caption", "the line's last move says nothing: it ends with C[why]");
        else if (!Sentences(caption, 2))
            findings_.Add("lesson-caption",
                          "the caption \"" + caption + "\" is not one or two sentences ending in a full stop");
        return true;
    }

    // The strings the outcome is about, one point each.
    bool Marks() {
        black_ = validate::MarkedStrings(setup_, file_.marked, Colour::Black);
        white_ = validate::MarkedStrings(setup_, file_.marked, Colour::White);
        // Zero means that colour is not counted. For Captured, one white and two black marked
        // strings fit, while two white ones do not.
        std::size_t wanted_black = 0, wanted_white = 0;
        switch (outcome_) {
            case Outcome::Captured:
            case Outcome::Dies:
            case Outcome::WhiteEscapes:
                wanted_white = 1;
                break;
            case Outcome::DoubleAtari:
            case Outcome::Cut:
                wanted_white = 2;
                break;
            case Outcome::Escaped:
            case Outcome::Lives:
                wanted_black = 1;
                break;
            case Outcome::Connected:
                wanted_black = 2;
                break;
            // A ko needs no marks, because Play notices the capture by itself.
            case Outcome::Ko:
                return true;
            case Outcome::Territory: {
                // all_of is true for an empty list, so a lesson without marks has to be refused
                // separately.
                const bool empty =
                    !file_.marked.empty() && std::all_of(file_.marked.begin(), file_.marked.end(),
                                                         [&](Point p) { return setup_.At(p) == Colour::Empty; });
                if (!empty) findings_.Add("lesson-marks", "the territory lesson marks the empty points it counts");
                return empty;
            }
        }
        // Marks of the other colour are allowed: the text may point at them.
        const bool fits = (wanted_black == 0 || black_.size() == wanted_black) &&
                          (wanted_white == 0 || white_.size() == wanted_white);
        if (!fits)
            findings_.Add("lesson-marks", "the marks name " + std::to_string(black_.size()) + " black and " +
                                              std::to_string(white_.size()) + " white strings; this outcome needs " +
                                              std::to_string(wanted_black) + " and " + std::to_string(wanted_white));
        return fits;
    }

    // A reading on every marked string still standing must fail; false when one succeeds.
    std::optional<bool> AllFail(const char* command, const std::vector<Point>& strings, Colour colour,
                                const Board& board) {
        // Strings already taken are skipped, so when none stands the answer is true without a
        // question. The engine answers for its own position, so board must show the same one. An
        // empty result means the engine failed, not that the reading did.
        for (Point p : strings) {
            if (board.At(p) != colour) continue;
            const auto succeeds = referee_.Succeeds(command, p);
            if (!succeeds) return std::nullopt;
            if (*succeeds) return false;
        }
        return true;
    }

    // With White to play after Black's move: no White reply changes what the line shows.
    std::optional<bool> Holds(const Board& board) {
        // The marked points from the setup still name their strings here, as long as a stone of
        // that colour stands on them.
        switch (outcome_) {
            case Outcome::Captured:
                return AllFail("defend", white_, Colour::White, board);
            case Outcome::Dies:
                return AllFail("owl_defend", white_, Colour::White, board);
            case Outcome::Escaped:
                // This test cannot be left to AllFail: it skips a missing string, and a captured
                // black string would pass as escaped.
                if (board.At(black_[0]) != Colour::Black) return false;
                return AllFail("attack", black_, Colour::Black, board);
            case Outcome::Lives:
                if (board.At(black_[0]) != Colour::Black) return false;
                return AllFail("owl_attack", black_, Colour::Black, board);
            case Outcome::Connected:
                if (board.At(black_[0]) != Colour::Black || board.At(black_[1]) != Colour::Black) return false;
                // Stones in one chain cannot be cut, so the engine is asked only while they are
                // still apart. Its success is White's, so the answer is turned round.
                if (board.Chain(black_[0]).Contains(black_[1])) return true;
                if (const auto cut = referee_.Succeeds("disconnect", black_[0], black_[1])) return !*cut;
                return std::nullopt;
            case Outcome::Cut:
                // When one of the two strings is taken there is nothing left to join, and the cut
                // holds. If both stand in one chain, it has already failed.
                if (board.At(white_[0]) != Colour::White || board.At(white_[1]) != Colour::White) return true;
                if (board.Chain(white_[0]).Contains(white_[1])) return false;
                if (const auto joined = referee_.Succeeds("connect", white_[0], white_[1])) return !*joined;
                return std::nullopt;
            // Double atari, ko, territory and White's escape claim nothing along the way; Reached
            // judges them at the end.
            default:
                return true;
        }
    }

    // At the end of the line, what the rules (and for an escape, the reading) show.
    std::optional<bool> Reached(const Board& end, const Line& line) {
        switch (outcome_) {
            case Outcome::Captured:
            case Outcome::Dies:
                return std::none_of(white_.begin(), white_.end(), [&](Point p) { return end.At(p) == Colour::White; });
            case Outcome::DoubleAtari: {
                // The double atari is judged right after the first move, on a fresh copy of the
                // setup, because later moves change the liberties. At the end, one marked point
                // without a white stone is enough.
                Board first = setup_;
                first.Play(Colour::Black, line[0].point);
                const auto in_atari = std::count_if(white_.begin(), white_.end(), [&](Point p) {
                    return first.At(p) == Colour::White && first.LibertyCount(p) == 1;
                });
                return in_atari >= 2 && validate::IsDoubleAtari(setup_, line[0].point) &&
                       std::any_of(white_.begin(), white_.end(), [&](Point p) { return end.At(p) != Colour::White; });
            }
            case Outcome::Escaped:
                // Marks has made sure there is exactly one black string, so looking at the first
                // point is enough.
                return end.At(black_[0]) == Colour::Black && end.LibertyCount(black_[0]) >= 3;
            case Outcome::Connected:
                return end.Chain(black_[0]).Contains(black_[1]);
            case Outcome::Ko:
                return ko_taken_;
            case Outcome::Territory: {
                const auto territory = end.Territory(Colour::Black);
                return std::all_of(file_.marked.begin(), file_.marked.end(),
                                   [&](Point p) { return territory.Contains(p); });
            }
            case Outcome::WhiteEscapes: {
                // The stone and its liberties are tested first, so the engine is asked only about
                // a string that still stands with three or more. Play has sent it the whole line
                // by then, so it reads the final position.
                if (end.At(white_[0]) != Colour::White || end.LibertyCount(white_[0]) < 3) return false;
                const auto captured = referee_.Succeeds("attack", white_[0]);
                if (!captured) return std::nullopt;
                return !*captured;
            }
            case Outcome::Cut:
            case Outcome::Lives:
                // Play has already run Holds after each black move, and again after a last move by
                // White.
                return true;  // proven after every Black move
        }
        return false;
    }

    // Plays each move in the engine and on our board, and stops at the first move that either
    // refuses, since the two positions would no longer match.
    void Play(const Line& line) {
        Board board = setup_;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto& move = line[i];
            // The copy from before the move is needed to learn what the move captures; afterwards
            // those stones are gone from board.
            const Board before = board;
            const auto played = referee_.Play(move.colour, move.point);
            if (!played) return Broken();
            if (!board.Play(move.colour, move.point).Legal() || !*played) {
                findings_.Add("lesson-line-legal", "move " + std::to_string(i + 1) + " (" +
                                                       validate::PointText(move.point) +
                                                       ") is not legal by our rules or GNU Go's");
                return;
            }
            // The readings ask what White can do next, so they come only after Black's moves.
            if (move.colour != Colour::Black) continue;
            const auto captured = before.Try(Colour::Black, move.point).captured;
            if (captured.Count() == 1)
                captured.ForEach([&](Point p) {
                    // Tries White's retake on the board after the capture. Only a single captured
                    // stone can make a ko, so larger captures are not tried. Once set, the flag
                    // stays set for the rest of the line.
                    ko_taken_ = ko_taken_ || board.Try(Colour::White, p).legality == go::Legality::Ko;
                });
            const auto holds = Holds(board);
            if (!holds) return Broken();
            if (!*holds) {
                findings_.Add("lesson-outcome", "after Black's move " + std::to_string(i + 1) + " (" +
                                                    validate::PointText(move.point) +
                                                    ") White has a reply that changes the outcome");
                return;
            }
        }
        // A line that ends with White's move ends with the outcome as sure as after Black's.
        if (line.back().colour == Colour::White && outcome_ != Outcome::WhiteEscapes) {
            // White has just moved, and the readings let White move again, so the outcome must
            // withstand two white moves in a row.
            const auto holds = Holds(board);
            if (!holds) return Broken();
            if (!*holds) return findings_.Add("lesson-outcome", "after White's last move the outcome is in doubt");
        }
        // Comes after the loop, when both positions stand at the end of the line and ko_taken_ has
        // its final value.
        const auto reached = Reached(board, line);
        if (!reached) return Broken();
        if (!*reached) findings_.Add("lesson-outcome", "the line does not end in what its row says");
    }

    const go::ProblemFile& file_;
    Outcome outcome_;
    Referee& referee_;
    Findings& findings_;
    Board setup_;
    std::vector<Point> black_;
    std::vector<Point> white_;
    bool ko_taken_ = false;  // a Black move took a stone that White may not take back at once
};

}  // namespace

bool KnownOutcome(const std::string& outcome) { return OutcomeOf(outcome).has_value(); }

std::vector<validate::Violation> CheckLessonBoard(const std::string& path, const BoardRow& row, Referee& referee) {
    Findings findings(row.name);
    // An unknown outcome ends the check before the file is opened, as there would be nothing to
    // judge the line by.
    const auto outcome = OutcomeOf(row.outcome);
    if (!outcome) {
        findings.Add("lesson-known-outcome", "the table names the outcome \"" + row.outcome + "\", which is not known");
        return findings.Take();
    }
    const go::ProblemFileResult read = boards::ReadProblemFile(path);
    if (!read.problem) {
        findings.Add("lesson-file-readable", read.error->Describe());
        return findings.Take();
    }
    // Refers into read, which lives until the function returns and so outlasts the checker below.
    const go::ProblemFile& file = *read.problem;
    // A wrong name is reported and the check goes on, since the line can still be judged.
    if (file.name != row.name) findings.Add("lesson-file-readable", "GN[" + file.name + "] names another board");
    // BoardChecker reads answers[0] and its first point without a test, so a file of another shape
    // must stop here.
    if (file.answers.size() != 1 || file.answers[0].kind != go::AnswerKind::Move || !file.wrong.empty()) {
        findings.Add("lesson-file-readable", "a lesson's board holds one line: one RIGHT child that plays a move");
        return findings.Take();
    }
    BoardChecker(file, *outcome, referee, findings).Run();
    return findings.Take();
}

std::vector<validate::Violation> CheckLessonFolder(const std::string& folder, const LessonTable& table) {
    std::vector<validate::Violation> found;
    std::set<std::string> listed;
    for (const auto& row : table.rows) {
        // Names are added in table order, and the numbering test below relies on it: a board's
        // predecessor must stand in an earlier row.
        listed.insert(row.name);
        if (!fs::exists(fs::path(folder) / (row.name + ".sgf")))
            found.push_back({row.name, "lesson-row-has-file", "no file " + row.name + ".sgf"});
        if (!FindChapter(row.name[0]))
            found.push_back({row.name, "lesson-row-has-file", "no chapter " + row.name.substr(0, 1)});
        // The first character is the chapter's letter and the second its board number. For "C3"
        // the name "C2" must already be listed; "C1" needs none before it.
        if (row.name[1] != '1' && !listed.contains(row.name.substr(0, 1) + char(row.name[1] - 1)))
            found.push_back({row.name, "lesson-row-has-file", "a chapter's boards are numbered from 1, in order"});
    }
    // The other direction: a chapter that no row mentions is found by looking for its board 1.
    for (const auto& chapter : Chapters())
        if (!listed.contains(std::string(1, chapter.letter) + "1"))
            found.push_back({std::string(1, chapter.letter), "lesson-for-chapter", "the chapter has no lesson"});
    std::error_code error;
    // With the error code, a folder that does not exist gives an empty loop and no exception; its
    // rows were already reported above as having no file. Files with another extension are passed
    // over.
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".sgf" && !listed.contains(entry.path().stem().string()))
            found.push_back(
                {entry.path().stem().string(), "lesson-file-has-row", "the file has no row in lessons.txt"});
    return found;
}

}  // namespace seki::lessons
