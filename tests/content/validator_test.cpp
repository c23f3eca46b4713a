#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tools/validate-problems/referee_checks.h"
#include "tools/validate-problems/validator.h"

namespace seki::validate {
namespace {

std::string Fixture(const std::string& path) {
    return std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/problems/" + path;
}

class Validator : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        gtp_ = GtpClient::Start(error).release();
        ASSERT_NE(gtp_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete gtp_;
        gtp_ = nullptr;
    }
    static std::vector<std::string> Lines(const std::string& fixture) {
        Referee referee(*gtp_);
        std::vector<std::string> lines;
        for (const auto& v : CheckFile(Fixture(fixture), referee)) lines.push_back(v.Line());
        return lines;
    }
    static GtpClient* gtp_;
};

GtpClient* Validator::gtp_ = nullptr;

TEST_F(Validator, PassesTheValidExamples) {
    for (const char* name : {"AAA", "HAA", "QAA", "TAA", "XAH"}) {
        const auto lines = Lines(std::string("valid/") + name + ".sgf");
        EXPECT_TRUE(lines.empty()) << name << ": " << (lines.empty() ? "" : lines[0]);
    }
}

struct Fault {
    const char* fixture;
    const char* line;  // one of the lines the validator must print
};

const Fault kFaults[] = {
    {"unreadable/AAI.sgf", "AAI: invariant 1: " },
    {"missing-gn/AAD.sgf", "AAD: invariant 1: "},
    {"wrong-name/AAG.sgf", "AAG: invariant 1: GN[AAH] names another problem than the file"},
    {"extra/ZZZ.sgf", "ZZZ: invariant 1: the file ZZZ.sgf has no catalogue row"},
    {"shared-point/AAF.sgf", "AAF: invariant 2: the point de holds two setup stones"},
    {"no-liberty/AAE.sgf", "AAE: invariant 2: the white string at aa has no liberty"},
    {"wrong-captures/AAB.sgf", "AAB: invariant 3: the answer captures 1 stone but the problem hides 2 (WS, WS2)"},
    {"illegal-answer/AAC.sgf", "AAC: invariant 3: Black may not play the answer aa (suicide)"},
    {"move-for-touch/IAB.sgf", "IAB: invariant 3: the problem needs 1 answer child ;C[RIGHT]TR[..], the file holds "
                               ";B[..]C[RIGHT]"},
    {"outside-view/AAH.sgf", "AAH: invariant 3: stones or marks outside the shown area: ii"},
    {"x-wrong-points/XAA.sgf", "XAA: invariant 4: the last point captures 0 stones but the problem hides 1 (WS)"},
    {"s-wrong-points/SAA.sgf",
     "SAA: invariant 4: the points aa, bb, cb are not the liberties of the marked stone (aa, bb)"},
    {"mismatched-count/OAA.sgf",
     "OAA: invariant 5: the marked strings have 2 (black) and 4 (white) liberties, the catalogue expects 2 and 2"},
    {"territory-mismatch/TAB.sgf", "TAB: invariant 5: Black's territory is 10 points"},
    {"second-answer/AAJ.sgf", "AAJ: invariant 6: other moves also capture white stones: B[ab]"},
    {"second-reading/GAA.sgf", "GAA: invariant 6: GNU Go: other moves also leave the marked white string without "
                               "defence (defend fails): B[ba]"},
    {"no-ko/JAA.sgf", "JAA: invariant 6: the answer B[ef] takes no ko: White may retake at once"},
    {"no-double-atari/FAA.sgf", "FAA: invariant 6: the answer B[dd] does not put two white strings in atari"},
    {"wrong-winner/PAA.sgf", "PAA: invariant 6: the touch targets cd, ce, cf are not the stones of the winner, "
                             "the black string (bd, be, bf)"},
    {"second-forbidden-point/QAB.sgf", "QAB: invariant 6: Black may not play at other points either: B[ii]"},
    {"second-atari/IAA.sgf", "IAA: invariant 6: the shown area holds 2 white strings in atari, not one (at aa, ee)"},
};

TEST_F(Validator, CatchesEachKindOfFault) {
    for (const Fault& fault : kFaults) {
        const auto lines = Lines(fault.fixture);
        bool found = false;
        for (const auto& line : lines) found = found || line.starts_with(fault.line);
        std::string all;
        for (const auto& line : lines) all += "\n  " + line;
        EXPECT_TRUE(found) << fault.fixture << " should report: " << fault.line << "\nreported:" << all;
    }
}

TEST_F(Validator, ReportsWhereOurRulesAndGnuGoDisagree) {
    const auto read = go::ReadProblemFile(Fixture("valid/AAA.sgf"));
    ASSERT_TRUE(read.problem);
    const Problem& row = *FindProblem("AAA");
    go::Board wrong(9);  // as if our rules had lost the white stone
    for (go::Point p : read.problem->black) wrong.Set(p, go::Colour::Black);
    const Subject subject{*read.problem, row, *GoalOf(row), wrong};
    Findings findings("AAA");
    Referee referee(*gtp_);
    CheckAgreement(subject, referee, findings);
    ASSERT_FALSE(findings.Items().empty());
    EXPECT_EQ(findings.Items()[0].Line(), "AAA: invariant 7: white stones in the setup: GNU Go has ee, our rules have none");
}

TEST_F(Validator, GtpClientReadsErrorsAndMultiLineResponses) {
    const auto unknown = gtp_->Send("no_such_command");
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->ok);
    EXPECT_EQ(unknown->text, "unknown command");
    ASSERT_TRUE(gtp_->Send("boardsize 9"));
    const auto board = gtp_->Send("showboard");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->ok);
    EXPECT_GT(std::count(board->text.begin(), board->text.end(), '\n'), 9);
    const auto after = gtp_->Send("name");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text, "GNU Go");
}

