/*
 * Tests the library's tables through a bare SQLite connection, and the library without one. The
 * fixture creates the tables in a fresh file and then hands the connection over with Use, so each
 * fixture test starts empty. Progress is kept by problem id, apart from the collections, so one
 * solve counts wherever that id appears and outlasts the removal of a collection.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_library.h"
#include "tests/store/store_fixtures.h"

namespace seki {
namespace {

using store_testing::TempFolder;

// The library's tables on a connection of their own, as the store makes them.
class Library : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(temp_.file().c_str(), &db_), SQLITE_OK);
        for (const char* create :
             {sqlite::kCreateLibraryCollections, sqlite::kCreateLibraryProblems, sqlite::kCreateLibraryProgress})
            ASSERT_EQ(sqlite3_exec(db_, create, nullptr, nullptr, nullptr), SQLITE_OK);
        library_.Use(db_);
    }
    // TearDown runs before the members are destroyed, so the file is closed before its folder
    // goes.
    void TearDown() override { sqlite3_close(db_); }
    // Both problems get different ids, but "sgf:a" is the same in each collection made here. The
    // result is dereferenced unchecked, so call this just for adds that must succeed.
    std::int64_t AddTwo(const std::string& name, const std::string& folder, const std::string& second_id) {
        return *library_.Add({0, name, folder, 1000, 0, 0},
                             {{0, 0, "sgf:a", "1.sgf", "First"}, {0, 0, second_id, "1.sgf", "Second"}});
    }

    TempFolder temp_;
    sqlite3* db_ = nullptr;
    memory::RecordingLog log_;
    // Must stay declared after log_, which it is given at construction.
    SqliteLibrary library_{log_};
};

TEST_F(Library, CollectionsCountTheirProblemsAndSolvesSharedById) {
    const auto first = AddTwo("Corner", "collection-1", "sgf:b");
    const auto second = AddTwo("Again", "collection-2", "sgf:c");
    library_.RecordTry("sgf:a", false);
    library_.RecordTry("sgf:a", true);
    library_.RecordTry("sgf:a", false);  // a solve is kept
    EXPECT_EQ(library_.Progress("sgf:a").tries, 3);
    EXPECT_TRUE(library_.Progress("sgf:a").solved);
    EXPECT_FALSE(library_.Progress("sgf:b").solved);
    const auto in_first = library_.ProgressIn(first);
    ASSERT_EQ(in_first.size(), 1u);  // only the problems tried
    EXPECT_EQ(in_first.at("sgf:a").tries, 3);

    const auto collections = library_.Collections();
    ASSERT_EQ(collections.size(), 2u);
    EXPECT_EQ(collections[0].name, "Corner");
    EXPECT_EQ(collections[0].problems, 2);
    EXPECT_EQ(collections[0].solved, 1);
    EXPECT_EQ(collections[1].solved, 1);  // the same problem in another collection
    const auto problems = library_.Problems(first);
    ASSERT_EQ(problems.size(), 2u);
    // AddTwo passes 0 as the number; the library numbers problems by their order in the list,
    // starting from 1.
    EXPECT_EQ(problems[1].number, 2);
    EXPECT_EQ(problems[1].name, "Second");
    EXPECT_EQ(library_.Find("sgf:c")->collection, second);

    library_.Remove(first);
    EXPECT_EQ(library_.Collections().size(), 1u);
    EXPECT_FALSE(library_.Find("sgf:b"));
    EXPECT_EQ(library_.Progress("sgf:a").tries, 3);  // progress stays with the id
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(Library, AnAddIsAllOrNothing) {
    AddTwo("Corner", "collection-1", "sgf:b");
    // The folder is taken: nothing of the second add stays.
    EXPECT_FALSE(library_.Add({0, "Twice", "collection-1", 1, 0, 0}, {{0, 0, "sgf:z", "1.sgf", "Z"}}));
    EXPECT_FALSE(library_.Find("sgf:z"));
    EXPECT_EQ(library_.Collections().size(), 1u);
    EXPECT_EQ(log_.Errors().size(), 1u);
}

TEST(LibraryWithoutAFile, KeepsProgressForTheSessionAndSaysSo) {
    memory::RecordingLog log;
    // Use is never called, so tries are held in the object while adding a collection fails.
    SqliteLibrary library(log);
    library.RecordTry("sgf:a", true);
    EXPECT_TRUE(library.Progress("sgf:a").solved);
    EXPECT_FALSE(library.Add({0, "Corner", "collection-1", 1, 0, 0}, {}));
    EXPECT_TRUE(library.Collections().empty());
    // Four calls leave two errors, so some calls stay silent without a file.
    EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace seki
