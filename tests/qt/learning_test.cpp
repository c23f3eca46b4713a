#include <gtest/gtest.h>

#include <algorithm>

#include "Assets/Script/learning/review_schedule.h"
#include "app/practice_sets.h"
#include "app/qml_engine.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// Runs an operation of the current screen's behaviour, as its board would.
void Answer(WindowApp& app, const std::string& problem, const std::string& operation) {
    for (const auto& attached : app.engine().current()->Behaviours())
        if (attached.class_name == problem) {
            ASSERT_TRUE(attached.behaviour->Run(operation));
        }
}

// The app started again on the same folder, its clock where the last one's was.
struct Restarts {
    DataFolder folder;
    std::int64_t now_ms = memory::SettableClock().NowMs();
    std::unique_ptr<WindowApp> Start(const std::string& screen, double days_later = 0) {
        now_ms += static_cast<std::int64_t>(days_later * kDayMs);
        auto app = std::make_unique<WindowApp>(folder.path());
        app->clock().Set(now_ms);
        app->Start(screen);
        return app;
    }
};

// A practice problem solved at the first try on its screen counts in its set's bar on the
// progress screen, as a course problem counts in its chapter's, and Main's Continue goes on to
// the set's next problem.
TEST(KeepLearning, APracticeProblemCountsInItsSetsBarAndContinueGoesOnInTheSet) {
    DataFolder folder;
    WindowApp app(folder.path());
    app.user_settings().Write("line_pace_ms", "0");
    const PracticeSets practice;
    const library::LibraryProblem& first = practice.Sets().front().problems.front();
    const library::TreeNode& answer = *std::find_if(first.nodes.begin(), first.nodes.end(),
                                                    [](const library::TreeNode& node) { return node.leads_right; });
    app.Start(first.id);
    app.TouchPoint(answer.move.value());
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Right message"); }));
    app.Open("Progress");
    EXPECT_TRUE(app.Visible("Practice Capture bar"));
    const QVariantMap set =
        static_cast<QmlEngine&>(app.engine().qml()).progressFacts().summary()["sets"].toList().front().toMap();
    EXPECT_EQ(set["title"].toString(), "Capture");
    EXPECT_EQ(set["total"].toInt(), static_cast<int>(practice.Sets().front().problems.size()));
    EXPECT_EQ(set["solvedNow"].toInt(), 1);
    EXPECT_EQ(set["solvedFirst"].toInt(), 1);

    app.Open("Main");
    EXPECT_EQ(app.Text("Continue"), "Continue: Practice · Capture, problem 2");
    app.Touch("Continue");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == practice.Sets().front().problems[1].id; }));
}

TEST(KeepLearning, ContinueOpensTheRightProblemAfterARestart) {
    Restarts runs;
    {
        auto app = runs.Start("Main");
        EXPECT_EQ(app->Text("Continue"), "Continue: Capture, problem 1");
        app->Open("AAC");
        Answer(*app, "AAC", "ActionTrue");
    }
    auto app = runs.Start("Main");
    EXPECT_TRUE(app->Visible("Continue"));
    EXPECT_EQ(app->Text("Continue"), "Continue: Capture, problem 4");
    app->Touch("Continue");
    EXPECT_TRUE(app->WaitFor([&] { return app->ScreenName() == "AAD"; })) << app->ScreenName();
}

// A miss today is due in a day, then in three; the run goes through it and sums up.
TEST(KeepLearning, AMissComesBackInADayThenInThree) {
    Restarts runs;
    {
        auto app = runs.Start("AAA");
        Answer(*app, "AAA", "Action");
        Answer(*app, "AAA", "ActionTrue");
    }
    EXPECT_FALSE(runs.Start("Main", 0.9)->Visible("Review"));
    {
        auto app = runs.Start("Main", 0.2);
        EXPECT_EQ(app->Text("Review"), "Review: 1 due");
        app->Touch("Review");
        ASSERT_TRUE(app->WaitFor([&] { return app->ScreenName() == "Review AAA"; })) << app->ScreenName();
        Answer(*app, "AAA", "ActionTrue");
        app->Touch("Next");
        ASSERT_TRUE(app->WaitFor([&] { return app->Visible("Review done"); })) << app->ScreenName();
        EXPECT_EQ(app->Text("Review summary"), "Review done: 1 of 1 right at the first touch");
    }
    EXPECT_FALSE(runs.Start("Main", 2.9)->Visible("Review"));
    EXPECT_EQ(runs.Start("Main", 0.2)->Text("Review"), "Review: 1 due");
}

}  // namespace
}  // namespace seki::qt::testing
