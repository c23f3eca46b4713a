#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/history_store.h"
#include "platform/problem_shelf.h"

namespace seki {

// The days a problem waits in each box before it is due again.
inline constexpr std::array<int, 5> kReviewDays = {1, 3, 7, 21, 60};
inline constexpr std::int64_t kDayMs = 86'400'000;

// What the first judged touch of a visit does to review: a miss puts the
// problem in the first box (due in a day), wherever it was; a right touch on
// a due problem moves it on a box, and past the last one out of review; a
// right touch before it is due, or on a problem not in review, changes nothing.
ReviewChange AfterFirstTouch(const std::optional<ReviewBox>& box, const std::string& problem, bool right,
                             std::int64_t now_ms);

// The boxes due at `now_ms` that a review run can open: the course's problems
// and those the shelf holds (none: the course's only), the longest due first,
// then the course's in course order before the others.
std::vector<ReviewBox> DueBoxes(const HistoryStore& history, std::int64_t now_ms, const ProblemShelf* shelf);

}  // namespace seki
