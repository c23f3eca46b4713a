/*
 * Imports files from a temporary folder into a library folder beside it and checks the report, the
 * copies and the progress callback. An import gives a collection for each added path that has a
 * problem, and each problem carries the file and id by which it is read back later. The last test
 * asks for stored problems under malformed names and expects none.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "library/import.h"
#include "library/solving.h"
#include "library/stored_problem.h"

// Adding problems copies them into the library folder, so the originals may go.
namespace seki::library {
namespace {

class Import : public testing::Test {
protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("seki-import-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "added" / "inner");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / "added" / name) << text; }
    // SetUp does not create this folder, so the import has to make it, parents included.
    std::filesystem::path Library() const { return root_ / "data" / "library"; }
    std::filesystem::path root_;
};

TEST_F(Import, CopiesEachFileWithAProblemAndKeepsTheSkippedLines) {
    Write("one.sgf", "(;SZ[9]AB[aa](;B[ba]C[RIGHT]))");
    // The middle tree plays on an occupied point. It is skipped, while its two neighbours still
    // come in from the same file.
    Write("inner/two.sgf", "(;SZ[9]AB[aa](;B[ca]C[RIGHT]))(;SZ[9]AB[aa](;B[aa]))(;SZ[9]AW[aa](;B[ba]C[RIGHT]))");
    Write("inner/none.sgf", "(;SZ[9])");
    std::vector<std::pair<int, int>> calls;
    const ImportReport report = ImportProblems({root_ / "added"}, Library(), [&](int done, int total) {
        calls.emplace_back(done, total);
        return true;
    });
    // The callback runs once for each file, counting upwards, with the total known from the first
    // call. none.sgf counts although it gives no problem.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(report.files, 3);
    ASSERT_EQ(report.collections.size(), 1u);
    const ImportedCollection& collection = report.collections[0];
    EXPECT_EQ(collection.name, "added");
    EXPECT_TRUE(IsCollectionFolder(collection.folder));
    ASSERT_EQ(collection.problems.size(), 3u);
    EXPECT_EQ(collection.problems[0].name, "one");
    // The number is the place in the file, with the skipped problem counted, so the second one to
    // come in from two.sgf is called "two 3".
    EXPECT_EQ(collection.problems[2].name, "two 3");
    const std::string added = (root_ / "added").string();
    std::vector<std::string> skipped;
    for (const SkipLine& line : report.skipped) skipped.push_back(line.English());
    EXPECT_EQ(skipped, (std::vector<std::string>{added + "/inner/none.sgf: problem 1: no moves to play",
                                                 added + "/inner/two.sgf: problem 2: B[aa] is illegal: "
                                                         "occupied (line 1)"}));

    // The originals go; the copies still read, each problem found by its id.
    std::filesystem::remove_all(root_ / "added");
    for (const auto& problem : collection.problems) {
        const StoredProblem stored = ReadStoredProblem(Library(), collection.folder, problem.file, problem.id);
        ASSERT_TRUE(stored.problem) << stored.problem_text;
        // The point {1, 0} is "ba". It is the answer to two of the problems but not to the first
        // in two.sgf, which wants "ca", so only its being played is checked, not how it ends.
        EXPECT_EQ(Solving(*stored.problem).Play({1, 0}).played, true);
    }
}

TEST_F(Import, EachAddedPathIsACollectionInAFolderOfItsOwn) {
    Write("single.sgf", "(;SZ[9]AB[aa](;B[ba]C[RIGHT]))");
    const ImportReport first =
        ImportProblems({root_ / "added" / "single.sgf", root_ / "added" / "inner"}, Library(), {});
    ASSERT_EQ(first.collections.size(), 1u);  // the empty folder gives none
    EXPECT_EQ(first.collections[0].name, "single");
    Write("book.sgf", "(;GM[1]SZ[9]GN[A book of corners](;AB[aa]AW[ba](;B[ca]C[RIGHT])))");
    // The name comes from the GN of the node wrapped round the problems, not from the file name
    // "book".
    EXPECT_EQ(ImportProblems({root_ / "added" / "book.sgf"}, Library(), {}).collections.at(0).name,
              "A book of corners");
    const ImportReport again = ImportProblems({root_ / "added" / "single.sgf"}, Library(), {});
    ASSERT_EQ(again.collections.size(), 1u);
    // Adding the same file again makes a second copy in a folder of its own and leaves the first
    // in place. The id is the same in both, because it does not depend on where the copy lies.
    EXPECT_NE(again.collections[0].folder, first.collections[0].folder);
    EXPECT_EQ(again.collections[0].problems[0].id, first.collections[0].problems[0].id);
}

TEST_F(Import, AStoppedAddKeepsWhatItCopied) {
    Write("a.sgf", "(;SZ[9]AB[aa](;B[ba]C[RIGHT]))");
    Write("b.sgf", "(;SZ[9]AB[aa](;B[ca]C[RIGHT]))");
    // Returning false stops the import after the file just handled. The first file's problem is
    // kept and the report counts one file, not two.
    const ImportReport report = ImportProblems({root_ / "added"}, Library(), [](int, int) { return false; });
    EXPECT_EQ(report.files, 1);
    ASSERT_EQ(report.collections.size(), 1u);
    EXPECT_EQ(report.collections[0].problems.size(), 1u);
}

TEST(StoredProblems, OnlyTheLibrarysOwnNamesAreRead) {
    // Each pair departs from the expected form in one place: a folder or file that climbs out of
    // the library, a letter after the number, or no number at all.
    for (const auto& [folder, file] : {std::pair{"../elsewhere", "1.sgf"},
                                       {"collection-1", "../../x.sgf"},
                                       {"collection-1x", "1.sgf"},
                                       {"collection-", "1.sgf"}})
        EXPECT_FALSE(ReadStoredProblem("/tmp", folder, file, "sgf:0").problem) << folder << "/" << file;
}

}  // namespace
}  // namespace seki::library
