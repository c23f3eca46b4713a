#include <gtest/gtest.h>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/screen_names.h"
#include "Assets/Script/learning/review_schedule.h"
#include "Assets/Script/learning/visit_record.h"
#include "tests/support/fake_shelf.h"
#include "tests/support/test_app.h"

namespace seki::testing {
namespace {

// A run through the due problems from Main, as the screens chain it: each
// problem's Next goes to "Review", which opens the next one or the summary.
class ReviewRunTest : public ::testing::Test {
protected:
    ReviewRunTest() {
        app_.DefineScreen("Main", {"ReviewEntry"});
        app_.DefineScreen(kReviewScreen, {"ReviewSummary"});
        app_.HideInLayout("ReviewSummary.Done");
        for (const char* name : {"AAA", "AAB", "BAA", "CAA"})
            app_.DefineScreen(ReviewScreenName(*FindProblem(name)), {name});
    }
    void Miss(const std::string& name) {
        app_.OpenAlone(name);
        app_.Run(name, "Action");
        app_.clock().AdvanceDays(0.1);
    }
    std::string Entry() {
        app_.Open("Main");
        return app_.Object("ReviewEntry.Entry").visible() ? app_.Object("ReviewEntry.Caption").text() : "";
    }
    // Opens the next screen of the run; its name.
    std::string Next() {
        app_.Frame();
        if (app_.director().CurrentName() == kReviewScreen) app_.Frame();
        return app_.director().CurrentName();
    }
    TestApp app_;
};

TEST_F(ReviewRunTest, RunsThroughTheDueOnesLongestDueFirstAndSumsUp) {
    EXPECT_EQ(Entry(), "");
    Miss("BAA");
    Miss("AAB");
    Miss("CAA");
    EXPECT_EQ(Entry(), "");  // due tomorrow
    app_.clock().AdvanceDays(0.85);
    EXPECT_EQ(Entry(), "Review: 2 due");  // CAA is not due yet

    app_.Run("ReviewEntry", "Review");
    EXPECT_EQ(Next(), "Review BAA");
    app_.Run("BAA", "ActionTrue");
    app_.director().LoadScene(kReviewScreen);  // the problem screen's Next
    EXPECT_EQ(Next(), "Review AAB");
    app_.Run("AAB", "Action");
    app_.Run("AAB", "ActionTrue");
    app_.director().LoadScene(kReviewScreen);
    EXPECT_EQ(Next(), kReviewScreen);
    EXPECT_TRUE(app_.Object("ReviewSummary.Done").visible());
    EXPECT_EQ(app_.Object("ReviewSummary.Summary").text(), "Review done: 1 of 2 right at the first touch");

    // BAA moved on to three days, AAB started again at one, CAA is due later today.
    EXPECT_EQ(app_.history().BoxOf("baa")->box, 2);
    EXPECT_EQ(app_.history().BoxOf("aab")->box, 1);
    EXPECT_EQ(Entry(), "");
    app_.clock().AdvanceDays(0.3);
    EXPECT_EQ(Entry(), "Review: 1 due");
}

// Library and practice problems come back as the course's do, after the course's due at the same
// time; one whose collection was removed is neither counted nor opened, and keeps its box.
TEST_F(ReviewRunTest, LibraryProblemsComeBackInTheRunAndARemovedOneIsLeftOut) {
    const std::string practice = "sgf:00000000000000aa";
    const std::string removed = "sgf:00000000000000bb";
    FakeShelf shelf;
    shelf.held = {practice};
    app_.learning().shelf = &shelf;
    app_.DefineScreen(LibraryReviewScreenName(practice), {});
    for (const std::string& id : {practice, removed}) VisitRecord(id, &app_.learning()).Touch(false, false);
    Miss("AAA");
    app_.clock().AdvanceDays(1);
    EXPECT_EQ(Entry(), "Review: 2 due");

    app_.Run("ReviewEntry", "Review");
    EXPECT_EQ(Next(), "Review AAA");
    app_.director().LoadScene(kReviewScreen);
    EXPECT_EQ(Next(), LibraryReviewScreenName(practice));
    VisitRecord(practice, &app_.learning()).Touch(true, true);  // the library screen's solve
    app_.director().LoadScene(kReviewScreen);
    EXPECT_EQ(Next(), kReviewScreen);
    EXPECT_EQ(app_.Object("ReviewSummary.Summary").text(), "Review done: 1 of 2 right at the first touch");
    EXPECT_EQ(app_.history().BoxOf(practice)->box, 2);
    EXPECT_EQ(app_.history().BoxOf(removed)->box, 1);
}

TEST_F(ReviewRunTest, TurnedOffTheEntryGoesAtOnce) {
    Miss("AAA");
    app_.clock().AdvanceDays(2);
    app_.DefineScreen("Main", {"ReviewEntry", "ReviewSetting"});
    EXPECT_EQ(Entry(), "Review: 1 due");
    EXPECT_TRUE(app_.Object("ReviewSetting.Review").visible());
    app_.Run("ReviewSetting", "ReviewOff");
    app_.Frame();
    EXPECT_FALSE(app_.Object("ReviewEntry.Entry").visible());
    EXPECT_EQ(app_.user_settings().Read("review"), "off");
    EXPECT_EQ(Entry(), "");
    app_.Run("ReviewSetting", "ReviewOn");
    app_.Frame();
    EXPECT_TRUE(app_.Object("ReviewEntry.Entry").visible());
}

TEST_F(ReviewRunTest, OpenedWithNothingDueSaysSo) {
    app_.Open(kReviewScreen);
    app_.Frame();
    EXPECT_EQ(app_.director().CurrentName(), kReviewScreen);
    EXPECT_EQ(app_.Object("ReviewSummary.Summary").text(), "Nothing is due for review");
}

}  // namespace
}  // namespace seki::testing
