/*
 * Saves attempts and course values into a test app and checks two things computed from them: the
 * progress figures, and the plan that merges another learner's snapshot into this one. Planning
 * and applying are separate steps: a plan holds counts to show and the changes to make, and an
 * importer writes those changes. The summary test passes its own time and day offset, so its
 * figures don't hang on the machine's clock.
 */
#include <gtest/gtest.h>

#include "Assets/Script/learning/progress_merge.h"
#include "Assets/Script/learning/progress_summary.h"
#include "Assets/Script/learning/review_schedule.h"
#include "platform/memory/progress_import_list.h"
#include "tests/support/test_app.h"

namespace seki::testing {
namespace {

// Builds an attempt from its outcome. The first touch counts as right exactly when there were no
// wrong touches, so Tried("aab", t, false, 1) is a miss that was left unsolved. The hint flag
// keeps its default; a test that needs a hint sets it afterwards.
Attempt Tried(const std::string& problem, std::int64_t started_ms, bool solved, int wrong = 0) {
    return {.problem = problem,
            .started_ms = started_ms,
            .first_right = wrong == 0,
            .wrong_touches = wrong,
            .solved = solved};
}

TEST(ProgressSummary, ChaptersDaysAndTheStreak) {
    TestApp app;
    const std::int64_t now = app.clock().NowMs();
    const std::int64_t offset = 9 * 3'600'000;  // the learner's day begins nine hours before UTC's
    // aaa first solved without a miss, aab only on a second attempt, both solved now.
    for (Attempt attempt : {Tried("aaa", now - 3 * kDayMs, true), Tried("aab", now - 2 * kDayMs, false, 1),
                            Tried("aab", now - kDayMs, true), Tried("aac", now - kDayMs, true)})
        app.history().Save(attempt, {});
    Attempt hinted = Tried("aad", now - 3 * kDayMs, true);  // solved with a hint: not at the first try
    hinted.hint = true;
    app.history().Save(hinted, {});
    app.store().Write("aaa", 1);
    app.store().Write("aab", 1);

    // The store says what is solved now, aaa and aab, while the history says what was solved at
    // the first try. The two sets differ although both have two members.
    const ProgressSummary summary = Summarise(app.store(), app.history(), now, offset);
    ASSERT_EQ(summary.chapters.front().chapter->letter, 'A');
    EXPECT_EQ(summary.chapters.front().solved_now, 2u);
    EXPECT_EQ(summary.chapters.front().solved_first, 2u);  // aaa and aac: aac's solve was lost to a stray touch
    EXPECT_EQ(summary.chapters[1].solved_now, 0u);
    // The last element is today, and each step back is a day earlier. Three days ago has aaa and
    // the hinted aad, so a hint does not keep a solve out of the daily count. Two days ago has
    // only aab's failed attempt and stays at 0.
    EXPECT_EQ(summary.solved_per_day[kProgressDays - 1], 0);
    EXPECT_EQ(summary.solved_per_day[kProgressDays - 2], 2);
    EXPECT_EQ(summary.solved_per_day[kProgressDays - 3], 0);
    EXPECT_EQ(summary.solved_per_day[kProgressDays - 4], 2);
    EXPECT_EQ(summary.streak, 1);  // yesterday's, while today has no solve yet
    // Two days later the latest solve lies three days back. The day before is empty as well, so
    // the allowance for a today without a solve no longer helps and the streak is 0.
    EXPECT_EQ(Summarise(app.store(), app.history(), now + 2 * kDayMs, offset).streak, 0);
}

class MergeTest : public ::testing::Test {
protected:
    ProgressSnapshot Here() { return TakeSnapshot(app_.store(), app_.user_settings(), app_.history()); }
    TestApp app_;
};

TEST_F(MergeTest, ASolveIsNeverLostAndTheHistoryIsTheUnion) {
    app_.store().Write("aaa", 1);
    Attempt mine = Tried("aaa", 100, true);
    app_.history().Save(mine, {ReviewChange::Kind::Put, {"aab", 2, 5000}});
    ProgressSnapshot file;
    // The values cover separate cases: aaa's 0 must not undo the solve here, aab is newly solved,
    // and aac's 7 is carried over without counting as a solve. Sound travels with the course
    // values but counts as a setting. The entries zzz and Coordinates must not reach the plan.
    file.course = {{"aaa", 0}, {"aab", 1}, {"aac", 7}, {"Sound", 1}, {"zzz", 1}, {"Coordinates", 1}};
    file.settings = {{"coordinates", "on"}, {"review", "sometimes"}, {"window/1", "x"}, {"theme", "dark"}};
    file.attempts = {Tried("aaa", 100, true), Tried("aab", 200, true)};
    file.review = {{"aab", 1, 9000}, {"aac", 1, 3000}};

    const MergePlan plan = PlanMerge(Here(), file);
    EXPECT_EQ(plan.newly_solved, 1u);
    // The attempt on aaa at 100 is in both histories and is taken once, so only aab's at 200 is
    // added.
    EXPECT_EQ(plan.attempts_added, 1u);
    EXPECT_EQ(plan.review_changed, 1u);
    EXPECT_EQ(plan.settings_changed, 3u);  // Sound, the coordinates and the theme
    const std::vector<PreferenceEntry> course = {{"aab", 1}, {"aac", 7}, {"Sound", 1}};
    ASSERT_EQ(plan.changes.course.size(), course.size());
    for (const PreferenceEntry& entry : course) {
        // Entries are looked up by key, so the test does not depend on the order of the planned
        // changes.
        const auto found = std::find_if(plan.changes.course.begin(), plan.changes.course.end(),
                                        [&](const PreferenceEntry& change) { return change.key == entry.key; });
        ASSERT_NE(found, plan.changes.course.end()) << entry.key;
        EXPECT_EQ(found->value, entry.value) << entry.key;
    }
    EXPECT_EQ(plan.changes.settings, (std::map<std::string, std::string>{{"coordinates", "on"}, {"theme", "dark"}}));
    EXPECT_EQ(plan.changes.review, (std::vector<ReviewBox>{{"aac", 1, 3000}}));  // aab here is due sooner
    // Merging a snapshot with itself must plan nothing, so importing one's own unchanged export is
    // harmless to repeat.
    EXPECT_TRUE(PlanMerge(Here(), Here()).changes.empty());
}

// Exported, then imported into a fresh folder: the same course, settings,
// history and review.
TEST_F(MergeTest, AnExportImportedAfreshGivesTheSame) {
    app_.store().Write("aaa", 1);
    app_.store().Write("Sound", 1);
    app_.user_settings().Write("review", "off");
    for (Attempt attempt : {Tried("aaa", 100, true, 2), Tried("sgf:abc", 200, false, 1)})
        app_.history().Save(attempt, {ReviewChange::Kind::Put, {attempt.problem, 1, attempt.started_ms + kDayMs}});
    const ProgressSnapshot exported = Here();

    // The app and the importer are given the same history object, so the import lands where the
    // second snapshot reads. It is declared first and therefore outlives both of them.
    memory::HistoryList history;
    TestApp other(nullptr, nullptr, &history);
    memory::ProgressImportList importer(other.preferences(), other.user_settings(), history);
    ASSERT_TRUE(
        importer.Import(PlanMerge(TakeSnapshot(other.store(), other.user_settings(), history), exported).changes));
    const ProgressSnapshot imported = TakeSnapshot(other.store(), other.user_settings(), history);
    EXPECT_EQ(imported.course, exported.course);
    EXPECT_EQ(imported.settings, exported.settings);
    EXPECT_EQ(imported.attempts, exported.attempts);
    EXPECT_EQ(imported.review, exported.review);
}

}  // namespace
}  // namespace seki::testing
