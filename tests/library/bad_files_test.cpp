/*
 * Feeds the reader broken, oversized and awkward input, first as text in memory and then as a real
 * folder on disk. The text tests compare the exact English reason for a whole file or for one
 * problem in it. The folder test builds links, a pipe, a device and an oversized file in a
 * temporary directory, then searches the listing that the walk writes. A change to the wording of
 * a reason has to be made here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "library/check_listing.h"
#include "library/folder_walk.h"
#include "library/limits.h"
#include "library/problem_reading.h"

// Files that make no problem are skipped with their reason, and nothing a
// folder holds can hang the reading or take unbounded memory.
namespace seki::library {
namespace {

// Reduces an outcome to one string: the file's own reason if it has one, else the first problem's.
// Later problems are not looked at. "read" also stands for an outcome with neither a reason nor a
// problem, so it alone does not prove that a problem came out.
std::string Skipped(const std::string& text) {
    const FileOutcome outcome = ReadProblemText(text, "bad.sgf");
    if (!outcome.skipped.empty()) return outcome.skipped.English();
    if (outcome.problems.empty() || outcome.problems[0].problem) return "read";
    return outcome.problems[0].skipped.English();
}

// Makes a chain of alternating passes, Black first: an empty move value is a pass in SGF. Passes
// can't hit an occupied point, so a chain of any length fails on its length and not on an illegal
// move.
std::string Nodes(int count) {
    std::string moves;
    for (int i = 0; i < count; ++i) moves += i % 2 ? ";W[]" : ";B[]";
    return moves;
}

TEST(BadFiles, EachIsSkippedWithItsReason) {
    // Byte positions count from 0: in the UTF-8 case 18 bytes come before the bad one, which is
    // byte 18. The suicide case plays into a corner whose two neighbours are White. The depth case
    // sets up a stone, since without setup a long main line is reported as a game record. The last
    // chain breaks both the depth and the node limit, and the node limit is the one reported.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"just some text", "not an SGF file: no game tree '(;' in it"},
        {"(;SZ[9]AB[aa](;B[aa]C[RIGHT]))", "B[aa] is illegal: occupied (line 1)"},
        {"(;SZ[9]AW[ba][ab](;B[aa]C[RIGHT]))", "B[aa] is illegal: suicide (line 1)"},
        {"(;SZ[21]AB[aa](;B[ba]C[RIGHT]))", "SZ[21]: the board size must be 2 to 19"},
        {"(;SZ[19:13]AB[aa](;B[ba]C[RIGHT]))", "SZ[19:13]: only square boards are supported"},
        {"(;CA[EBCDIC]SZ[9]AB[aa](;B[ba]C[RIGHT]))", "the encoding CA[EBCDIC] is not supported"},
        {"(;CA[UTF-8]SZ[9]C[\xff](;B[ba]))", "byte 18 is not UTF-8 text"},
        {"(;SZ[9]AB[aa](;B[ba]C[RIGHT])", "line 1: game tree not closed (')' missing at the end)"},
        {"(;SZ[9]AB[aa])", "no moves to play"},
        {"(;SZ[9]AB[aa](;B[ba])(;B[ca]C[WRONG]))", "read"},  // only wrong lines marked: the others are right
        {"(;SZ[9]AB[aa](;B[ba]C[Wrong])(;B[ca]C[WRONG]))", "no line of the tree is right"},
        {"(;SZ[9]AB[aa](;B[ba]TE[1])(;B[ca]C[RIGHT]);AB[bb])", "line 1: node after the variations of its sequence"},
        {"(;SZ[9]AB[aa](;B[ba];AB[cc]W[dd]))", "stones set up after the first node (line 1)"},
        {"(;SZ[19]" + Nodes(kGameRecordMoves) + ")",
         "a game record, not a problem: no setup and a main line of 30 moves"},
        {"(;SZ[19]AB[aa]" + Nodes(kMaxDepth + 1) + ")", "a line deeper than 1000 moves"},
        {"(;SZ[19]AB[aa]" + Nodes(kMaxNodes) + ")", "more than 100000 nodes"},
    };
    // The text is cut to 60 characters in a failure message, because the longest case is about
    // 400,000 characters.
    for (const auto& c : cases) EXPECT_EQ(Skipped(c.text), c.reason) << c.text.substr(0, 60);
}

// A line says what the file wrote, even where that looks like a place of the line's own text.
TEST(BadFiles, ALineKeepsTheFilesOwnWords) {
    const FileOutcome outcome = ReadProblemText("(;SZ[%1]AB[aa](;B[ba]C[RIGHT]))", "bad.sgf");
    ASSERT_EQ(outcome.problems.size(), 1u);
    // Both the file name and the board size contain something that looks like a numbered place.
    // Filling the places one after another in the same string would replace these as well; the
    // expected line keeps "50%2.sgf" and "SZ[%1]" as written.
    EXPECT_EQ((SkipLine{"50%2.sgf", 1, outcome.problems[0].skipped}.English()),
              "50%2.sgf: problem 1: SZ[%1]: the board size must be 2 to 19");
}

TEST(BadFiles, TheOtherProblemsOfTheFileStillComeIn) {
    const FileOutcome outcome = ReadProblemText(
        "(;SZ[9]AB[aa](;B[ba]C[RIGHT]))\n(;SZ[9]AB[aa](;B[aa]))\n(;SZ[9]AB[aa](;B[ba]C[RIGHT]]))\n"
        "(;SZ[9]AW[aa](;B[ba]C[RIGHT]))",
        "four.sgf");
    // A skipped problem keeps its slot, so index and number still match the position in the file.
    // The stray bracket in the third tree must not swallow the fourth, which comes out as number
    // 4.
    ASSERT_EQ(outcome.problems.size(), 4u);
    EXPECT_TRUE(outcome.problems[0].problem);
    EXPECT_EQ(outcome.problems[1].skipped.English(), "B[aa] is illegal: occupied (line 2)");
    EXPECT_EQ(outcome.problems[2].skipped.English(), "line 3: unexpected ']'");
    EXPECT_TRUE(outcome.problems[3].problem);
    EXPECT_EQ(outcome.problems[3].number, 4);
}

// A character device of this machine (the first of the usual ones that still is one).
std::filesystem::path ADevice() {
    for (const char* device : {"/dev/zero", "/dev/full", "/dev/null", "/dev/urandom"}) {
        struct stat status {};
        // stat follows links, so a name that links to a device counts as one.
        if (::stat(device, &status) == 0 && S_ISCHR(status.st_mode)) return device;
    }
    return "/dev/zero";
}

class Folder : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs out of each other's folders.
        // Leftovers under the same name are removed before the folder is made.
        root_ =
            std::filesystem::temp_directory_path() / ("seki-library-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "deeper");
    }
    // remove_all deletes a symbolic link itself and not its target, so the loop back to the root
    // and the link to the device are harmless here.
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    std::filesystem::path root_;
};

TEST_F(Folder, HostileEntriesAreLinesAndNeverHang) {
    Write("good.sgf", "(;SZ[9]AB[aa](;B[ba]C[RIGHT]))");
    Write("deeper/also.SGF", "(;SZ[9]AB[aa](;B[ca]C[RIGHT]))");
    Write("notes.txt", "not a problem");
    // Opening a pipe for reading normally blocks until something writes to it, and nothing does
    // here. The walk has to recognise it by its type before opening it.
    ASSERT_EQ(::mkfifo((root_ / "pipe.sgf").c_str(), 0600), 0);
    // This link leads back to the root, so a walk that followed it without remembering visited
    // folders would go down the same path again and again.
    std::filesystem::create_directory_symlink(root_, root_ / "deeper" / "loop");
    // b.sgf points to a.sgf and a.sgf back to b.sgf, so neither resolves to a file. The first link
    // dangles until the second is made, which is allowed.
    std::filesystem::create_symlink(root_ / "a.sgf", root_ / "b.sgf");
    std::filesystem::create_symlink(root_ / "b.sgf", root_ / "a.sgf");
    std::filesystem::create_symlink(ADevice(), root_ / "null.sgf");
    // Over the limit without taking the space: a sparse file.
    std::filesystem::resize_file((Write("huge.sgf", ""), root_ / "huge.sgf"), kMaxFileBytes + 1);

    std::ostringstream out;
    EXPECT_EQ(WriteCheckListing({root_}, {}, out), 2);
    const std::string r = root_.string();
    const std::string listing = out.str();
    // Each line is searched for on its own, so their order is free. The problem lines stop after
    // "sgf:" because the rest of the id is not what is tested. The six skipped are the two linked
    // files, the device, the pipe, the loop and the huge file.
    for (const std::string& line : {
             r + "/a.sgf: a cycle of symbolic links",
             r + "/b.sgf: a cycle of symbolic links",
             r + "/null.sgf: a device, not a file",
             r + "/pipe.sgf: a pipe, not a file",
             r + "/deeper/loop: a folder seen before (a cycle of symbolic links)",
             r + "/huge.sgf: skipped: larger than 16777216 bytes",
             r + "/deeper/also.SGF: problem 1: sgf:",
             r + "/good.sgf: problem 1: sgf:",
             std::string("2 problems read, 6 skipped, from 3 files"),
         })
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    // A file with another extension leaves no line at all, not even a skipped one, while the
    // capital .SGF above is read.
    EXPECT_EQ(listing.find("notes.txt"), std::string::npos);
}

}  // namespace
}  // namespace seki::library