TEST(Goals, EveryCatalogueRowNamesAGoalTheValidatorKnows) {
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) EXPECT_TRUE(GoalOf(problem)) << problem.name << ": " << problem.goal;
    Problem unknown = *FindProblem("AAA");
    unknown.goal = "capture-all";
    EXPECT_FALSE(GoalOf(unknown));
}

TEST(ProblemFolder, ListsMissingAndExtraFiles) {
    const FolderListing valid = ListFolder(Fixture("valid"));
    EXPECT_EQ(valid.files.size(), 5u);
    std::size_t rows = 0;
    for (const auto& chapter : Chapters()) rows += chapter.problems.size();
    EXPECT_EQ(valid.missing.size(), rows - 5);
    EXPECT_TRUE(valid.extra.empty());
    EXPECT_EQ(valid.missing[0].Line(), "AAB: invariant 1: no file " + Fixture("valid") + "/AAB.sgf");
    const FolderListing extra = ListFolder(Fixture("extra"));
    ASSERT_EQ(extra.extra.size(), 1u);
    EXPECT_EQ(extra.extra[0].Line(), "ZZZ: invariant 1: the file ZZZ.sgf has no catalogue row");
}

TEST(Gtp, VerticesSkipTheLetterIAndCountRowsFromTheBottom) {
    EXPECT_EQ(GtpVertex(go::Point{0, 0}, 19), "A19");
    EXPECT_EQ(GtpVertex(go::Point{8, 8}, 9), "J1");
    EXPECT_EQ(GtpVertex(go::Point{7, 0}, 9), "H9");
    EXPECT_EQ(GtpVertex(go::Point{18, 18}, 19), "T1");
    for (int size : {9, 13, 19})
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                const auto back = ParseGtpVertex(GtpVertex(go::Point{x, y}, size), size);
                ASSERT_TRUE(back);
                EXPECT_EQ(*back, (go::Point{x, y}));
            }
    EXPECT_FALSE(ParseGtpVertex("I5", 19));
    EXPECT_FALSE(ParseGtpVertex("K10", 9));
    EXPECT_FALSE(ParseGtpVertex("A0", 9));
}

}  // namespace
}  // namespace seki::validate
