/*
 * Checks the proving lines and wrong lines stored in problem files, from the files on disk to the
 * printed violation. The fixture starts one GNU Go client for the suite; its helper runs CheckFile
 * with a new Referee and returns the violations as text. One test wants that list empty for sound
 * files, the other wants a given line among those reported for each broken file. A new kind of
 * broken line needs only a fixture file and a row in the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tools/validate-problems/validator.h"

// The lines of a problem file: proven lines pass, and each kind of broken line is named.
namespace seki::validate {
namespace {

class LineChecks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The start may fail and give null, with the reason in error. The helper below
        // dereferences the client, so the suite cannot work without it.
        gtp_ = GtpClient::Start(error);
        ASSERT_NE(gtp_, nullptr) << error;
    }
    static void TearDownTestSuite() { gtp_.reset(); }
    static std::vector<std::string> Violations(const std::string& fixture) {
        // The Referee lives for one file only, while the GNU Go client beneath it stays open for
        // the next.
        Referee referee(*gtp_);
        std::vector<std::string> lines;
        for (const auto& v : CheckFile(std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/problems/" + fixture, referee))
            lines.push_back(v.Line());
        return lines;
    }
    static std::unique_ptr<GtpClient> gtp_;
};

std::unique_ptr<GtpClient> LineChecks::gtp_;

// A ladder played to the edge, a killing line, a double atari and its capture, with their
// refutations, as make-lines writes them.
TEST_F(LineChecks, PassTheLinesTheToolWrites) {
    for (const char* name : {"GAA", "MAA", "FAA"}) {
        const auto lines = Violations(std::string("lines-valid/") + name + ".sgf");
        // Only the first violation is printed, and the empty case is handled before lines[0] is
        // read.
        EXPECT_TRUE(lines.empty()) << name << ": " << (lines.empty() ? "" : lines[0]);
    }
}

struct Fault {
    const char* fixture;
    const char* line;
};

// Each row names a file and one complete line, numbers and quotes included. The folder names the
// fault and the file keeps its problem's name, since the validator looks the problem up by it;
// that is why GAA.sgf recurs. ladder-cut-short has two rows because its 5-move line breaks two
// rules: it holds only 2 White moves, and it stops before the goal is plain. In caption-untrue the
// caption says five liberties while White's string ends with 4.
const Fault kFaults[] = {
    {"line-not-refuting/GAA.sgf",
     "GAA: wrong-line-refutes: the wrong line B[cb]: after White's reply W[aa] Black can still reach the goal"},
    {"line-not-reached/GAA.sgf",
     "GAA: right-line-reaches-goal: the proving line ;B[ed];W[de];B[aa] ends with the goal not reached"},
    {"line-illegal/GAA.sgf", "GAA: line-legal: the proving line ;B[ed];W[fe];B[de]: move 2 is not legal"},
    {"line-caption/GAA.sgf",
     "GAA: line-caption: the wrong line B[cb]: the reason \"white extends\" is not one sentence ending in a full stop"},
    {"line-proof-caption/GAA.sgf",
     "GAA: line-caption: the proving line: the caption at its end, \"\", is not one sentence ending in a full stop"},
    {"line-at-answer/GAA.sgf",
     "GAA: wrong-line-point: the wrong line B[ed] starts at the answer, outside the shown area or where Black may not "
     "play"},
    {"line-ends-with-black/GAA.sgf",
     "GAA: wrong-line-fails: the wrong line B[cb] ends with Black's move, not White's reply"},
    {"line-in-touch-chapter/QAA.sgf",
     "QAA: lines-in-chapter: this problem's chapter keeps its own feedback: no WRONG children, no proving line"},
    // What a line shows: the deeper reading after a refutation, the caption against the board
    // the line ends on, a ladder played out, a race counted, and refutations at all.
    {"deeper-capture/HAM.sgf",
     "HAM: wrong-line-deep: the wrong line B[do]: after White's reply W[cp] Black still reaches the goal with B[cn]"},
    {"caption-untrue/GAA.sgf",
     "GAA: caption-tells-line: the wrong line B[cb] (\"White extends and has five liberties.\"): the caption gives 5 "
     "liberties, White's string ends the line with 4"},
    {"caption-hides-capture/RAM.sgf",
     "RAM: caption-tells-line: the wrong line B[bb] (\"White runs out and has five liberties.\"): White's moves "
     "capture black stones, the caption does not say so"},
    {"ladder-straight/GAC.sgf",
     "GAC: ladder-zigzags: the question says \"ladder\", White's stones of the proving line run straight more often "
     "than they turn: a chase, not a ladder"},
    {"ladder-cut-short/GAA.sgf",
     "GAA: ladder-zigzags: the question says \"ladder\", the proving line has 2 White moves: no ladder to see"},
    {"ladder-cut-short/GAA.sgf",
     "GAA: right-line-plain: the proving line (5 moves) stops before the goal is plain on the board"},
    {"ladder-short-of-breaker/GAA.sgf",
     "GAA: ladder-meets-breaker: the wrong atari B[de] ends with White's string at 2 liberties, short of its other "
     "stones"},
    {"race-open/PAA.sgf",
     "PAA: race-closed: the white string's liberties W[dd] open onto the board: counting does not decide the race"},
    {"no-wrong-lines/AAG.sgf",
     "AAG: lines-near-fight: no wrong line, though 13 points within two lines of the answer are open to Black"},
};

TEST_F(LineChecks, NameEachBrokenLine) {
    for (const Fault& fault : kFaults) {
        const auto lines = Violations(fault.fixture);
        // Membership, not equality: one fault can break several rules, and each row asks for a
        // single line of the list. The whole list is printed on failure, which shows whether the
        // line is absent or only worded differently.
        EXPECT_NE(std::find(lines.begin(), lines.end(), fault.line), lines.end())
            << fault.fixture << " should report: " << fault.line << "\nreported:" << ::testing::PrintToString(lines);
    }
}

}  // namespace
}  // namespace seki::validate
