#include "Assets/Script/learning/visit_record.h"

#include "Assets/Script/learning/review_schedule.h"

namespace seki {

void VisitRecord::Touch(bool right, bool solves) {
    if (!learning_) return;
    HistoryStore& history = learning_->history;
    ReviewChange change;
    if (!attempt_) {
        const std::int64_t now = learning_->clock.NowMs();
        attempt_ = Attempt{.problem = problem_, .started_ms = now, .first_right = right, .hint = hint_first_};
        // An answer found with a hint is not yet known: for review it counts as a miss.
        if (first_of_visit_) change = AfterFirstTouch(history.BoxOf(problem_), problem_, right && !hint_first_, now);
        first_of_visit_ = false;
        hint_first_ = false;
    } else if (attempt_->solved || (right && !solves)) {
        return;  // what follows a solve is no part of the attempt; a point found changes none of it
    }
    if (!right) ++attempt_->wrong_touches;
    if (solves) attempt_->solved = true;
    history.Save(*attempt_, change);
}

void VisitRecord::Hint() {
    if (!attempt_) {
        hint_first_ = true;  // the attempt it helps starts with the next touch
        return;
    }
    if (!learning_ || attempt_->solved || attempt_->hint) return;
    attempt_->hint = true;
    learning_->history.Save(*attempt_, {});
}

}  // namespace seki
