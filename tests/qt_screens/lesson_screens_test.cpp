// The lessons on the real window (offscreen): reached from every chapter's
// menu, offered once before the first problem, stepped like every line, and
// left for the chapter's first problem.
#include <gtest/gtest.h>

#include "Assets/Script/catalogue/catalogue.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

QObject* Model(WindowApp& app) { return app.Item("Board")->property("model").value<QObject*>(); }
int Step(WindowApp& app) { return Model(app)->property("lineStep").toInt(); }
int Steps(WindowApp& app) { return Model(app)->property("lineSteps").toInt(); }

TEST(LessonScreens, EveryMenuOpensItsLessonAndTheLessonItsChaptersFirstProblem) {
    WindowApp app;
    for (const auto& chapter : Chapters()) {
        const std::string letter(1, chapter.letter);
        SCOPED_TRACE(letter);
        app.Start("Menu " + letter);
        app.Touch("How it works");
        ASSERT_EQ(app.ScreenName(), "Lesson " + letter);
        EXPECT_NE(app.Text("Lesson text"), "");
        EXPECT_TRUE(app.Visible("Board"));
        EXPECT_GT(Steps(app), 1);
        app.Touch("To the problems");
        EXPECT_EQ(app.ScreenName(), chapter.problems.front().name);
    }
}

TEST(LessonScreens, TheLessonIsOfferedOnceBeforeTheFirstProblem) {
    DataFolder folder;
    {
        WindowApp app(folder.path());
        app.Start("Menu G");
        EXPECT_TRUE(app.Visible("Lesson offer"));
        app.Open("Menu A");
        EXPECT_TRUE(app.Visible("Lesson offer"));
        app.Open("Menu G");
        EXPECT_FALSE(app.Visible("Lesson offer"));
        EXPECT_TRUE(app.Visible("How it works"));
    }
    WindowApp again(folder.path());
    again.Start("Menu G");
    EXPECT_FALSE(again.Visible("Lesson offer"));
}

// The snapback's line, stepped by hand: nothing said until its end, then why.
TEST(LessonScreens, ALessonsLineIsSteppedAndSaysWhyAtItsEnd) {
    WindowApp app;
    app.Start("Lesson K");
    app.Touch("Line back");
    while (Step(app) > 0) app.Touch("Line back");
    EXPECT_FALSE(app.Visible("Line caption"));
    for (int i = 0; i < Steps(app); ++i) app.Touch("Line forward");
    EXPECT_EQ(Step(app), Steps(app));
    EXPECT_TRUE(app.Visible("Line caption"));
    EXPECT_EQ(app.Text("Line caption"), "White takes the stone, and Black recaptures all five at the same point.");
    app.Touch("Line back");
    EXPECT_FALSE(app.Visible("Line caption"));
}

// The ladder's lesson has two boards: the ladder that works, then the one a stone breaks.
TEST(LessonScreens, ALessonOfTwoBoardsShowsOneAtATime) {
    WindowApp app;
    app.Start("Lesson G");
    EXPECT_EQ(app.Text("Board count"), "Board 1 of 2");
    const std::string first = app.Text("Lesson text");
    app.Touch("Next board");
    EXPECT_EQ(app.Text("Board count"), "Board 2 of 2");
    EXPECT_NE(app.Text("Lesson text"), first);
    app.Touch("First board");
    EXPECT_EQ(app.Text("Lesson text"), first);
}

}  // namespace
}  // namespace seki::qt::testing
