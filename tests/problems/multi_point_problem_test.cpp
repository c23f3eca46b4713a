/*
 * Drives the problem screens that are solved by finding several points, each with its own
 * operation such as Action1True. The point that completes the set writes 1 and brings up the
 * solved look, while the plain Action is a wrong touch that writes 0 but forgets no point. The
 * stored value sets the look on opening, whereas the found points are tracked apart from it and
 * start out empty. Reset clears both.
 */
#include <gtest/gtest.h>

#include "tests/problems/problem_fixture.h"

namespace seki::testing {
namespace {

using MultiPointProblemTest = ProblemTest;

TEST_F(MultiPointProblemTest, LastPointFoundRunsTheCompletion) {
    Open("XAH");
    EXPECT_EQ(Timeline(), Lines({Texts(),
                                 {Hide("Description"), Hide("Good"), Hide("Ok"), Hide("BS"), Hide("BS1"), Show("WS"),
                                  Hide("SoundEffect")}}));
    // The second point is touched first, as the order is free. A point that does not complete the
    // set writes nothing.
    Run("Action2True");
    EXPECT_EQ(Timeline(), (std::vector<std::string>{Show("BS1"), Hide("SoundEffect")}));
    Run("Action1True");
    EXPECT_EQ(Timeline(), (std::vector<std::string>{Show("BS"), Write(1), Hide("Description"), Show("Good"), Show("Ok"),
                                                    Hide("WS"), Hide("SoundEffect")}));
}

TEST_F(MultiPointProblemTest, OnePointTouchedOverAndOverNeverSolves) {
    Open("SAA");
    // Different points are counted, not touches, so three touches of one point are still one point
    // found.
    for (int i = 0; i < 3; ++i) Run("ActionTrue");
    EXPECT_TRUE(Shown("BS"));
    EXPECT_FALSE(Shown("Good"));
    EXPECT_FALSE(store_.Contains("saa"));
}

TEST_F(MultiPointProblemTest, WrongTouchBetweenCorrectOnesTakesBackNoPoint) {
    Open("SAC");
    Run("ActionTrue");
    Run("Action");
    EXPECT_EQ(Stored("sac"), 0);
    EXPECT_TRUE(Shown("Description"));
    EXPECT_TRUE(Shown("BS"));
    Run("Action1True");
    Run("Action2True");
    // Three of the four points are found, and the 0 from the wrong touch still stands.
    EXPECT_EQ(Stored("sac"), 0);
    EXPECT_FALSE(Shown("Good"));
    Run("Action3True");
    EXPECT_EQ(Stored("sac"), 1);
    EXPECT_FALSE(Shown("Description"));
    EXPECT_TRUE(Shown("Good"));
}

TEST_F(MultiPointProblemTest, WrongTouchAfterCompletionThenAnyPointCompletesAgain) {
    Open("XAH");
    Run("Action1True");
    Run("Action2True");
    Run("Action");
    EXPECT_EQ(Stored("xah"), 0);
    for (const char* field : {"Description", "Good", "Ok"}) EXPECT_TRUE(Shown(field)) << field;
    Timeline();
    // Every point is still found after the wrong touch, so repeating any one of them completes the
    // set at once.
    Run("Action1True");
    EXPECT_EQ(Timeline(), (std::vector<std::string>{Show("BS"), Write(1), Hide("Description"), Show("Good"), Show("Ok"),
                                                    Hide("WS"), Hide("SoundEffect")}));
}

TEST_F(MultiPointProblemTest, SolvedOnOpeningYetNoPointCountsAsFound) {
    Set("xai", 1);
    Open("XAI");
    EXPECT_EQ(Timeline(), Lines({Texts(),
                                 {Hide("Description"), Show("Good"), Show("Ok"), Show("BS"), Show("BS1"), Show("BS2"),
                                  Hide("WS"), Hide("WS1"), Hide("SoundEffect")}}));
    Run("Action1True");
    Run("Action2True");
    // All stones were visible from the start, yet neither touch completes anything: two of three
    // points are found.
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{Show("BS"), Hide("SoundEffect"), Show("BS1"), Hide("SoundEffect")}));
    Run("Action");
    EXPECT_EQ(Stored("xai"), 0);
    EXPECT_TRUE(Shown("Good"));
    // The two points found before the wrong touch still count, so the third completes the set.
    Run("Action3True");
    EXPECT_EQ(Stored("xai"), 1);
}

TEST_F(MultiPointProblemTest, ResetHidesEveryPointAndForgetsThem) {
    Set("xae", 1);
    Open("XAE");
    Timeline();
    Run("Reset");
    EXPECT_EQ(Timeline(),
              (std::vector<std::string>{Write(0), Hide("Description"), Hide("Good"), Hide("Ok"), Hide("BS"),
                                        Hide("BS1"), Hide("BS2"), Hide("BS3"), Hide("BS4"), Hide("BS5"), Hide("BS6"),
                                        Hide("BS7"), Show("WS"), Show("WS1"), Show("WS2"), Show("WS3")}));
    for (int point = 1; point <= 7; ++point) Run("Action" + std::to_string(point) + "True");
    Run("Action8True");
    EXPECT_EQ(Stored("xae"), 1);
    Run("Reset");
    // Had the reset kept the eight found points, the first of these touches would have written 1.
    for (int point = 1; point <= 7; ++point) Run("Action" + std::to_string(point) + "True");
    EXPECT_EQ(Stored("xae"), 0);
    EXPECT_FALSE(Shown("Good"));
}

TEST_F(MultiPointProblemTest, StoredValueOtherThanZeroOrOneLeavesTheLayoutAlone) {
    Set("xah", 2);
    Set(kSoundKey, 1);
    Open("XAH");
    EXPECT_EQ(Timeline(), Lines({Texts(), {Show("SoundEffect")}}));
    Run("Action1True");
    // The first point writes nothing, so the odd value stays until the second one completes the
    // set.
    EXPECT_EQ(Stored("xah"), 2);
    Run("Action2True");
    EXPECT_EQ(Stored("xah"), 1);
}

}  // namespace
}  // namespace seki::testing
