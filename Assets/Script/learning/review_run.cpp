/*
 * Fixes the list of due problems when a run begins, hands them out in turn and scores them from
 * the history. The list is not read again during the run, so a problem whose box moves meanwhile
 * keeps its place.
 */
#include "Assets/Script/learning/review_run.h"

#include <algorithm>

#include "Assets/Script/learning/review_schedule.h"

namespace seki {

void ReviewRun::Begin(const HistoryStore& history, std::int64_t now_ms, const ProblemShelf* shelf) {
    problems_.clear();
    for (const ReviewBox& box : DueBoxes(history, now_ms, shelf)) problems_.push_back(box.problem);
    next_ = 0;
    began_ms_ = now_ms;
}

std::optional<std::string> ReviewRun::Advance() {
    if (next_ >= problems_.size()) return std::nullopt;
    return problems_[next_++];
}

std::size_t ReviewRun::RightFirst(const HistoryStore& history) const {
    std::size_t right = 0;
    for (const std::string& problem : problems_) {
        const auto& attempts = history.Attempts();
        // Takes the first match in the history's order, so it relies on attempts being listed by
        // start. A problem opened but never touched has no match and is not counted as right.
        const auto first = std::find_if(attempts.begin(), attempts.end(), [&](const Attempt& attempt) {
            return attempt.problem == problem && attempt.started_ms >= began_ms_;
        });
        if (first != attempts.end() && first->first_right) ++right;
    }
    return right;
}

}  // namespace seki
