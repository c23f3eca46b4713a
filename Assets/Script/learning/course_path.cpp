/*
 * Answers where the learner stands in the course from two sources: the progress flags tell what is
 * solved, the history what was worked on last. Where a chapter or problem is looked up in a list,
 * it is matched by address, so callers must pass the catalogue's own entries and not copies.
 */
#include "Assets/Script/learning/course_path.h"

#include <algorithm>
#include <vector>

namespace seki {
namespace {

std::vector<const Problem*> CourseOrder() {
    std::vector<const Problem*> order;
    for (const Chapter& chapter : Chapters())
        for (const Problem& problem : chapter.problems) order.push_back(&problem);
    return order;
}

// The course problem of the attempt started last; none when none was.
const Problem* LastWorkedOn(const HistoryStore& history) {
    const Attempt* last = nullptr;
    // With >= the later entry wins a tie in start time. Attempts at problems outside the course
    // are passed over, so they do not lose the learner's place in it.
    for (const Attempt& attempt : history.Attempts())
        if ((!last || attempt.started_ms >= last->started_ms) && FindProblem(attempt.problem)) last = &attempt;
    return last ? FindProblem(last->problem) : nullptr;
}

}  // namespace

const Attempt* LastAttempt(const HistoryStore& history) {
    const Attempt* last = nullptr;
    for (const Attempt& attempt : history.Attempts())
        if (!last || attempt.started_ms >= last->started_ms) last = &attempt;
    return last;
}

const Problem* ContinueProblem(const ProgressStore& store, const HistoryStore& history) {
    static const std::vector<const Problem*> order = CourseOrder();
    const Problem* last = LastWorkedOn(history);
    const auto after = last ? std::find(order.begin(), order.end(), last) + 1 : order.begin();
    const std::size_t start = static_cast<std::size_t>(after - order.begin());
    // Of five problems with the fourth worked on last, start is 4 and the tries go 4, 0, 1, 2, 3,
    // so that fourth problem itself comes up last, if still unsolved. After the final problem
    // start is 5, which the remainder brings back to 0.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Problem* candidate = order[(start + i) % order.size()];
        if (store.ReadFlag(candidate->key) != StoredFlag::One) return candidate;
    }
    return nullptr;
}

const Chapter* NextChapter(const Chapter& chapter) {
    const auto& chapters = Chapters();
    // Comparing i + 1 keeps the last chapter without a successor, and avoids size() - 1, which
    // would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < chapters.size(); ++i)
        if (&chapters[i] == &chapter) return &chapters[i + 1];
    return nullptr;
}

bool ChapterFinished(const Chapter& chapter, const ProgressStore& store) {
    // A chapter without problems counts as finished.
    return std::all_of(chapter.problems.begin(), chapter.problems.end(),
                       [&](const Problem& problem) { return store.ReadFlag(problem.key) == StoredFlag::One; });
}

std::size_t NumberInChapter(const Problem& problem) {
    const Chapter* chapter = FindChapter(problem.chapter);
    for (std::size_t i = 0; chapter && i < chapter->problems.size(); ++i)
        if (&chapter->problems[i] == &problem) return i + 1;
    // Numbers start at 1, so 0 means that the problem was not found.
    return 0;
}

}  // namespace seki
