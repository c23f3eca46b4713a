#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Assets/Script/progress_store.h"
#include "platform/history_store.h"
#include "platform/progress_import.h"
#include "platform/settings_store.h"

namespace seki {

// Everything the learner would lose with the data folder: the course's keys
// (every problem's and "Sound") with their values, the settings, the history
// and the review boxes.
struct ProgressSnapshot {
    std::map<std::string, std::int32_t> course;
    std::map<std::string, std::string> settings;
    std::vector<Attempt> attempts;
    std::vector<ReviewBox> review;
};

ProgressSnapshot TakeSnapshot(const ProgressStore& store, const SettingsStore& settings, const HistoryStore& history);

// Whether a key or setting from a file is one this app keeps, with a value it can hold.
bool IsCourseKey(const std::string& key);
bool IsKeptSetting(const std::string& key, const std::string& value);

// What merging a file into what is here changes, and how to tell the learner.
struct MergePlan {
    ProgressChanges changes;
    std::size_t newly_solved = 0;
    std::size_t attempts_added = 0;
    std::size_t review_changed = 0;
    std::size_t settings_changed = 0;  // Sound among them
};

// A solve here is never undone; every other course value and setting comes
// from the file; the history is the union (an attempt is the same one when
// its problem and start are); a problem in review in both keeps the box due
// sooner. Keys and settings this app does not keep are left out.
MergePlan PlanMerge(const ProgressSnapshot& here, const ProgressSnapshot& file);

}  // namespace seki
