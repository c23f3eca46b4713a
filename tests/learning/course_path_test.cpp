#include <gtest/gtest.h>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/screen_names.h"
#include "Assets/Script/learning/chapter_end.h"
#include "Assets/Script/learning/course_path.h"
#include "Assets/Script/learning/visit_record.h"
#include "tests/support/chapter_facts.h"
#include "tests/support/fake_shelf.h"
#include "tests/support/test_app.h"

namespace seki::testing {
namespace {

void SolveAll(TestApp& app, const Chapter& chapter) {
    for (const Problem& problem : chapter.problems) app.store().Write(problem.key, 1);
}

// Main's Continue, as its entry says and opens it.
class ContinueTest : public ::testing::Test {
protected:
    ContinueTest() {
        app_.DefineScreen("Main", {"ContinueEntry"});
        app_.DefineScreen("GAA", {});
    }
    void Work(const std::string& name, bool solve) {
        app_.OpenAlone(name);
        app_.Run(name, solve ? "ActionTrue" : "Action");
        app_.clock().AdvanceDays(0.01);
    }
    // The caption shown on Main, "" when the entry is hidden.
    std::string Shown() {
        app_.Open("Main");
        return app_.Object("ContinueEntry.Entry").visible() ? app_.Object("ContinueEntry.Caption").text() : "";
    }
    TestApp app_;
};

TEST_F(ContinueTest, OpensTheNextUnsolvedAfterTheLastWorkedOn) {
    EXPECT_EQ(Shown(), "Continue: Capture, problem 1");
    Work("AAC", true);
    EXPECT_EQ(Shown(), "Continue: Capture, problem 4");
    app_.store().Write("aad", 1);
    app_.store().Write("aae", 1);
    EXPECT_EQ(Shown(), "Continue: Capture, problem 6");
    // The last worked on counts, solved or not, and the chapter's end leads into the next.
    Work(LastOf('F'), false);
    EXPECT_EQ(Shown(), "Continue: Ladder, problem 1");
    app_.Run("ContinueEntry", "Continue");
    app_.Frame();
    EXPECT_EQ(app_.director().CurrentName(), "GAA");
}

// After a practice or library problem, Continue goes on in its set while the set has an unsolved
// one; once it has none, or after a problem of no set (its collection removed), on in the course.
TEST_F(ContinueTest, GoesOnInThePracticeSetWorkedOnLast) {
    const std::string practice = "sgf:00000000000000aa";
    const std::string removed = "sgf:00000000000000bb";
    FakeShelf shelf;
    shelf.next[practice] = {"sgf:00000000000000cc", "Practice · Capture", 2};
    app_.learning().shelf = &shelf;
    app_.DefineScreen("sgf:00000000000000cc", {});
    Work("AAC", true);
    VisitRecord(practice, &app_.learning()).Touch(true, true);
    EXPECT_EQ(Shown(), "Continue: Practice · Capture, problem 2");
    app_.Run("ContinueEntry", "Continue");
    app_.Frame();
    EXPECT_EQ(app_.director().CurrentName(), "sgf:00000000000000cc");

    shelf.next.clear();  // every problem of the set solved
    EXPECT_EQ(Shown(), "Continue: Capture, problem 4");
    app_.clock().AdvanceDays(0.01);
    VisitRecord(removed, &app_.learning()).Touch(false, false);
    EXPECT_EQ(Shown(), "Continue: Capture, problem 4");
}

TEST_F(ContinueTest, ComesRoundToTheStartAndGoesWhenAllIsSolved) {
    for (const Chapter& chapter : Chapters()) SolveAll(app_, chapter);
    app_.store().Write("aab", 0);
    Work(LastOf('R'), true);
    EXPECT_EQ(Shown(), "Continue: Capture, problem 2");
    app_.store().Write("aab", 1);
    EXPECT_EQ(Shown(), "");
}

// The end of a chapter on its menu and on its last problem.
TEST(ChapterEndTest, ShowsOnceTheChapterOrItsLastProblemIsSolved) {
    TestApp app;
    const Chapter& a = *FindChapter('A');
    const std::string done = ChapterEnd::ClassName(a, ChapterEnd::Where::Menu);
    const std::string offer = ChapterEnd::ClassName(a, ChapterEnd::Where::LastProblem);
    app.DefineScreen("menu", {done});
    app.DefineScreen("last", {offer});
    app.DefineScreen("Menu B", {});

    app.Open("menu");
    EXPECT_FALSE(app.Object(done + ".Moment").visible());
    app.Open("last");
    EXPECT_FALSE(app.Object(offer + ".Moment").visible());
    app.store().Write(a.problems.back().key, 1);
    app.Frame();
    EXPECT_TRUE(app.Object(offer + ".Moment").visible());
    EXPECT_EQ(app.Object(offer + ".NextCaption").text(), "Next chapter: B · Escape");

    app.Open("menu");
    EXPECT_FALSE(app.Object(done + ".Moment").visible());
    SolveAll(app, a);
    app.Frame();
    EXPECT_TRUE(app.Object(done + ".Moment").visible());
    EXPECT_EQ(app.Object(done + ".Caption").text(), "Chapter A finished: every problem solved");
    app.Run(done, "NextChapter");
    app.Frame();
    EXPECT_EQ(app.director().CurrentName(), "Menu B");

    // After the last chapter there is no next one.
    const std::string last = ChapterEnd::ClassName(Chapters().back(), ChapterEnd::Where::Menu);
    app.OpenAlone(last);
    EXPECT_FALSE(app.Object(last + ".Next").visible());
}

}  // namespace
}  // namespace seki::testing
