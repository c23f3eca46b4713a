#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/progress_store.h"
#include "platform/history_store.h"

namespace seki {

struct ChapterProgress {
    const Chapter* chapter;
    std::size_t solved_now = 0;    // as the course's keys say
    std::size_t solved_first = 0;  // whose first attempt was solved without a wrong touch or a hint
};

inline constexpr std::size_t kProgressDays = 56;  // eight weeks

// How the learner is doing, in the learner's days (local midnight to midnight).
struct ProgressSummary {
    std::vector<ChapterProgress> chapters;  // in course order
    // Problems solved on each of the last eight weeks' days, today last.
    std::array<int, kProgressDays> solved_per_day{};
    // Days in a row with a problem solved, up to today (or, before today's
    // first solve, up to yesterday).
    int streak = 0;
};

// How many of these problems (course keys or library ids, a set of practice) were solved at
// their first attempt, without a wrong touch or a hint.
std::size_t SolvedAtFirstTry(const HistoryStore& history, const std::vector<std::string>& problems);

// `utc_offset_ms`: where the learner's day begins, from UTC.
ProgressSummary Summarise(const ProgressStore& store, const HistoryStore& history, std::int64_t now_ms,
                          std::int64_t utc_offset_ms);

}  // namespace seki
