/*
 * Checks single-answer problem screens by comparing the ordered log of store writes and show/hide
 * calls with an expected list. Opening a screen applies the look that matches the stored value,
 * and the touch operations then write a new value and may change the look. Each Timeline() call is
 * expected to hold just what happened since the one before, so the place of those calls decides
 * which step is being checked.
 */
#include <gtest/gtest.h>

#include "tests/problems/problem_fixture.h"

namespace seki::testing {
namespace {

class SinglePointProblemTest : public ProblemTest {
protected:
    // The looks, toggled in their fixed order.
    std::vector<std::string> Unsolved(const std::vector<std::string>& hidden) {
        std::vector<std::string> lines = {Hide("Description"), Hide("Good"), Hide("Ok"), Hide("BS")};
        for (const auto& stone : hidden) lines.push_back(Show(stone));
        return lines;
    }
    // Description is hidden in both looks; in these tests it is the wrong answer, Action, that
    // shows it.
    std::vector<std::string> Solved(const std::vector<std::string>& hidden) {
        std::vector<std::string> lines = {Hide("Description"), Show("Good"), Show("Ok"), Show("BS")};
        for (const auto& stone : hidden) lines.push_back(Hide(stone));
        return lines;
    }
};

TEST_F(SinglePointProblemTest, WorkedExamplesRunInOrder) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> problems = {
        {"AAA", {"WS"}},
        {"AAB", {"WS", "WS2"}},
    };
    for (const auto& [name, hidden] : problems) {
        SCOPED_TRACE(name);
        Open(name);
        EXPECT_EQ(Timeline(), Lines({Texts(), Unsolved(hidden), {Hide("SoundEffect")}}));
        Run("Action");
        EXPECT_EQ(Timeline(), (std::vector<std::string>{Write(0), Show("Description")}));
        Run("ActionTrue");
        EXPECT_EQ(Timeline(), Lines({{Write(1)}, Solved(hidden), {Hide("SoundEffect")}}));
        Open(name);
        EXPECT_EQ(Timeline(), Lines({Texts(), Solved(hidden), {Hide("SoundEffect")}}));
        Run("Reset");
        EXPECT_EQ(Timeline(), Lines({{Write(0)}, Unsolved(hidden)}));
    }
}

// Action after ActionTrue stores 0 but redraws nothing except Description, so the screen and the
// store disagree until Open reads the 0 and applies the unsolved look.
TEST_F(SinglePointProblemTest, WrongTouchAfterSolvingKeepsTheSolvedLookUntilReopened) {
    Open("AAA");
    Run("ActionTrue");
    Run("Action");
    EXPECT_EQ(Stored("aaa"), 0);
    for (const char* field : {"Description", "Good", "Ok", "BS"}) EXPECT_TRUE(Shown(field)) << field;
    EXPECT_FALSE(Shown("WS"));
    Open("AAA");
    EXPECT_FALSE(Shown("Good"));
    EXPECT_FALSE(Shown("BS"));
    EXPECT_TRUE(Shown("WS"));
}

TEST_F(SinglePointProblemTest, StoredValueOtherThanZeroOrOneLeavesTheLayoutAlone) {
    for (const int value : {2, -1}) {
        SCOPED_TRACE(value);
        Set("aaa", value);
        // With Good hidden and Description visible, either look would betray itself: the solved
        // one shows Good, the unsolved one hides Description.
        app_.HideInLayout("AAA.Good");
        Open("AAA");
        EXPECT_EQ(Timeline(), Lines({Texts(), {Hide("SoundEffect")}}));
        EXPECT_FALSE(Shown("Good"));
        EXPECT_TRUE(Shown("Description"));
        Run("ActionTrue");
        EXPECT_EQ(Stored("aaa"), 1);
        Run("Action");
        EXPECT_EQ(Stored("aaa"), 0);
        // Drains the log so that the second value starts with an empty one.
        Timeline();
    }
}

TEST_F(SinglePointProblemTest, ProblemWithoutStonesSwitchesNone) {
    Open("IAA");
    Timeline();
    Run("ActionTrue");
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{Write(1), Hide("Description"), Show("Good"), Show("Ok"), Hide("SoundEffect")}));
    Run("Reset");
    EXPECT_EQ(Timeline(), (std::vector<std::string>{Write(0), Hide("Description"), Hide("Good"), Hide("Ok")}));
}

// Sound 0 hides SoundEffect, 1 shows it, and 2 or -1 adds no line at all.
TEST_F(SinglePointProblemTest, SoundRuleRunsAtStartAndAfterTheCorrectAnswerOnly) {
    struct Case {
        int sound;
        std::vector<std::string> rule;  // what the rule does to SoundEffect
    };
    for (const auto& [sound, rule] :
         std::vector<Case>{{0, {"hide AAA.SoundEffect"}}, {1, {"show AAA.SoundEffect"}}, {2, {}}, {-1, {}}}) {
        SCOPED_TRACE(sound);
        Set(kSoundKey, sound);
        Open("AAA");
        EXPECT_EQ(Timeline(), Lines({Texts(), Unsolved({"WS"}), rule}));
        Run("ActionTrue");
        EXPECT_EQ(Timeline(), Lines({{Write(1)}, Solved({"WS"}), rule}));
        Run("Action");
        Run("Reset");
        // Covers Action and Reset together: Action gives the first write and Description, Reset
        // the second write and the unsolved look, and neither touches SoundEffect.
        EXPECT_EQ(Timeline(), Lines({{Write(0), Show("Description"), Write(0)}, Unsolved({"WS"})}));
    }
}

}  // namespace
}  // namespace seki::testing
