/*
 * Exercises the problem validator from single files up to the whole course, with the GTP client
 * and goal table it rests on. Tests in the Validator fixture share one GNU Go process and read
 * files through a Referee made for the call. The folder, course, goal table and vertex tests start
 * no engine of their own. Most expectations are on printed lines, so a change of wording in a
 * check must be made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boards/problem_file_reading.h"
#include "tools/referee/goal_table.h"
#include "tools/validate-problems/course.h"
#include "tools/validate-problems/referee_checks.h"
#include "tools/validate-problems/reply_checks.h"
#include "tools/validate-problems/stone_check.h"
#include "tools/validate-problems/validator.h"

namespace seki::validate {
namespace {

// Turns a path below the problem fixtures into a full one. The folder tests compare this same text
// inside a message, so it must be the path handed to the validator.
std::string Fixture(const std::string& path) {
    return std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/problems/" + path;
}

class Validator : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // release() hands the client over to the raw static pointer, so from here on
        // TearDownTestSuite must delete it.
        gtp_ = GtpClient::Start(error).release();
        ASSERT_NE(gtp_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete gtp_;
        // Cleared after the delete so that the static pointer does not go on naming a destroyed
        // client.
        gtp_ = nullptr;
    }
    static std::vector<std::string> Lines(const std::string& fixture) {
        // A new Referee for each file; only the client, and so the GNU Go process, is shared.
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
        // The text is built only when the expectation fails, and names the first violation as a
        // hint.
        EXPECT_TRUE(lines.empty()) << name << ": " << (lines.empty() ? "" : lines[0]);
    }
    // A plain capture beside the ko is a decoy, not a second answer.
    const auto ko = Lines("ko-beside-capture/JAN.sgf");
    // ko[0] is evaluated only when the expectation fails, which means that ko holds at least one
    // line.
    EXPECT_TRUE(ko.empty()) << ko[0];
}

struct Fault {
    const char* fixture;
    const char* line;  // one of the lines the validator must print
};

// Each line is matched as a prefix. The two file-readable rows use this to leave the reader's
// reason open, and the territory row stops after Black's 10 points. In mismatched-count the marked
// strings have 2 and 4 liberties where the catalogue expects 2 and 2; in wrong-captures the answer
// takes 1 stone but the problem hides 2. The practice files sit in a folder named after their
// theme, because that folder tells the validator which goal to judge by.
const Fault kFaults[] = {
    {"unreadable/AAI.sgf", "AAI: file-readable: "},
    {"missing-gn/AAD.sgf", "AAD: file-readable: "},
    {"wrong-name/AAG.sgf", "AAG: name-matches-file: GN[AAH] names another problem than the file"},
    {"extra/ZZZ.sgf", "ZZZ: has-catalogue-row: the file ZZZ.sgf has no catalogue row"},
    // A practice problem has no row: its theme's folder gives the goal, and the question must be the theme's.
    {"practice-question/capture/capture-01.sgf",
     "capture-01: practice-question: the question is not the capture theme's"},
    {"shared-point/AAF.sgf", "AAF: setup-legal: the point de holds two setup stones"},
    {"no-liberty/AAE.sgf", "AAE: setup-legal: the white string at aa has no liberty"},
    {"wrong-captures/AAB.sgf",
     "AAB: captures-match-hidden: the answer captures 1 stone but the problem hides 2 (WS, WS2)"},
    {"illegal-answer/AAC.sgf", "AAC: answer-legal: Black may not play the answer aa (suicide)"},
    {"move-for-touch/IAB.sgf",
     "IAB: answer-form: the problem needs 1 answer child ;C[RIGHT]TR[..], the file holds "
     ";B[..]C[RIGHT]"},
    {"outside-view/AAH.sgf", "AAH: inside-shown-area: stones or marks outside the shown area: ii"},
    {"x-wrong-points/XAA.sgf",
     "XAA: captures-match-hidden: the last point captures 0 stones but the problem hides 1 (WS)"},
    {"s-wrong-points/SAA.sgf",
     "SAA: points-are-liberties: the points aa, bb, cb are not the liberties of the marked stone (aa, bb)"},
    {"mismatched-count/OAA.sgf",
     "OAA: counts-match-expected: the marked strings have 2 (black) and 4 (white) liberties, the catalogue expects 2 "
     "and 2"},
    {"territory-mismatch/TAB.sgf", "TAB: counts-match-expected: Black's territory is 10 points"},
    {"second-answer/AAJ.sgf", "AAJ: unique-answer: other moves also capture white stones: B[ab]"},
    {"second-reading/GAA.sgf",
     "GAA: unique-answer: GNU Go: other moves also leave the marked white string without "
     "defence (defend fails): B[ba]"},
    {"no-ko/JAA.sgf", "JAA: answer-reaches-goal: the answer B[ef] takes no ko: White may retake at once"},
    {"no-double-atari/FAA.sgf", "FAA: answer-reaches-goal: the answer B[dd] does not put two white strings in atari"},
    {"wrong-winner/PAA.sgf",
     "PAA: answer-reaches-goal: the touch targets cd, ce, cf are not the stones of the winner, "
     "the black string (bd, be, bf)"},
    {"second-forbidden-point/QAB.sgf", "QAB: unique-answer: Black may not play at other points either: B[ii]"},
    {"second-atari/IAA.sgf", "IAA: unique-answer: the shown area holds 2 white strings in atari, not one (at aa, ee)"},
    {"no-danger/BAA.sgf",
     "BAA: marks-match-goal: GNU Go: White to play cannot capture the marked black string: it is "
     "in no danger"},
    {"second-ko/JAA.sgf", "JAA: unique-answer: other moves also take a ko: B[di]"},
    {"capture-ko/capture/capture-01.sgf",
     "capture-01: capture-not-ko: the answer B[ea] takes a ko: White may take back at da after a threat"},
    {"cut-by-capture/cut/cut-01.sgf",
     "cut-01: cut-not-capture: the answer B[dh] captures the marked white string at di: a capture, with nothing left "
     "to "
     "cut"},
    {"reply-refutes/EAC.sgf",
     "EAC: one-reply-deeper: after B[db] and W[da], Black to play cannot cut the marked "
     "strings (disconnect fails)"},
    {"readings-disagree/HAE.sgf", "HAE: readings-agree: after B[dd] and W[ee], Black to play: attack 0, owl_attack 1"},
    {"race-loser/PAB.sgf",
     "PAB: race-winner-reads: the touched side, White, does not win with Black to play: "
     "defend on the black string at cb succeeds"},
    {"saves-without-capture/CAA.sgf",
     "CAA: only-capture-saves: GNU Go: moves that capture nothing save the marked "
     "black stones as well: B[ef]"},
};

TEST_F(Validator, CatchesEachKindOfFault) {
    for (const Fault& fault : kFaults) {
        const auto lines = Lines(fault.fixture);
        bool found = false;
        // starts_with, unlike the whole-line comparison used for the stone check below, accepts
        // any ending after the expected text.
        for (const auto& line : lines) found = found || line.starts_with(fault.line);
        // Collected for the failure message only; the verdict does not depend on it.
        std::string all;
        for (const auto& line : lines) all += "\n  " + line;
        EXPECT_TRUE(found) << fault.fixture << " should report: " << fault.line << "\nreported:" << all;
    }
}

// A stone away from the ladder is named, though a wrong try stands next to it; the ladder alone
// has none to name.
TEST_F(Validator, NamesTheStonesThatChangeNothing) {
    const struct {
        const char* fixture;
        std::vector<std::string> lines;
    } cases[] = {
        {"idle-stone/GAA.sgf",
         {"GAA: every-stone-matters: the black stone at hh changes no answer, refutation, line or choice"}},
        {"lines-valid/GAA.sgf", {}},
        // A practice file is judged by its theme's chapter, every stone of it.
        {"practice-idle-stone/ko/ko-01.sgf",
         {"ko-01: every-stone-matters: the white stone at gi changes no answer, refutation, line or choice"}},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the removals tried on one problem are not read through the
        // Referee of the next.
        Referee referee(*gtp_);
        std::vector<Violation> found;
        std::string error;
        // The return value says whether the check could run, not whether the stones are fine: idle
        // stones arrive in found, and a failure to read leaves its reason in error. Without this
        // assertion a check that never ran could pass for the sound ladder, which expects an empty
        // list.
        ASSERT_TRUE(CheckEveryStoneMatters(Fixture(c.fixture), true, referee, *gtp_, found, error)) << error;
        std::vector<std::string> lines;
        for (const auto& v : found) lines.push_back(v.Line());
        // Equality rather than membership: naming one stone too many fails as surely as missing
        // the idle one.
        EXPECT_EQ(lines, c.lines) << c.fixture;
    }
}

TEST_F(Validator, ReportsWhereOurRulesAndGnuGoDisagree) {
    const auto read = boards::ReadProblemFile(Fixture("valid/AAA.sgf"));
    ASSERT_TRUE(read.problem);
    // Dereferenced without a test, so AAA must stay in the catalogue.
    const Problem& row = *FindProblem("AAA");
    go::Board wrong(9);  // as if our rules had lost the white stone
    // Only the black stones are copied. The file still holds White's stone at ee, so GNU Go's
    // board and this one differ at exactly that point.
    for (go::Point p : read.problem->black) wrong.Set(p, go::Colour::Black);
    const Subject subject{*read.problem, row, wrong};
    Findings findings("AAA");
    Referee referee(*gtp_);
    CheckAgreement(subject, referee, findings);
    // Stops the test before Items()[0] would read from an empty list.
    ASSERT_FALSE(findings.Items().empty());
    EXPECT_EQ(findings.Items()[0].Line(),
              "AAA: referee-agrees: white stones in the setup: GNU Go has ee, our rules have none");
}

TEST_F(Validator, GtpClientReadsErrorsAndMultiLineResponses) {
    const auto unknown = gtp_->Send("no_such_command");
    // A refused command is still an answer: the optional is filled and ok is false. An empty
    // optional would mean that no response came at all. The text comes without GTP's leading mark.
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->ok);
    EXPECT_EQ(unknown->text, "unknown command");
    ASSERT_TRUE(gtp_->Send("boardsize 9"));
    const auto board = gtp_->Send("showboard");
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->ok);
    // Nine rows and the lines of column letters need more than nine line breaks, so a client that
    // stopped at the first line would fail here.
    EXPECT_GT(std::count(board->text.begin(), board->text.end(), '\n'), 9);
    // Shows that the long response was read to its end. Lines left in the pipe would come back as
    // the answer to this command.
    const auto after = gtp_->Send("name");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text, "GNU Go");
}

// A new goal is one row: every goal of the catalogue's table has its row, and the rows that read
// strings with GNU Go name a command for White's saving move and one for Black's winning move.
TEST(GoalTable, HoldsOneRowPerGoal) {
    for (const GoalName& name : kGoalNames) {
        const GoalRow& row = RowOf(name.goal);
        EXPECT_EQ(row.goal, name.goal) << name.name;
        // Name to goal and goal to name must agree, so two goals cannot share one name.
        EXPECT_EQ(GoalNamed(name.name), name.goal);
        EXPECT_EQ(NameOf(name.goal), name.name);
        // The remaining expectations concern only goals decided by GNU Go's reading; rows decided
        // otherwise need no commands.
        if (row.decider != Decider::Reading) continue;
        // A side is in use when its white command is named. At least one side must be, and each
        // one in use must name its black command too; "not used, or named" lets an unused side
        // pass.
        const bool on_black = !row.on_black.white.empty(), on_white = !row.on_white.white.empty();
        EXPECT_TRUE(on_black || on_white) << name.name;
        EXPECT_TRUE(!on_black || !row.on_black.black.empty()) << name.name;
        EXPECT_TRUE(!on_white || !row.on_white.black.empty()) << name.name;
        EXPECT_TRUE(row.lines) << name.name;
    }
    // An unknown name gives an empty result, not some default goal.
    EXPECT_FALSE(GoalNamed("capture-all"));
}

TEST(ProblemFolder, ListsMissingAndExtraFiles) {
    const FolderListing valid = ListFolder(Fixture("valid"));
    EXPECT_EQ(valid.files.size(), 5u);
    std::size_t rows = 0;
    for (const auto& chapter : Chapters()) rows += chapter.problems.size();
    // Every catalogue row without a file is reported. The five files present are those of the
    // valid examples, so the figure follows the catalogue as it grows while this folder stays at
    // five.
    EXPECT_EQ(valid.missing.size(), rows - 5);
    EXPECT_TRUE(valid.extra.empty());
    // AAA has its file, so AAB is the first row to be missed.
    EXPECT_EQ(valid.missing[0].Line(), "AAB: row-has-file: no file " + Fixture("valid") + "/AAB.sgf");
    const FolderListing extra = ListFolder(Fixture("extra"));
    ASSERT_EQ(extra.extra.size(), 1u);
    EXPECT_EQ(extra.extra[0].Line(), "ZZZ: has-catalogue-row: the file ZZZ.sgf has no catalogue row");
}

TEST(ProblemFolder, FindsAShapeTurnedAndWithColoursSwapped) {
    // MAA is LAA with the colours swapped; RAA is HAA around the answer, with one more stone
    // four lines from it (and near the marked stone); the valid examples are all different.
    const auto paths = [](const std::string& folder) {
        const FolderListing listing = ListFolder(Fixture(folder));
        return listing.files;
    };
    const auto repeats = CheckNoShapeTwice(paths("shape-twice"));
    // Two pairs give two lines: a pair is reported once, not from both of its sides.
    ASSERT_EQ(repeats.size(), 2u);
    EXPECT_EQ(repeats[0].Line(),
              "MAA: no-shape-twice: the stones within three lines of the answer repeat LAA's "
              "(turned, mirrored or with colours swapped)");
    EXPECT_EQ(repeats[1].Line(),
              "RAA: no-shape-twice: the stones within three lines of the answer repeat HAA's "
              "(turned, mirrored or with colours swapped)");
    // Guards against a comparison so loose that different shapes count as the same.
    EXPECT_TRUE(CheckNoShapeTwice(paths("valid")).empty());
}

TEST(ProblemFolder, WantsEachChapterEasiestFirstAndMostlyAChoice) {
    // BAA makes the pupil choose between three points; BAB after it offers only its liberty; HAB
    // asks as much as HAA but proves its answer in fewer moves, so it comes too late; in NAA the
    // shown area leaves one point open, so there is nothing to choose.
    const auto lines = CheckCourseOrder(ListFolder(Fixture("course-order")).files);
    // The order of the lines is fixed too: first NAA's own, then those of chapters B, H and N in
    // turn.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].Line(), "NAA: pupil-chooses: only 1 point of the shown area is open to Black: no choice");
    // BAA offers 3 points and BAB 1, so the count falls where it should hold or rise. The same two
    // problems give chapter B its next line: only 1 of 2 offers a choice, which is not most of
    // them.
    EXPECT_EQ(lines[1].Line(), "BAB: easiest-first: offers 1 plausible point, fewer than BAA before it (3)");
    EXPECT_EQ(lines[2].Line(), "B: pupil-chooses: only 1 of 2 problems offer two or more plausible points");
    // The points to weigh are equal here, so the proving lines decide: HAB's 1 move comes after
    // HAA's 5.
    EXPECT_EQ(lines[3].Line(),
              "HAB: easiest-first: its proving line of 1 move is shorter than HAA's before it (5 moves)");
    // A chapter with a single problem is judged as well, here with 0 of 1.
    EXPECT_EQ(lines[4].Line(), "N: pupil-chooses: only 0 of 1 problems offer two or more plausible points");
}

TEST(Gtp, VerticesSkipTheLetterIAndCountRowsFromTheBottom) {
    // Our y counts down from the top, GTP's rows up from the bottom: on 19 lines y 0 becomes row
    // 19, and on 9 lines y 8 becomes row 1.
    EXPECT_EQ(GtpVertex(go::Point{0, 0}, 19), "A19");
    // Without the skipped I, x 8 would be the ninth letter; with it the column is J, and on 19
    // lines x 18 ends at T.
    EXPECT_EQ(GtpVertex(go::Point{8, 8}, 9), "J1");
    EXPECT_EQ(GtpVertex(go::Point{7, 0}, 9), "H9");
    EXPECT_EQ(GtpVertex(go::Point{18, 18}, 19), "T1");
    for (int size : {9, 13, 19})
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                // Every point of each size goes to text and back, so an error in one direction
                // alone cannot stay hidden.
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
