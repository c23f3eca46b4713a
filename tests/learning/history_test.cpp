#include <gtest/gtest.h>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/learning/review_schedule.h"
#include "tests/support/test_app.h"

namespace seki::testing {
namespace {

// What one visit leaves in the history, whatever kind of problem it is.
class HistoryTest : public ::testing::Test {
protected:
    void Visit(const std::string& name) {
        problem_ = FindProblem(name);
        app_.OpenAlone(name);
    }
    void Wrong() { app_.Run(problem_->name, "Action"); }
    void Right() {
        switch (problem_->kind) {
            case ProblemKind::SinglePoint:
                return app_.Run(problem_->name, "ActionTrue");
            case ProblemKind::MultiPoint:
                for (const auto& operation : problem_->point_operations) app_.Run(problem_->name, operation);
                return;
            case ProblemKind::Counting:
                return Count(problem_->expected);
        }
    }
    void Count(const std::vector<float>& numbers) {
        const char* fields[] = {"Black", "White"};
        const char* operations[] = {"GetBlackInfo", "GetWhiteInfo"};
        for (std::size_t i = 0; i < problem_->expected.size(); ++i) {
            app_.Field(problem_->name + "." + fields[i]).Type(std::to_string(static_cast<int>(numbers[i])));
            app_.Run(problem_->name, operations[i]);
        }
        app_.Run(problem_->name, "Action");
    }
    const std::vector<Attempt>& Attempts() { return app_.history().Attempts(); }

    TestApp app_;
    const Problem* problem_ = nullptr;
};

TEST_F(HistoryTest, EachKindOfProblemRecordsItsAttempt) {
    const std::int64_t now = app_.clock().NowMs();
    for (const char* name : {"AAA", "SAA", "OAA"}) {
        SCOPED_TRACE(name);
        Visit(name);
        if (problem_->kind == ProblemKind::Counting) {
            Count({99, 99});
            Count({98, 98});
        } else {
            Wrong();
            Wrong();
        }
        Right();
        const Attempt expected{.id = static_cast<std::int64_t>(Attempts().size()),
                               .problem = problem_->key,
                               .started_ms = now,
                               .first_right = false,
                               .wrong_touches = 2,
                               .solved = true};
        EXPECT_EQ(Attempts().back(), expected);
    }
}

// A hint is kept with the attempt it helped, and a problem solved with one
// was not solved at the first try; a hint after the solve changes nothing.
TEST_F(HistoryTest, AHintIsRecordedWithItsAttempt) {
    for (const char* name : {"AAA", "XAA"}) {
        SCOPED_TRACE(name);
        Visit(name);
        Wrong();
        Wrong();
        app_.Run(name, "UseHint");
        app_.Run(name, "UseHint");
        Right();
        ASSERT_FALSE(Attempts().empty());
        EXPECT_TRUE(Attempts().back().hint);
        EXPECT_FALSE(Attempts().back().first_right);
        EXPECT_TRUE(Attempts().back().solved);
        const std::size_t saved = Attempts().size();
        app_.Run(name, "Reset");
        Right();
        app_.Run(name, "UseHint");
        EXPECT_FALSE(Attempts().back().hint) << "the attempt after Solve again";
        EXPECT_EQ(Attempts().size(), saved + 1);
    }
}

// A hint before the first touch: that touch's attempt carries it, and for
// review the answer it helped find is no right one.
TEST_F(HistoryTest, AHintBeforeTheFirstTouchMarksTheAttemptItHelps) {
    Visit("AAA");
    app_.Run("AAA", "UseHint");
    Right();
    ASSERT_EQ(Attempts().size(), 1u);
    EXPECT_TRUE(Attempts()[0].hint);
    EXPECT_EQ(app_.history().BoxOf("aaa")->box, 1);
}

TEST_F(HistoryTest, FirstTouchRightAndWhatComesAfterTheSolve) {
    Visit("SAA");
    app_.Run("SAA", problem_->point_operations[0]);  // one point found: right, not solved yet
    ASSERT_EQ(Attempts().size(), 1u);
    EXPECT_TRUE(Attempts()[0].first_right);
    EXPECT_FALSE(Attempts()[0].solved);
    Wrong();
    Right();
    Wrong();  // after the solve: no part of the attempt
    EXPECT_EQ(Attempts()[0].wrong_touches, 1);
    EXPECT_TRUE(Attempts()[0].solved);
}

TEST_F(HistoryTest, NoTouchNoAttemptAndSolveAgainStartsAnother) {
    Visit("AAA");
    EXPECT_TRUE(Attempts().empty());
    Right();
    app_.Run("AAA", "Reset");
    Wrong();
    ASSERT_EQ(Attempts().size(), 2u);
    EXPECT_TRUE(Attempts()[0].solved);
    EXPECT_FALSE(Attempts()[1].first_right);
    EXPECT_FALSE(Attempts()[1].solved);
    // The visit had seen the answer: its second attempt puts nothing in review.
    EXPECT_TRUE(app_.history().Boxes().empty());
}

// A miss today is due in a day, then after a right touch in three, and so on;
// a miss on the way starts again at one day, and the last box ends review.
TEST_F(HistoryTest, TheBoxesSpaceTheReviews) {
    const std::int64_t start = app_.clock().NowMs();
    Visit("AAA");
    Wrong();
    Right();
    EXPECT_EQ(app_.history().BoxOf("aaa"), (ReviewBox{"aaa", 1, start + kDayMs}));

    struct Step {
        double at_days;  // since the start
        bool right;
        std::optional<ReviewBox> then;
    };
    const std::vector<Step> steps = {
        {0.5, true, ReviewBox{"aaa", 1, start + kDayMs}},  // not due yet: nothing moves
        {1, true, ReviewBox{"aaa", 2, start + 4 * kDayMs}},    {4, true, ReviewBox{"aaa", 3, start + 11 * kDayMs}},
        {11, false, ReviewBox{"aaa", 1, start + 12 * kDayMs}}, {12, true, ReviewBox{"aaa", 2, start + 15 * kDayMs}},
        {15, true, ReviewBox{"aaa", 3, start + 22 * kDayMs}},  {22, true, ReviewBox{"aaa", 4, start + 43 * kDayMs}},
        {43, true, ReviewBox{"aaa", 5, start + 103 * kDayMs}}, {103, true, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at_days);
        app_.clock().Set(start + static_cast<std::int64_t>(step.at_days * kDayMs));
        Visit("AAA");
        step.right ? Right() : Wrong();
        EXPECT_EQ(app_.history().BoxOf("aaa"), step.then);
    }
}

}  // namespace
}  // namespace seki::testing
