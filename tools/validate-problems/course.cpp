/*
 * Measures how much choice a problem gives the pupil and judges whole chapters by it.
 * PlausiblePoints counts the moves worth weighing, Difficulty folds that count into a grade, and
 * CheckCourseOrder reads the files, groups them into chapters and compares neighbours by grade and
 * then by line length. Chapters are cut wherever the first letter of the name changes, so the
 * paths must come with each chapter's files together and in teaching order.
 */
#include "tools/validate-problems/course.h"

#include <algorithm>
#include <filesystem>

#include "boards/problem_file_reading.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;
using go::PointSet;

constexpr const char* kOrder = "easiest-first";
constexpr const char* kChoice = "pupil-chooses";

// The opponent strings touching the given ones that have one or two liberties.
PointSet WeakStringsAround(const go::Board& board, const PointSet& strings) {
    // Whole chains go into the set, so a string met again through another stone is skipped before
    // its liberties are counted.
    PointSet around(board.Size());
    strings.ForEach([&](Point p) {
        const Point next[] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
        for (Point n : next)
            if (board.OnBoard(n) && board.At(n) != Colour::Empty && board.At(n) != board.At(p) && !around.Contains(n) &&
                board.LibertyCount(n) <= 2)
                around |= board.Chain(n);
    });
    return around;
}

std::string PointsCount(int count) {
    return std::to_string(count) + (count == 1 ? " plausible point" : " plausible points");
}

std::string Moves(int count) { return std::to_string(count) + (count == 1 ? " move" : " moves"); }

}  // namespace

// Collects the strings in the fight, then counts their liberties that are shown and legal for
// Black. No value means the question does not apply, which differs from a count of 0.
std::optional<int> PlausiblePoints(const Subject& s) {
    if (s.row.kind != ProblemKind::SinglePoint || s.row.shown.empty()) return std::nullopt;
    PointSet strings(s.file.size);
    for (Point p : s.file.marked)
        if (s.setup.At(p) != Colour::Empty) strings |= s.setup.Chain(p);
    // Without a marked stone the weak white strings in the shown area stand in for the marks. This
    // branch does not add their neighbours.
    if (strings.Empty())
        s.file.shown.ForEach([&](Point p) {
            if (s.setup.At(p) == Colour::White && s.setup.LibertyCount(p) <= 2) strings |= s.setup.Chain(p);
        });
    else
        strings |= WeakStringsAround(s.setup, strings);
    // A set, so a liberty shared by two strings counts once: strings with liberties {a, b} and {b,
    // c} give three points, not four.
    PointSet points(s.file.size);
    strings.ForEach([&](Point p) { points |= s.setup.Liberties(p); });
    int count = 0;
    points.ForEach([&](Point p) {
        if (s.file.shown.Contains(p) && s.setup.Try(Colour::Black, p).Legal()) ++count;
    });
    return count;
}

// 0 stays 0, 1 stays 1, and 2 or 7 both become 2, so among problems with a choice the number of
// points does not affect the order.
int Difficulty(int plausible_points) { return std::min(plausible_points, 2); }

std::vector<Violation> CheckCourseOrder(const std::vector<std::string>& paths) {
    struct Entry {
        std::string name;
        int plausible;
        int line;  // the proving line's moves, the answer included
    };
    // The order of a chapter: difficulty first, then the shorter proving line.
    const auto key = [](const Entry& e) { return std::pair(Difficulty(e.plausible), e.line); };
    std::vector<std::vector<Entry>> chapters;
    std::vector<Violation> violations;
    char letter = 0;
    for (const auto& path : paths) {
        const std::string name = std::filesystem::path(path).stem().string();
        const Problem* row = FindProblem(name);
        const auto read = boards::ReadProblemFile(path);
        if (!row || !read.problem || read.problem->answers.empty()) continue;  // the file's own checks say why
        go::Board setup(read.problem->size);
        for (Point p : read.problem->black) setup.Set(p, Colour::Black);
        for (Point p : read.problem->white) setup.Set(p, Colour::White);
        // The subject refers to the problem inside read and to the catalogue row, so it must not
        // outlive this pass of the loop.
        const Subject subject{*read.problem, *row, setup};
        const auto plausible = PlausiblePoints(subject);
        if (!plausible) continue;
        // A choice needs points to choose from: a shown area with one open point asks nothing.
        const std::size_t open = LegalMoves(setup, read.problem->shown, Colour::Black).size();
        if (open < 2)
            violations.push_back(
                {name, kChoice,
                 "only " + std::to_string(open) + " point of the shown area is open to Black: no choice"});
        // The letter starts at 0, so the first problem kept opens a chapter and back() below is
        // valid. A chapter is opened only when an entry follows, so none is empty.
        if (name[0] != letter) chapters.emplace_back();
        letter = name[0];
        const auto& answer = read.problem->answers.front();
        chapters.back().push_back({name, *plausible, 1 + static_cast<int>(answer.continuation.size())});
    }
    for (const auto& chapter : chapters) {
        int choosing = 0;
        for (std::size_t i = 0; i < chapter.size(); ++i) {
            if (chapter[i].plausible >= 2) ++choosing;
            // Pairs compare grade first: (1, 5) may stand before (2, 1), but (2, 3) before (2, 1)
            // is reported. Each problem is held against its direct predecessor, not the hardest so
            // far.
            if (i == 0 || key(chapter[i]) >= key(chapter[i - 1])) continue;
            const Entry& before = chapter[i - 1];
            violations.push_back({chapter[i].name, kOrder,
                                  Difficulty(chapter[i].plausible) < Difficulty(before.plausible)
                                      ? "offers " + PointsCount(chapter[i].plausible) + ", fewer than " + before.name +
                                            " before it (" + std::to_string(before.plausible) + ")"
                                      : "its proving line of " + Moves(chapter[i].line) + " is shorter than " +
                                            before.name + "'s before it (" + Moves(before.line) + ")"});
        }
        // Doubling avoids a rounded half: 2 of 4 gives 4 <= 4 and is reported, 3 of 5 gives 6 > 5
        // and passes. The violation carries the chapter's letter in place of a problem's name.
        if (2 * choosing <= static_cast<int>(chapter.size()))
            violations.push_back({chapter.front().name.substr(0, 1), kChoice,
                                  "only " + std::to_string(choosing) + " of " + std::to_string(chapter.size()) +
                                      " problems offer two or more plausible points"});
    }
    return violations;
}

}  // namespace seki::validate
