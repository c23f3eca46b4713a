/*
 * Writes a sketch as SGF text and has it proven. The root node is built first and read back
 * through the parser, the setup and the marks are checked, the line maker supplies the lines, and
 * the finished file is written below the work folder for the validator. Two kinds of failure stay
 * apart: a fault in the candidate comes back as a violation in the result, while an empty result
 * with the error set means the engine failed and the run must stop.
 */
#include "tools/generate-problems/proof.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "go/problem_file.h"
#include "go/sgf.h"
#include "tools/make-lines/line_file.h"
#include "tools/make-lines/line_maker.h"
#include "tools/make-lines/proof_captions.h"
#include "tools/validate-problems/course.h"
#include "tools/validate-problems/validator.h"

namespace seki::generate {
namespace {

namespace fs = std::filesystem;
using go::Point;

// Sorts its own copy by column, then row, so that the same stones give the same text in whatever
// order the sketch holds them.
std::string Points(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    std::string text;
    for (Point p : points) text += "[" + go::SgfPointText(p) + "]";
    return text;
}

// The rectangle round the stones and the answer with two lines to spare, reaching the edge
// where fewer would be left to it.
std::string AreaRound(const Sketch& s) {
    std::vector<Point> all = s.black;
    all.insert(all.end(), s.white.begin(), s.white.end());
    all.push_back(s.answer);
    int x0 = s.size, y0 = s.size, x1 = 0, y1 = 0;
    for (Point p : all) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // On 19 lines a lowest 4 gives 2, which snaps to the edge at 0, while 5 stays at 3; a highest
    // 14 gives 16 and snaps to 18, while 13 stays at 15.
    const auto low = [](int v) { return v - 2 <= 2 ? 0 : v - 2; };
    const auto high = [&](int v) { return v + 2 >= s.size - 3 ? s.size - 1 : v + 2; };
    return "VW[" + go::SgfPointText({low(x0), low(y0)}) + ":" + go::SgfPointText({high(x1), high(y1)}) + "]";
}

int WhiteStonesTaken(const Sketch& s) {
    go::Board board(s.size);
    for (Point p : s.black) board.Set(p, go::Colour::Black);
    for (Point p : s.white) board.Set(p, go::Colour::White);
    return board.Try(go::Colour::Black, s.answer).captured.Count();
}

}  // namespace

// An area that is set but empty still counts as set, so a copy given a whole board's empty area
// gets no rectangle of its own.
std::string ShownArea(const Sketch& s) { return s.shown ? *s.shown : s.whole_board ? "" : AreaRound(s); }

std::string RootText(const validate::PracticeTheme& theme, const Sketch& s, const std::string& name) {
    // Unmarked sketches take singular or plural from what the answer captures, marked ones from
    // the number of marks.
    const bool many = s.marked.empty() ? WhiteStonesTaken(s) > 1 : s.marked.size() > 1;
    // A theme that asks both sides asks for life where the marked group is Black's.
    const bool live = !theme.live.empty() && !s.marked.empty() &&
                      std::find(s.black.begin(), s.black.end(), s.marked.front()) != s.black.end();
    const std::string_view question = live ? theme.live : many ? theme.many : theme.one;
    std::string text = "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(s.size) + "]GN[" + name + "]PL[B]\n  C[" +
                       std::string(question) + "]\n  AB" + Points(s.black) + "AW" + Points(s.white);
    if (!s.marked.empty()) text += "TR" + Points(s.marked);
    text += ShownArea(s);
    return text;
}

std::optional<Proven> Prover::Prove(const validate::PracticeTheme& theme, const Sketch& sketch, const std::string& name,
                                    std::string& error) {
    const fs::path folder = fs::path(work_) / theme.folder;
    fs::create_directories(folder);
    const std::string path = (folder / (name + ".sgf")).string();
    const std::string root = RootText(theme, sketch, name);
    Proven proven;
    // The answer alone stands as the right line, so that the checks have a whole problem to work
    // on before the lines are made.
    const std::string bare = root + "\n(;B[" + go::SgfPointText(sketch.answer) + "]C[RIGHT])\n)\n";
    const auto read = go::ParseProblemFile(bare, path);
    if (!read.problem) {
        proven.violations.push_back({name, "file-readable", read.error->Describe()});
        return proven;
    }
    const Problem row = validate::PracticeRow(theme, name, *read.problem);
    const validate::Subject subject{*read.problem, row, validate::SetupBoard(*read.problem)};
    proven.plausible = validate::PlausiblePoints(subject).value_or(0);
    for (const auto& stones : {read.problem->black, read.problem->white})
        for (Point p : stones)
            if (subject.setup.LibertyCount(p) == 0) {
                proven.violations.push_back({name, "setup-legal", "a setup string has no liberty"});
                return proven;
            }
    const auto goal = validate::LineGoalFor(subject);
    if (!goal) {
        proven.violations.push_back({name, "marks-match-goal", "the marks do not fit the goal"});
        return proven;
    }
    const auto lines = make_lines::MakeLines(subject, *goal, referee_, gtp_, error);
    if (!lines) {
        // A move GNU Go refuses in a line drops the candidate; only a referee that stopped answering
        // stops the run.
        if (!referee_.Setup(*read.problem)) return std::nullopt;
        proven.violations.push_back({name, "line-legal", error});
        // The failure is told as a violation now; text left in error would read as an engine
        // failure to Selection::Judge.
        error.clear();
        return proven;
    }
    if (lines->right.empty()) {
        // Selection::Judge looks for this check name to decide whether to try the sketch's other
        // answer.
        proven.violations.push_back({name, "answer-reaches-goal", "no proving line reaches the goal"});
        return proven;
    }
    proven.text =
        make_lines::FileText(root, lines->right, make_lines::ProofCaption(subject, *goal, lines->right), lines->wrong);
    // Cut by length, so FileText must begin with root unchanged.
    proven.lines = proven.text.substr(root.size());
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // CheckFile opens it.
    std::ofstream(path, std::ios::binary) << proven.text;
    proven.violations = validate::CheckFile(path, referee_);
    return proven;
}

std::optional<std::optional<Point>> Prover::CatchingMove(const Sketch& sketch, std::string& error) {
    go::ProblemFile setup;
    setup.size = sketch.size;
    setup.black = sketch.black;
    setup.white = sketch.white;
    // The position must be set up before the question is asked, and the sketch needs at least one
    // marked stone.
    auto move = referee_.Setup(setup) ? referee_.MoveThatSucceeds("attack", sketch.marked.front())
                                      : std::optional<std::optional<Point>>();
    if (!move) error = referee_.Error();
    return move;
}

}  // namespace seki::generate
