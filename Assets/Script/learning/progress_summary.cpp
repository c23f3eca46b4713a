/*
 * Works out the learner's figures from two sources: the store's flags say what is solved now,
 * while the history's attempts say what was solved first time and on which days. Summarise gathers
 * both, using one map of first attempts for all chapters and one map of solved problems by local
 * day for the day counts and the streak.
 */
#include "Assets/Script/learning/progress_summary.h"

#include <map>
#include <set>
#include <string>

#include "Assets/Script/learning/review_schedule.h"

namespace seki {
namespace {

// Division rounds toward zero, so a local time below zero is first moved down to get the day it
// lies in: -1 ms gives day -1, not day 0.
std::int64_t DayOf(std::int64_t ms, std::int64_t utc_offset_ms) {
    const std::int64_t local = ms + utc_offset_ms;
    return local >= 0 ? local / kDayMs : (local - kDayMs + 1) / kDayMs;
}

// Each problem's first attempt.
std::map<std::string, const Attempt*> FirstAttempts(const HistoryStore& history) {
    // Holds pointers to the attempts, not copies, so it may be used only while they stay in place.
    std::map<std::string, const Attempt*> first;
    for (const Attempt& attempt : history.Attempts()) {
        // A key seen for the first time gets a null pointer here, so its first attempt is taken;
        // on equal starts the one listed earlier stays.
        const Attempt*& earliest = first[attempt.problem];
        if (!earliest || attempt.started_ms < earliest->started_ms) earliest = &attempt;
    }
    return first;
}

std::size_t SolvedFirst(const std::map<std::string, const Attempt*>& first, const std::vector<std::string>& problems) {
    std::size_t solved = 0;
    for (const std::string& problem : problems) {
        // A problem never tried is not counted, and a clean solve after a poor first attempt does
        // not count either.
        const auto found = first.find(problem);
        if (found != first.end() && found->second->solved && found->second->wrong_touches == 0 && !found->second->hint)
            ++solved;
    }
    return solved;
}

}  // namespace

std::size_t SolvedAtFirstTry(const HistoryStore& history, const std::vector<std::string>& problems) {
    return SolvedFirst(FirstAttempts(history), problems);
}

ProgressSummary Summarise(const ProgressStore& store, const HistoryStore& history, std::int64_t now_ms,
                          std::int64_t utc_offset_ms) {
    const std::map<std::string, const Attempt*> first = FirstAttempts(history);
    // The set counts a problem once a day however often it is solved. The day is the one the
    // attempt started on, even if the solve came after midnight.
    std::map<std::int64_t, std::set<std::string>> solved_on;
    for (const Attempt& attempt : history.Attempts())
        if (attempt.solved) solved_on[DayOf(attempt.started_ms, utc_offset_ms)].insert(attempt.problem);

    ProgressSummary summary;
    for (const Chapter& chapter : Chapters()) {
        ChapterProgress progress{&chapter};
        std::vector<std::string> keys;
        for (const Problem& problem : chapter.problems) {
            if (store.ReadFlag(problem.key) == StoredFlag::One) ++progress.solved_now;
            keys.push_back(problem.key);
        }
        progress.solved_first = SolvedFirst(first, keys);
        summary.chapters.push_back(progress);
    }

    const std::int64_t today = DayOf(now_ms, utc_offset_ms);
    const auto solved = [&](std::int64_t day) {
        const auto found = solved_on.find(day);
        return found == solved_on.end() ? 0 : static_cast<int>(found->second.size());
    };
    // Index 0 is 55 days ago and index 55 is today.
    for (std::size_t i = 0; i < kProgressDays; ++i)
        summary.solved_per_day[i] = solved(today - static_cast<std::int64_t>(kProgressDays - 1 - i));
    // With nothing solved yet today, counting starts from yesterday, so solves on the two days
    // before today still give 2. It reads the map, not the array, so a streak can pass 56 days.
    std::int64_t day = solved(today) > 0 ? today : today - 1;
    while (solved(day) > 0) {
        ++summary.streak;
        --day;
    }
    return summary;
}

}  // namespace seki
