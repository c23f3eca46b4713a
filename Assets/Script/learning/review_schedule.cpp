/*
 * Decides how a first touch moves a problem between boxes, and which boxes are due. Boxes count
 * from 1, so box n waits kReviewDays[n - 1] days, from the touch and not from the old due time.
 */
#include "Assets/Script/learning/review_schedule.h"

#include <algorithm>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki {

ReviewChange AfterFirstTouch(const std::optional<ReviewBox>& box, const std::string& problem, bool right,
                             std::int64_t now_ms) {
    using Kind = ReviewChange::Kind;
    if (!right) return {Kind::Put, {problem, 1, now_ms + kReviewDays[0] * kDayMs}};
    if (!box || box->due_ms > now_ms) return {};
    if (box->box >= static_cast<int>(kReviewDays.size())) return {Kind::Remove, {problem, box->box, box->due_ms}};
    // The lower bound of 0 keeps the index below in range. A right touch in box 2 gives box 3, due
    // in 7 days.
    const int next = std::max(box->box, 0) + 1;
    return {Kind::Put, {problem, next, now_ms + kReviewDays[static_cast<std::size_t>(next - 1)] * kDayMs}};
}

std::vector<ReviewBox> DueBoxes(const HistoryStore& history, std::int64_t now_ms, const ProblemShelf* shelf) {
    std::vector<ReviewBox> due;
    for (const ReviewBox& box : history.Boxes()) {
        if (box.due_ms > now_ms) continue;
        if (FindProblem(box.problem) || (shelf && shelf->Holds(box.problem))) due.push_back(box);
    }
    // Keys sort in course order: chapters by letter, problems by their last letters.
    std::stable_sort(due.begin(), due.end(), [](const ReviewBox& a, const ReviewBox& b) {
        // Equal due times keep the order of Boxes(), so course order among them rests on the boxes
        // coming sorted by key.
        if (a.due_ms != b.due_ms) return a.due_ms < b.due_ms;
        return FindProblem(a.problem) && !FindProblem(b.problem);
    });
    return due;
}

}  // namespace seki
