/*
 * Applies an import directly to three borrowed stores in a fixed order: course values, settings,
 * attempts, then review boxes. The stores are held by reference, so they must outlive this object.
 */
#pragma once
#include "platform/memory/history_list.h"
#include "platform/preference_store.h"
#include "platform/progress_import.h"
#include "platform/settings_store.h"

namespace seki::memory {

// An import into stores kept in memory, which no crash can cut off part-way.
class ProgressImportList : public ProgressImporter {
public:
    ProgressImportList(PreferenceStore& preferences, SettingsStore& settings, HistoryList& history)
        : preferences_(preferences), settings_(settings), history_(history) {}
    bool Import(const ProgressChanges& changes) override {
        preferences_.WriteAll(changes.course);
        for (const auto& [key, value] : changes.settings) settings_.Write(key, value);
        // Save takes a modifiable attempt and the changes are const, so each attempt is copied;
        // what Save alters in it does not reach the caller.
        for (Attempt attempt : changes.attempts) history_.Save(attempt, {});
        for (const ReviewBox& box : changes.review) history_.Put(box);
        return true;
    }

private:
    PreferenceStore& preferences_;
    SettingsStore& settings_;
    HistoryList& history_;
};

}  // namespace seki::memory
