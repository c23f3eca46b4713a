/*
 * Runs the lesson checks over fixture boards and compares the lines they print. Board faults go
 * through the LessonChecks fixture, which shares one GNU Go client between calls and turns each
 * violation into its printed line. The table and folder test needs no engine: it parses a small
 * table from a string, then hands that table to the folder check, so the rows it accepts and
 * rejects shape what the folder check reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tools/validate-lessons/lesson_checks.h"

// The lessons' boards: each kind of broken line is named, and the folder must hold a lesson for
// every chapter. The fixtures are the bundled boards with one fault each.
namespace seki::lessons {
namespace {

class LessonChecks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // One client serves the whole suite. Violations dereferences it, so a failed start must
        // stop here with its reason.
        gtp_ = validate::GtpClient::Start(error);
        ASSERT_NE(gtp_, nullptr) << error;
    }
    static void TearDownTestSuite() { gtp_.reset(); }
    static std::vector<std::string> Violations(const std::string& fixture, const BoardRow& row) {
        // Each call gets its own Referee on the shared client, so no Referee outlives the board it
        // judged.
        validate::Referee referee(*gtp_);
        std::vector<std::string> lines;
        for (const auto& v :
             CheckLessonBoard(std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/lessons/" + fixture, row, referee))
            lines.push_back(v.Line());
        return lines;
    }
    static std::unique_ptr<validate::GtpClient> gtp_;
};

std::unique_ptr<validate::GtpClient> LessonChecks::gtp_;

struct Fault {
    const char* fixture;
    BoardRow row;
    const char* line;
};

const Fault kFaults[] = {
    // A white stone on the ladder's path: White escapes, so "captured" is not what the line shows.
    {"G1-broken-ladder.sgf",
     {"G1", "captured"},
     "G1: lesson-outcome: after Black's move 3 (fd) White has a reply that changes the outcome"},
    {"A1-no-caption.sgf",
     {"A1", "captured"},
     "A1: lesson-caption: the line's last move says nothing: it ends with C[why]"},
    {"A1-occupied.sgf", {"A1", "captured"}, "A1: lesson-line-legal: move 3 (ca) is not legal by our rules or GNU Go's"},
    {"A1-no-caption.sgf",
     {"A1", "caught"},
     "A1: lesson-known-outcome: the table names the outcome \"caught\", which is not known"},
};

TEST_F(LessonChecks, NameEachBrokenBoard) {
    for (const Fault& fault : kFaults) {
        const auto lines = Violations(fault.fixture, fault.row);
        // Looks for the line anywhere in the list, so a board may report further violations.
        EXPECT_NE(std::find(lines.begin(), lines.end(), fault.line), lines.end())
            << fault.fixture << " should report: " << fault.line << "\nreported:" << ::testing::PrintToString(lines);
    }
}

TEST(LessonTable, EveryChapterHasALessonAndEveryRowItsFile) {
    // Row 3 repeats A1 and row 4 has three words instead of two. Errors count rows from 1 and come
    // in reading order; the parser goes on after the first, and the table is still used below.
    const LessonTable table = ReadLessonTable("A1 captured\nA3 captured\nA1 escaped\nB one two\n");
    EXPECT_EQ(table.errors, (std::vector<std::string>{"lessons.txt:3: A1 is listed twice",
                                                      "lessons.txt:4: a row is a board's name and its outcome"}));
    std::vector<std::string> lines;
    for (const auto& v : CheckLessonFolder(std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/lessons", table))
        lines.push_back(v.Line());
    // A3 fails twice: its file is absent, and A2 is missing between it and A1. The malformed B row
    // gives chapter B no lesson.
    for (const char* line : {"A3: lesson-row-has-file: no file A3.sgf",
                             "A3: lesson-row-has-file: a chapter's boards are numbered from 1, in order",
                             "B: lesson-for-chapter: the chapter has no lesson",
                             "G1-broken-ladder: lesson-file-has-row: the file has no row in lessons.txt"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
            << line << "\nreported:" << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace seki::lessons
