/*
 * Plays the counting problems through their screens: entries are typed and parsed, the check runs,
 * and the shows, hides and preference writes are compared as one ordered timeline. Timeline()
 * empties what it returns, so a bare call throws away the setup's events and the next call sees
 * just the step under test. The expected lines are built from the name of the problem opened last,
 * so Open comes before them. A check works from the numbers the parses left behind, which is why
 * Enter always follows typing with a parse.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/problems/problem_fixture.h"

namespace seki::testing {
namespace {

class CountingProblemTest : public ProblemTest {
protected:
    // Types into an entry and runs its parse, as the end of editing would.
    void Enter(const std::string& field, const std::string& text) {
        Type(field, text);
        // Any name but "Black" runs the White parse, so pass no other field here.
        Run(field == "Black" ? "GetBlackInfo" : "GetWhiteInfo");
    }
    // Order counts: the result is stored before the first object changes.
    std::vector<std::string> Right() const {
        return {Write(1), Hide("Description"), Show("Good"), Show("Ok"), Hide("SoundEffect")};
    }
    // Good and Ok are missing because a wrong check leaves them as they were.
    std::vector<std::string> Wrong() const { return {Write(0), Show("Description"), Hide("SoundEffect")}; }
};

TEST_F(CountingProblemTest, OpeningShowsTheStoredLookWithoutStones) {
    Open("OAA");
    EXPECT_EQ(Timeline(), Lines({Texts(), {Hide("Description"), Hide("Good"), Hide("Ok"), Hide("SoundEffect")}}));
    // Set bypasses the timeline, so no write line appears below; it must precede Open, which reads
    // the value.
    Set("oaa", 1);
    Open("OAA");
    EXPECT_EQ(Timeline(), Lines({Texts(), {Hide("Description"), Show("Good"), Show("Ok"), Hide("SoundEffect")}}));
    EXPECT_EQ(app_.Field("OAA.Black").Text(), "");
    // With 2 stored, opening neither shows nor hides Description, Good or Ok.
    Set("oaa", 2);
    Open("OAA");
    EXPECT_EQ(Timeline(), Lines({Texts(), {Hide("SoundEffect")}}));
}

TEST_F(CountingProblemTest, CheckComparesBothNumbers) {
    struct Case {
        std::string black;
        std::optional<std::string> white;  // none: White never parsed
        bool right;
    };
    // Numbers are compared as floats. Just above 2 they lie about 2.4e-7 apart, so 2.0000001
    // rounds down to 2 while 2.0000003 rounds up to the next one. "nan" parses without an error
    // but equals nothing.
    const std::vector<Case> cases = {
        {"2", "2", true},          {" 2.0 ", "+2", true},      {"2e0", "02", true},
        {"2", "3", false},         {"2", std::nullopt, false}, {"2.0000001", "2", true},  // the nearest float is 2
        {"2.0000003", "2", false}, {"nan", "2", false},
    };
    for (const auto& [black, white, right] : cases) {
        SCOPED_TRACE(black + " / " + white.value_or("(none)"));
        Open("OAA");
        Enter("Black", black);
        // Without this parse White stays at zero, so "2" with none is judged 2 and 0, which is
        // wrong.
        if (white) Enter("White", *white);
        Timeline();
        Run("Action");
        EXPECT_EQ(Timeline(), right ? Right() : Wrong());
        EXPECT_TRUE(app_.log().Errors().empty());
    }
}

TEST_F(CountingProblemTest, WrongAfterRightLeavesTheSolvedLookBesideTheMessage) {
    Open("OAA");
    Enter("Black", "2");
    Enter("White", "2");
    Run("Action");
    Enter("White", "3");
    Run("Action");
    EXPECT_EQ(Stored("oaa"), 0);
    for (const char* field : {"Description", "Good", "Ok"}) EXPECT_TRUE(Shown(field)) << field;
}

TEST_F(CountingProblemTest, TextThatIsNoNumberKeepsTheNumberAndLogsOneError) {
    Open("OAA");
    Enter("Black", "2");
    Enter("White", "2");
    Timeline();
    // The error log is never emptied in the loop, so the expected size grows by one per text.
    std::size_t errors = 0;
    for (const char* text : {"two", "", "  ", "2x", "1e39"}) {
        SCOPED_TRACE(text);
        Enter("Black", text);
        EXPECT_TRUE(Timeline().empty());
        ASSERT_EQ(app_.log().Errors().size(), ++errors);
        EXPECT_NE(app_.log().Errors().back().find("OAA"), std::string::npos);
    }
    // No check has run, and parsing alone writes nothing to the store.
    EXPECT_FALSE(store_.Contains("oaa"));
}

// A check is judged only from numbers the boxes show: the number read before
// does not stand in for letters typed over it, nor for an emptied box.
TEST_F(CountingProblemTest, ACheckWhileABoxHoldsNoNumberJudgesNothingAndShowsTheHint) {
    for (const char* text : {"two", ""}) {
        SCOPED_TRACE(text);
        Open("OAA");
        Enter("Black", "2");
        Enter("White", "2");
        Run("Action");
        EXPECT_EQ(Stored("oaa"), 1);
        Enter("Black", text);
        Timeline();

        Run("Action");
        EXPECT_EQ(Timeline(), std::vector<std::string>{Show("Hint")}) << "nothing written, no message";
        EXPECT_EQ(Stored("oaa"), 1);
        Run("Action");
        EXPECT_EQ(Timeline(), std::vector<std::string>{Show("Hint")});

        // The hint goes away at the parse that fills the last bad box, not at the next check.
        Enter("Black", "3");
        EXPECT_EQ(Timeline(), std::vector<std::string>{Hide("Hint")}) << "every box holds a number again";
        Run("Action");
        EXPECT_EQ(Timeline(), Wrong());
    }
    Open("TAF");
    Enter("Black", "eight");
    Timeline();
    Run("Action");
    EXPECT_EQ(Timeline(), std::vector<std::string>{Show("Hint")});
    EXPECT_FALSE(store_.Contains("taf"));
}

// A box never parsed differs from one parsed while empty: the first is judged as 0, the second
// blocks the check.
TEST_F(CountingProblemTest, AnEntryNeverParsedCountsAsZero) {
    Open("OAA");
    Enter("White", "2");
    Timeline();
    Run("Action");
    EXPECT_EQ(Timeline(), Wrong()) << "judged, without the hint";
}

TEST_F(CountingProblemTest, ResetKeepsTheNumbersSoTheSameCheckIsRightAgain) {
    Open("OAA");
    Enter("Black", "2");
    Enter("White", "2");
    Run("Action");
    Timeline();
    Run("Reset");
    // The write of 0 comes first, and the entries are not among the objects touched.
    EXPECT_EQ(Timeline(), (std::vector<std::string>{Write(0), Hide("Description"), Hide("Good"), Hide("Ok")}));
    EXPECT_EQ(app_.Field("OAA.Black").Text(), "2");
    Run("Action");
    EXPECT_EQ(Timeline(), Right());
}

// NaN and infinity are numbers to the parser, so they are judged wrong and store 0 instead of
// logging an error.
TEST_F(CountingProblemTest, OneNumberProblem) {
    struct Case {
        std::string typed;
        bool right;
    };
    for (const auto& [typed, right] :
         std::vector<Case>{{"8", true}, {"8.0", true}, {"9", false}, {"NaN", false}, {"inf", false}}) {
        SCOPED_TRACE(typed);
        Open("TAF");
        Enter("Black", typed);
        Run("Action");
        EXPECT_EQ(Stored("taf"), right ? 1 : 0);
    }
    EXPECT_TRUE(app_.log().Errors().empty());
}

TEST_F(CountingProblemTest, ProblemsWithTheSameNumbersAreSolvedApart) {
    Open("OAA");
    Enter("Black", "2");
    Enter("White", "2");
    Run("Action");
    EXPECT_EQ(Stored("oaa"), 1);
    EXPECT_FALSE(store_.Contains("oae"));
    Open("OAE");
    EXPECT_FALSE(Shown("Good"));
}

TEST_F(CountingProblemTest, ReadsTheChosenLanguagesFormat) {
    app_.UseNumberFormat({.decimal_separator = ",", .group_separator = "."});
    Open("OAA");
    Enter("Black", "2,0");
    Enter("White", " 2 ");
    Run("Action");
    EXPECT_EQ(Stored("oaa"), 1);
    // The dot is dropped and the digits join, so 20 is compared with 2 and the stored 1 becomes 0.
    Enter("Black", "2.0");  // a group separator in German: twenty
    Run("Action");
    EXPECT_EQ(Stored("oaa"), 0);
}

}  // namespace
}  // namespace seki::testing
