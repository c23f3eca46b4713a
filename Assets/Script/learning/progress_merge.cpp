/*
 * Works out what bringing an exported progress into the present one would change, without writing
 * to the stores. TakeSnapshot gathers the course values, settings, attempts and review boxes;
 * PlanMerge compares two such snapshots and lists the differences to apply, with counts of them.
 * Each kind of data has its own rule for which side wins, and course keys and settings outside the
 * known ones are left out of the plan.
 */
#include "Assets/Script/learning/progress_merge.h"

#include <array>
#include <set>
#include <utility>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki {
namespace {

struct KeptSetting {
    const std::string& key;
    std::vector<std::string> values;
};

// The settings an export carries, each with the values it may take.
const std::array<KeptSetting, 3>& KeptSettings() {
    static const std::array<KeptSetting, 3> kept = {{
        {setting::kCoordinates, {setting::kOn, setting::kOff}},
        {setting::kReview, {setting::kOn, setting::kOff}},
        {setting::kTheme, {"system", "light", "dark"}},
    }};
    return kept;
}

}  // namespace

bool IsCourseKey(const std::string& key) {
    if (key == kSoundKey) return true;
    const Problem* problem = FindProblem(key);
    // FindProblem also accepts a problem's name, so this comparison turns away "AAA" where the key
    // is "aaa".
    return problem && problem->key == key;
}

bool IsKeptSetting(const std::string& key, const std::string& value) {
    for (const KeptSetting& kept : KeptSettings())
        if (kept.key == key)
            for (const std::string& allowed : kept.values)
                if (allowed == value) return true;
    return false;
}

ProgressSnapshot TakeSnapshot(const ProgressStore& store, const SettingsStore& settings, const HistoryStore& history) {
    ProgressSnapshot snapshot;
    snapshot.course[kSoundKey] = store.Read(kSoundKey);
    for (const Chapter& chapter : Chapters())
        for (const Problem& problem : chapter.problems) snapshot.course[problem.key] = store.Read(problem.key);
    // A setting with no stored value is left out of the snapshot, so merging it elsewhere cannot
    // override a value there.
    for (const KeptSetting& kept : KeptSettings())
        if (const auto value = settings.Read(kept.key)) snapshot.settings[kept.key] = *value;
    snapshot.attempts = history.Attempts();
    snapshot.review = history.Boxes();
    return snapshot;
}

MergePlan PlanMerge(const ProgressSnapshot& here, const ProgressSnapshot& file) {
    MergePlan plan;
    for (const auto& [key, value] : file.course) {
        if (!IsCourseKey(key)) continue;
        const auto found = here.course.find(key);
        // A key missing here counts as 0, so a 0 for it in the file plans nothing.
        const std::int32_t now = found == here.course.end() ? 0 : found->second;
        // A solved problem stays solved: 1 here and 0 in the file changes nothing, while 0 here
        // and 1 in the file is planned and counted as newly solved. The sound key is exempt and
        // takes the file's value in both directions.
        if (value == now || (key != kSoundKey && now == 1)) continue;
        plan.changes.course.push_back({key, value});
        if (key == kSoundKey)
            ++plan.settings_changed;
        else if (value == 1)
            ++plan.newly_solved;
    }
    for (const auto& [key, value] : file.settings) {
        if (!IsKeptSetting(key, value)) continue;
        const auto found = here.settings.find(key);
        // Where the two sides differ, the file's setting wins.
        if (found != here.settings.end() && found->second == value) continue;
        plan.changes.settings[key] = value;
        ++plan.settings_changed;
    }
    std::set<std::pair<std::string, std::int64_t>> known;
    for (const Attempt& attempt : here.attempts) known.insert({attempt.problem, attempt.started_ms});
    for (Attempt attempt : file.attempts) {
        // An attempt is recognised by its problem and start time. The insert fails for one already
        // in the set, which drops those held here as well as repeats within the file.
        if (!known.insert({attempt.problem, attempt.started_ms}).second) continue;
        // The id from the file is not carried over; it plays no part in telling attempts apart.
        attempt.id = 0;
        plan.changes.attempts.push_back(std::move(attempt));
    }
    plan.attempts_added = plan.changes.attempts.size();
    std::map<std::string, const ReviewBox*> boxes;
    for (const ReviewBox& box : here.review) boxes[box.problem] = &box;
    for (const ReviewBox& box : file.review) {
        const auto found = boxes.find(box.problem);
        // The later due time wins and a tie keeps the box here: against 1000 here, a file's 1000
        // is skipped and its 2000 is planned. A problem without a box here takes the file's.
        if (found != boxes.end() && found->second->due_ms <= box.due_ms) continue;
        plan.changes.review.push_back(box);
    }
    plan.review_changed = plan.changes.review.size();
    return plan;
}

}  // namespace seki
