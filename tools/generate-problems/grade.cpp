#include "tools/generate-problems/grade.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "go/problem_file.h"
#include "tools/validate-problems/course.h"
#include "tools/validate-problems/reading.h"
#include "tools/validate-problems/reply_checks.h"
#include "tools/validate-problems/validator.h"

namespace seki::generate {

int Grade::Depth() const { return static_cast<int>(std::bit_width(static_cast<unsigned long>(std::max(nodes, 0L)))); }

int Grade::Score() const { return std::min(plausible, kMostPlausibleCounted) + line_moves + Depth(); }

bool Easier(const Grade& a, const Grade& b) {
    return std::forward_as_tuple(a.Score(), a.stones, a.shape) < std::forward_as_tuple(b.Score(), b.stones, b.shape);
}

std::optional<Grade> GradeOf(const validate::PracticeTheme& theme, std::string_view text, validate::Referee& referee,
                             std::string& error) {
    const auto read = go::ParseProblemFile(text, "");
    if (!read.problem || read.problem->answers.empty() || read.problem->answers[0].points.empty()) {
        error = "not a problem answered by a move";
        return std::nullopt;
    }
    const go::ProblemFile& file = *read.problem;
    const Problem row = validate::PracticeRow(theme, "graded", file);
    const validate::Subject subject{file, row, validate::SetupBoard(file)};
    Grade grade;
    grade.plausible = validate::PlausiblePoints(subject).value_or(0);
    grade.line_moves = 1 + static_cast<int>(file.answers[0].continuation.size());
    grade.stones = static_cast<int>(file.black.size() + file.white.size());
    grade.shape = validate::ShapeKey(file);
    validate::Findings marks(row.name);
    const auto reading = validate::ReadingFor(subject, marks);
    if (!reading) return grade;  // the rules decide: the answer wins at once, nothing is read
    // A fresh search (Setup clears GNU Go's caches) of the question the answer must settle: after
    // it, White to play cannot save the day. Its size is the same whatever was read before.
    const auto played = referee.Setup(file) ? referee.Play(file.answers[0].points[0]) : std::nullopt;
    const bool counted = played && *played && referee.TakeNodeCount() && reading->reached(referee, false);
    const auto nodes = counted ? referee.TakeNodeCount() : std::nullopt;
    if (!nodes) {
        error = referee.Error().empty() ? "GNU Go refused the answer" : referee.Error();
        return std::nullopt;
    }
    grade.nodes = *nodes;
    return grade;
}

}  // namespace seki::generate
