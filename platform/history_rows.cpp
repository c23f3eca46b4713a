/*
 * Keeps attempts sorted by id and boxes sorted by problem, with one row for each key. The binary
 * searches and NextId rely on that order, so every insertion has to preserve it.
 */
#include "platform/history_rows.h"

#include <algorithm>

namespace seki {

std::int64_t HistoryRows::NextId() const { return attempts_.empty() ? 1 : attempts_.back().id + 1; }

// A new id is also written into the caller's attempt, so keeping it again replaces the row.
void HistoryRows::Keep(Attempt& attempt) {
    if (attempt.id == 0) attempt.id = NextId();
    const auto found =
        std::find_if(attempts_.begin(), attempts_.end(), [&](const Attempt& kept) { return kept.id == attempt.id; });
    if (found != attempts_.end()) {
        *found = attempt;
        return;
    }
    // Ids only grow, so appending keeps them in order unless one is restored.
    const auto place = std::upper_bound(attempts_.begin(), attempts_.end(), attempt.id,
                                        [](std::int64_t id, const Attempt& kept) { return id < kept.id; });
    // With ids 1, 2 and 5 kept, a restored 3 goes before the 5.
    attempts_.insert(place, attempt);
}

void HistoryRows::Apply(const ReviewChange& change) {
    if (change.kind == ReviewChange::Kind::None) return;
    // Finds the problem's box or, when it has none, the place where inserting keeps the order.
    const auto place =
        std::lower_bound(boxes_.begin(), boxes_.end(), change.box.problem,
                         [](const ReviewBox& kept, const std::string& problem) { return kept.problem < problem; });
    const bool there = place != boxes_.end() && place->problem == change.box.problem;
    if (change.kind == ReviewChange::Kind::Remove) {
        if (there) boxes_.erase(place);
    } else if (there) {
        *place = change.box;
    } else {
        boxes_.insert(place, change.box);
    }
}

}  // namespace seki
