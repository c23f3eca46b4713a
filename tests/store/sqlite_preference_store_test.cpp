/*
 * Tests SqlitePreferenceStore on real files: values across a reopen, awkward keys and paths,
 * damaged or differently shaped files, held locks, full disks and files that refuse writes. A
 * typical test prepares a file through RawDatabase or plain file writes, opens the store on it,
 * then checks what reads, what Opening reports, how many error lines were logged and what lies in
 * the folder. Stores are often put in a block of their own so that they are closed before the file
 * is inspected, damaged or opened again. Stores that share one log add to the same count, so an
 * unchanged count means that the later store logged nothing.
 */
#include "platform/sqlite_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "Assets/Script/progress_store.h"
#include "platform/memory/in_memory_engine.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/test_app.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace fs = std::filesystem;
using Unsaved = StoreOpening::Unsaved;

// How long a test lets the store wait for a lock it means to find held.
constexpr std::chrono::milliseconds kShortWait{50};

// Reads in binary mode so that damaged files can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// contents are in the file when the function returns.
void WriteFile(const fs::path& file, const std::string& contents) { std::ofstream(file, std::ios::binary) << contents; }

// Files in the folder whose names show they were moved aside.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The -wal and -shm files can be moved along with their database; leaving them out makes
        // one moved database count as one.
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            moved.push_back(entry.path());
    }
    // A directory iterator gives its entries in no set order.
    std::sort(moved.begin(), moved.end());
    return moved;
}

TEST(SqlitePreferenceStore, KeepsEveryWrittenValueAcrossReopen) {
    TempFolder temp;
    // The missing parent folders have to be created by the store. As an unescaped URI this name
    // would end at the question mark, and %41 would turn into A.
    const fs::path folder = temp.path() / "not" / "yet" / "th?re#%41";
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(folder, log);
        EXPECT_EQ(store.Read("aaa"), 0);
        store.Write("aaa", 1);
        store.Write("aab", 1);
        // The second write to the same key has to replace the first, both in memory and after the
        // reopen.
        store.Write("aab", 0);
        store.Write("Sound", 1);
        store.Write("min", std::numeric_limits<std::int32_t>::min());
        store.Write("max", std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(store.Read("aaa"), 1);
        EXPECT_EQ(store.Read("aab"), 0);
    }
    SqlitePreferenceStore reopened(folder, log);
    EXPECT_EQ(reopened.Read("aaa"), 1);
    EXPECT_EQ(reopened.Read("aab"), 0);
    EXPECT_EQ(reopened.Read("Sound"), 1);
    EXPECT_EQ(reopened.Read("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.Read("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reopened.Read("xaj"), 0);
    EXPECT_EQ(reopened.Read("AAA"), 0) << "keys are compared exactly as written";
    EXPECT_THAT(log.Errors(), IsEmpty());

    RawDatabase raw(folder / "progress.sqlite");
    // The five rows are aaa, aab, Sound, min and max: overwriting aab adds no second row, and
    // reading xaj or AAA creates none.
    EXPECT_EQ(raw.Rows().size(), 5u);
}

TEST(SqlitePreferenceStore, KeysAreDataNeverSql) {
    TempFolder temp;
    memory::RecordingLog log;
    // Pasted into a quoted SQL value, this text would end the statement and drop the table.
    // Reading aaa back after the reopen shows that the table is still there.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        SqlitePreferenceStore store(temp.path(), log);
        store.Write(hostile, 1);
        store.Write("aaa", 1);
    }
    SqlitePreferenceStore reopened(temp.path(), log);
    EXPECT_EQ(reopened.Read(hostile), 1);
    EXPECT_EQ(reopened.Read("aaa"), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// SQLite reads a name that starts with "file:" as a URI with parameters.
TEST(SqlitePreferenceStore, RelativeFolderThatLooksLikeAUriIsAFolder) {
    TempFolder temp;
    const fs::path previous = fs::current_path();
    fs::current_path(temp.path());
    const fs::path folder = "file:x?mode=memory";
    memory::RecordingLog log;
    { SqlitePreferenceStore(folder, log).Write("aaa", 1); }
    // Has to run before the old working folder returns, because the folder is a relative path and
    // would otherwise name another place.
    const std::int32_t reread = SqlitePreferenceStore(folder, log).Read("aaa");
    // The working folder belongs to the whole process, so it goes back before the checks and
    // before the temporary folder is removed.
    fs::current_path(previous);
    EXPECT_EQ(reread, 1);
    EXPECT_TRUE(fs::exists(temp.path() / folder / "progress.sqlite"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(SqlitePreferenceStore, ValuesFromOutsideFollowTheReadingRule) {
    TempFolder temp;
    memory::RecordingLog log;
    { SqlitePreferenceStore create(temp.path(), log); }
    RawDatabase(temp.file())
        .Exec("INSERT INTO prefs VALUES ('aaa', 2), ('aab', -1), ('aac', 1), ('aad', 0), ('Sound', 2)");

    SqlitePreferenceStore store(temp.path(), log);
    testing::TestApp app(&store);
    // ReadFlag maps only 0 and 1 to Zero and One. The values 2 and -1 give Neither, and aae, which
    // has no row, counts as Zero.
    const struct {
        const char* key;
        StoredFlag flag;
    } cases[] = {
        {"aaa", StoredFlag::Neither}, {"aab", StoredFlag::Neither}, {"aac", StoredFlag::One},
        {"aad", StoredFlag::Zero},    {"aae", StoredFlag::Zero},    {"Sound", StoredFlag::Neither},
    };
    for (const auto& row : cases) EXPECT_EQ(app.store().ReadFlag(row.key), row.flag) << row.key;
    // Read still hands out the stored number itself; only ReadFlag sorts it into the three cases.
    EXPECT_EQ(app.store().Read("aab"), -1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(SqlitePreferenceStore, SkipsStoredValuesThatAreNoInt32WithOneErrorLine) {
    TempFolder temp;
    memory::RecordingLog log;
    { SqlitePreferenceStore create(temp.path(), log); }
    // The two large numbers lie one past each end of the int32 range, so they show that a value is
    // skipped and not cut to fit.
    RawDatabase(temp.file())
        .Exec(
            "INSERT INTO prefs VALUES ('text', 'abc'), ('real', 2.5), ('big', 2147483648), "
            "('small', -2147483649), ('blob', x'01'), ('aaa', 1)");

    SqlitePreferenceStore store(temp.path(), log);
    // Five rows are skipped here, yet the opening logs a single line for them together.
    EXPECT_THAT(log.Errors(), SizeIs(1));
    for (const char* key : {"text", "real", "big", "small", "blob"}) EXPECT_EQ(store.Read(key), 0) << key;
    EXPECT_EQ(store.Read("aaa"), 1);
    // The unreadable row for this key is still in the table, so the write must replace it and not
    // fail on the duplicate key.
    store.Write("big", 1);
    EXPECT_THAT(log.Errors(), SizeIs(1)) << "a skipped row can be written again";
}

// One way to spoil a store. The function gets the folder and not the file, so that it can also lay
// down the -wal and -shm files; the name labels the test case.
struct Damage {
    const char* name;
    std::function<void(const fs::path& folder)> apply;
    friend std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }
};

// Too short for SQLite to tell it from a new, empty database.
void OneByte(const fs::path& folder) { WriteFile(folder / "progress.sqlite", "x"); }

// The side files are there so that the test can check that the log travels with the database it
// belongs to.
void NotADatabase(const fs::path& folder) {
    WriteFile(folder / "progress.sqlite", "these are not the rows you are looking for\n");
    WriteFile(folder / "progress.sqlite-wal", "stale log");
    WriteFile(folder / "progress.sqlite-shm", "stale index");
}

// A real store whose table pages are overwritten, as a failing disk might.
void BrokenPages(const fs::path& folder) {
    {
        memory::RecordingLog log;
        SqlitePreferenceStore store(folder, log);
        // Enough rows to spread the table over several pages, so that there is something to
        // overwrite beyond the first one.
        for (int i = 0; i < 400; ++i) store.Write("key" + std::to_string(i), i);
    }
    std::fstream file(folder / "progress.sqlite", std::ios::binary | std::ios::in | std::ios::out);
    // With pages of 4096 bytes this skips page 1 and overwrites pages 2 and 3. The file header
    // stays whole, so the file still looks like a database and the damage shows only in its
    // contents.
    file.seekp(4096);
    file << std::string(4096 * 2, '\xA5');
}

// Runs the tests below once for each kind of damage.
class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsMovedAsideOnceLoggedAndTheStoreStartsEmpty) {
    TempFolder temp;
    GetParam().apply(temp.path());
    // Taken before the store opens, because opening moves the file away and puts a new one in its
    // place.
    const std::string damaged = Contents(temp.file());
    // On a path, += adds to the file name without a separator, which gives progress.sqlite-wal;
    // the / operator would name a file inside a folder.
    const bool had_log = fs::exists(fs::path(temp.file()) += "-wal");
    const std::string log_contents = had_log ? Contents(fs::path(temp.file()) += "-wal") : "";
    memory::RecordingLog log;
    StoreOpening opening;
    {
        SqlitePreferenceStore store(temp.path(), log);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        // BrokenPages had written 1 under this key, so a 0 shows that the new store took nothing
        // over from the damaged file.
        EXPECT_EQ(store.Read("key1"), 0);
        store.Write("aaa", 1);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        // Copied out because the store is gone when the block ends, while the moved file is
        // examined only afterwards.
        opening = store.Opening();
    }
    const std::vector<fs::path> moved = MovedAside(temp.path());
    ASSERT_THAT(moved, SizeIs(1));
    // The whole name has to match: eight digits, a T, six digits and a Z, with nothing after them
    // for the first file moved.
    EXPECT_TRUE(std::regex_match(moved[0].filename().string(), std::regex(R"(progress\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
        << moved[0];
    EXPECT_EQ(Contents(moved[0]), damaged);
    EXPECT_EQ(opening.kept_as, fs::absolute(moved[0]).string());
    EXPECT_EQ(opening.unsaved, StoreOpening::Unsaved::No);
    // The one error line has to name the moved file, so that its reader can find the copy.
    EXPECT_NE(log.Errors()[0].find(moved[0].filename().string()), std::string::npos) << log.Errors()[0];
    // The log moves unchanged; the -shm index holds no data and SQLite rebuilds it on any open.
    if (had_log) {
        EXPECT_EQ(Contents(fs::path(moved[0]) += "-wal"), log_contents);
        EXPECT_TRUE(fs::exists(fs::path(moved[0]) += "-shm"));
    }

    SqlitePreferenceStore reopened(temp.path(), log);
    EXPECT_EQ(reopened.Read("aaa"), 1);
    EXPECT_EQ(reopened.Opening().kept_as, "") << "the next start finds a sound store and says nothing";
    EXPECT_THAT(log.Errors(), SizeIs(1));
}

TEST_P(DamagedFile, DamagedAgainInTheSameSecondKeepsBothCopies) {
    TempFolder temp;
    memory::RecordingLog log;
    for (int round = 0; round < 2; ++round) {
        // The first round has nothing to remove, which fs::remove does not treat as an error. The
        // second round removes the new store that the first one left behind.
        fs::remove(temp.file());
        GetParam().apply(temp.path());
        SqlitePreferenceStore store(temp.path(), log);
    }
    // Two rounds can fall within the same second, so a name made from the time alone would
    // collide; the first copy must not be overwritten.
    EXPECT_THAT(MovedAside(temp.path()), SizeIs(2));
    EXPECT_THAT(log.Errors(), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFile,
                         ::testing::Values(Damage{"OneByte", OneByte}, Damage{"NotADatabase", NotADatabase},
                                           Damage{"BrokenPages", BrokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder where no database can live: every write costs one error line and
// the session goes on in memory.
TEST(SqlitePreferenceStore, UnusableFolderKeepsValuesForTheSession) {
    TempFolder temp;
    WriteFile(temp.path() / "plain-file", "x");
    fs::create_directory(temp.path() / "progress.sqlite");
    // Three ways to be unusable: the folder is a plain file, its parent is a plain file, or the
    // database's own name is taken by a directory.
    const fs::path folders[] = {temp.path() / "plain-file", temp.path() / "plain-file" / "below", temp.path()};
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder);
        memory::RecordingLog log;
        SqlitePreferenceStore store(folder, log);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        store.Write("aaa", 1);
        store.Write("aab", 1);
        EXPECT_EQ(store.Read("aaa"), 1);
        EXPECT_EQ(store.Read("aab"), 1);
        // One line from the opening and one for each of the two writes make three.
        EXPECT_THAT(log.Errors(), SizeIs(3));
    }
    EXPECT_TRUE(fs::is_directory(temp.path() / "progress.sqlite")) << "a file that is no database file is left alone";
    EXPECT_THAT(MovedAside(temp.path()), IsEmpty());
}

// Another program holds the file for itself while the store opens: what the
// file holds still reads, and the session goes on in memory.
TEST(SqlitePreferenceStore, FileHeldByAnotherProgramAtOpenStillReads) {
    TempFolder temp;
    // Taken as a URI without escaping, this name would ask for another open mode and lose
    // everything after the hash sign.
    const fs::path folder = temp.path() / "odd ?mode=rwc&immutable=0#%41";
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(folder, log);
        store.Write("aaa", 1);
    }
    RawDatabase other(folder / "progress.sqlite");
    // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read. The exclusive locking
    // mode keeps them out too.
    other.Exec("PRAGMA locking_mode=EXCLUSIVE");
    other.Exec("BEGIN EXCLUSIVE");

    // The lock is held to the end of the test, so a longer wait would only be spent in full.
    SqlitePreferenceStore store(folder, log, kShortWait);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_EQ(store.Opening().unsaved, Unsaved::InUse);
    EXPECT_EQ(store.Read("aaa"), 1);
    // The refused write still changes the value in memory, which is what the next read sees, and
    // it adds the second error line.
    store.Write("aaa", 0);
    EXPECT_EQ(store.Read("aaa"), 0);
    EXPECT_THAT(log.Errors(), SizeIs(2));
    EXPECT_THAT(MovedAside(folder), IsEmpty());
}

// A fault the disk raises while the store is open; undone when the guard goes.
using Refusal = std::function<std::shared_ptr<void>(const fs::path& folder)>;

// No file grows past `bytes`: the kernel answers EFBIG as a full disk would, even to root.
std::shared_ptr<void> FilesUpTo(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process when a write passes the limit. Once it is ignored, the
    // write fails with an error that the store can handle.
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    // Only the soft limit goes down. The hard limit stays, so the old value can be set again
    // without special rights.
    full.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &full);
    // A shared_ptr built from a null pointer and a deleter still runs the deleter, so it serves as
    // a guard with no object. The limit is restored before the signal handler, so no write can
    // meet the low limit with the default action back in force.
    return std::shared_ptr<void>(nullptr, [before, old_handler](void*) {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, old_handler);
    });
}

// The limit holds for the whole process, so the folder is not needed. At zero bytes, no write to a
// regular file gets through.
std::shared_ptr<void> DiskFull(const fs::path&) { return FilesUpTo(0); }

// Another program holds the write lock.
std::shared_ptr<void> LockedByAnotherWriter(const fs::path& folder) {
    // The returned pointer owns the connection and with it the open transaction, so the lock lasts
    // as long as the caller keeps the guard.
    auto other = std::make_shared<RawDatabase>(folder / "progress.sqlite");
    other->Exec("BEGIN EXCLUSIVE");
    return other;
}

// Each parameter pairs a name for the test case with the function that raises the fault.
class RefusedWrite : public ::testing::TestWithParam<std::pair<const char*, Refusal>> {};

TEST_P(RefusedWrite, LogsOneErrorAndTheValueStillChangesInMemory) {
    TempFolder temp;
    memory::RecordingLog log;
    SqlitePreferenceStore store(temp.path(), log, kShortWait);
    store.Write("aaa", 1);
    {
        // The guard lives for exactly one write. The fault is over before the checks below, which
        // open the file again.
        const auto fault = GetParam().second(temp.path());
        store.Write("aaa", 0);
    }
    EXPECT_EQ(store.Read("aaa"), 0);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    // The stores opened for checking log here, so that they cannot disturb the count of the store
    // under test.
    memory::RecordingLog other_log;
    // A second store sees only what reached the file: 1 from before the fault, while the first
    // store holds 0 in memory.
    EXPECT_EQ(SqlitePreferenceStore(temp.path(), other_log).Read("aaa"), 1) << "the refused write is not on disk";

    store.Write("aab", 1);
    EXPECT_THAT(log.Errors(), SizeIs(1)) << "the next write after the fault is saved";
    EXPECT_EQ(SqlitePreferenceStore(temp.path(), other_log).Read("aab"), 1);
    EXPECT_THAT(other_log.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Store, RefusedWrite,
                         ::testing::Values(std::pair<const char*, Refusal>{"DiskFull", DiskFull},
                                           std::pair<const char*, Refusal>{"Locked", LockedByAnotherWriter}),
                         [](const auto& info) { return std::string(info.param.first); });

// The disk fills while a table of another shape is being replaced: the file
// is kept as it was and still reads, and is not taken for a useless one.
TEST(SqlitePreferenceStore, AShapeThatCannotBeReplacedForWantOfSpaceStaysInPlace) {
    TempFolder temp;
    {
        RawDatabase old(temp.file());
        // Without a primary key and with text values, this table is one that the store has to
        // rebuild.
        old.Exec("PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT, value TEXT); BEGIN");
        // The rows are many enough for the rebuilt table to need more than the 32768 bytes allowed
        // below. One transaction around them spares a commit for every row.
        for (int i = 0; i < 3000; ++i) old.Exec("INSERT INTO prefs VALUES ('k" + std::to_string(i) + "', '1')");
        old.Exec("COMMIT");
    }
    // Closing the last connection moves the WAL contents into the main file, so this copy, taken
    // after the block, holds all the rows.
    const std::string before = Contents(temp.file());
    memory::RecordingLog log;
    {
        // Room for the shared-memory index, not for the new table's pages in the log.
        const auto full = FilesUpTo(32768);
        // Declared after the limit, so it is destroyed first and also closes its database under
        // the limit.
        SqlitePreferenceStore store(temp.path(), log);
        // SQLite reports the short write as a failing disk.
        EXPECT_NE(store.Opening().unsaved, Unsaved::No);
        // This is the last row put in, and its text '1' reads as the number 1.
        EXPECT_EQ(store.Read("k2999"), 1);
    }
    EXPECT_THAT(MovedAside(temp.path()), IsEmpty());
    EXPECT_EQ(Contents(temp.file()), before);
    EXPECT_EQ(SqlitePreferenceStore(temp.path(), log).Read("k2999"), 1) << "with room, the table is replaced";
    EXPECT_EQ(RawDatabase(temp.file()).IntegrityCheck(), "ok");
}

// Another program holds the write lock for a moment, as a second start of the
// app or a backup tool may: the write waits for it instead of being refused.
TEST(SqlitePreferenceStore, AWriteWaitsForALockHeldForAMoment) {
    TempFolder temp;
    memory::RecordingLog log;
    // No wait is given here, so the store's default has to outlast the 300 milliseconds for which
    // the lock is held.
    SqlitePreferenceStore store(temp.path(), log);
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "WriteAll" : "Write");
        auto other = std::make_unique<RawDatabase>(temp.file());
        other->Exec("BEGIN EXCLUSIVE");
        // From here to the join only the new thread uses the other connection, so the two threads
        // do not touch it at once.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other->Exec("COMMIT");
        });
        if (batch)
            store.WriteAll({{"aab", 1}, {"aac", 1}});
        else
            store.Write("aaa", 1);
        // Must come before the end of the loop body, which destroys the connection that the thread
        // still refers to.
        release.join();
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
    const auto rows = RawDatabase(temp.file()).Rows();
    EXPECT_EQ(rows, (std::map<std::string, long long>{{"aaa", 1}, {"aab", 1}, {"aac", 1}}));
}

TEST(SqlitePreferenceStore, WriteAllKeepsEveryEntryOrNone) {
    TempFolder temp;
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(temp.path(), log);
        store.WriteAll({{"aaa", 1}, {"aab", 1}, {"aac", 1}});
    }
    // From outside: a rule that refuses the third of the next entries.
    RawDatabase(temp.file())
        .Exec("CREATE TRIGGER no_aac BEFORE UPDATE ON prefs WHEN new.key = 'aac' BEGIN SELECT RAISE(ABORT, 'no'); END");
    SqlitePreferenceStore store(temp.path(), log);
    // The trigger watches only updates of aac and does not disturb the opening, so the error
    // counted below comes from the batch.
    ASSERT_THAT(log.Errors(), IsEmpty());
    // The entries for aaa and aab would pass on their own; the refusal of aac has to take them
    // back as well.
    store.WriteAll({{"aaa", 0}, {"aab", 0}, {"aac", 0}});
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_EQ(store.Read("aaa"), 0) << "the session goes on with the values in memory";
    // The file still holds 1 for the three keys although memory has moved on to 0.
    EXPECT_EQ(RawDatabase(temp.file()).Rows(), (std::map<std::string, long long>{{"aaa", 1}, {"aab", 1}, {"aac", 1}}));
    store.Write("aab", 0);
    EXPECT_THAT(log.Errors(), SizeIs(1)) << "the failed batch leaves no transaction open";
}

// One foreign table layout and what the store should make of it. The expected reads also list
// values that cannot be converted, which read as 0.
struct Shape {
    const char* name;
    const char* sql;  // run on an empty file
    std::map<std::string, std::int32_t> reads;
    bool moved_aside;
};

// A progress file of another shape: what reads of it is used and every later
// write is kept; a file of which nothing reads is moved aside.
TEST(SqlitePreferenceStore, AStoreOfAnotherShapeKeepsWhatReadsAndTakesWrites) {
    // Values convert when they stand for a whole number in the int32 range: '1' and 1.0 give 1,
    // while 'abc', '2.5', 2.5 and 1e12 give 0. A file with a prefs table from which no value reads
    // is moved aside, but one without that table stays and gets it added.
    const Shape shapes[] = {
        {"extra NOT NULL column",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT NOT NULL);"
         "INSERT INTO prefs VALUES ('aaa', 1, 'x'), ('aab', 0, 'y')",
         {{"aaa", 1}, {"aab", 0}},
         false},
        {"text values",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
         "INSERT INTO prefs VALUES ('aaa', '1'), ('Sound', '1'), ('aac', 'abc'), ('aad', '2.5')",
         {{"aaa", 1}, {"Sound", 1}, {"aac", 0}, {"aad", 0}},
         false},
        {"real values",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value REAL);"
         "INSERT INTO prefs VALUES ('aaa', 1.0), ('aab', 2.5), ('aac', 1e12)",
         {{"aaa", 1}, {"aab", 0}, {"aac", 0}},
         false},
        {"no key column",
         "CREATE TABLE prefs(name TEXT, solved INTEGER); INSERT INTO prefs VALUES ('aaa', 1)",
         {},
         true},
        {"no value that is an integer",
         "CREATE TABLE prefs(key TEXT, value BLOB); INSERT INTO prefs VALUES ('aaa', x'01')",
         {},
         true},
        {"no table, other tables", "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('keep')", {}, false},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        TempFolder temp;
        RawDatabase(temp.file()).Exec(shape.sql);
        memory::RecordingLog log;
        {
            SqlitePreferenceStore store(temp.path(), log);
            for (const auto& [key, value] : shape.reads) EXPECT_EQ(store.Read(key), value) << key;
            EXPECT_EQ(store.Opening().unsaved, Unsaved::No);
            EXPECT_EQ(store.Opening().kept_as.empty(), !shape.moved_aside);
            // Taking over another shape is silent; only moving the file aside costs an error line.
            EXPECT_THAT(log.Errors(), SizeIs(shape.moved_aside ? 1 : 0));
            // In the first shape the old table would refuse a row that has just a key and a value,
            // because note may not be null and has no default.
            store.Write("aae", 1);
            EXPECT_THAT(log.Errors(), SizeIs(shape.moved_aside ? 1 : 0));
        }
        SqlitePreferenceStore reopened(temp.path(), log);
        EXPECT_EQ(reopened.Read("aae"), 1);
        // Read a second time from the file, so the values taken over must have been saved and not
        // just held in memory.
        for (const auto& [key, value] : shape.reads) EXPECT_EQ(reopened.Read(key), value) << key;
        EXPECT_THAT(log.Errors(), SizeIs(shape.moved_aside ? 1 : 0));
        EXPECT_THAT(MovedAside(temp.path()), SizeIs(shape.moved_aside ? 1 : 0));
        RawDatabase raw(temp.file());
        EXPECT_EQ(raw.IntegrityCheck(), "ok");
        // The table that belongs to someone else must survive the adding of prefs to the same
        // file.
        if (std::string(shape.name) == "no table, other tables") {
            std::string kept;
            raw.Query("SELECT text FROM notes", kept);
            EXPECT_EQ(kept, "keep");
        }
    }
}

// Overwriting the key index of a full store leaves every row readable: the
// damaged file is still moved aside, and every row goes into the new store.
TEST(SqlitePreferenceStore, ADamagedIndexLosesNoRowThatReads) {
    TempFolder temp;
    memory::RecordingLog log;
    std::vector<PreferenceEntry> solved;
    for (int i = 0; i < 247; ++i) solved.push_back({"k" + std::to_string(i), 1});
    { SqlitePreferenceStore(temp.path(), log).WriteAll(solved); }
    std::string root;
    // SQLite gives this name to the index it makes by itself for a primary key. Its root page is
    // looked up because its place in the file is not fixed.
    RawDatabase(temp.file()).Query("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", root);
    // An empty answer has to stop the test here, as std::stoi below throws on it.
    ASSERT_FALSE(root.empty());
    {
        std::fstream file(temp.file(), std::ios::binary | std::ios::in | std::ios::out);
        // SQLite counts pages from 1, so with 4096-byte pages a root page of 3 starts at (3 - 1) *
        // 4096 = 8192.
        file.seekp((std::stoi(root) - 1) * 4096);
        file << std::string(4096, '\xA5');
    }
    const std::string damaged = Contents(temp.file());

    {
        SqlitePreferenceStore store(temp.path(), log);
        for (const auto& entry : solved) EXPECT_EQ(store.Read(entry.key), 1) << entry.key;
        // All 247 rows count as carried over, since the table's own pages were not touched.
        EXPECT_EQ(store.Opening().carried_over, solved.size());
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    const std::vector<fs::path> moved = MovedAside(temp.path());
    ASSERT_THAT(moved, SizeIs(1));
    // Rescuing the rows must not alter the damaged file, which is kept byte for byte.
    EXPECT_EQ(Contents(moved[0]), damaged);
    SqlitePreferenceStore reopened(temp.path(), log);
    for (const auto& entry : solved) EXPECT_EQ(reopened.Read(entry.key), 1) << entry.key;
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_EQ(RawDatabase(temp.file()).IntegrityCheck(), "ok");
}

// A file that takes no write at all: the store says so at open, once, and
// what it holds still reads for the session.
struct NoWrites {
    const char* name;
    const char* sql;  // run on a store holding aaa=1
    // The reason that Opening should report for the session.
    Unsaved why;
    const char* logged;  // the reason in the log line
};

TEST(SqlitePreferenceStore, AFileThatTakesNoWriteIsToldAtOpenAndStillReads) {
    // The two triggers fail differently. ABORT makes the insert return an error, while IGNORE
    // drops the row and reports success, so the lack of an error does not prove that a row was
    // stored.
    const NoWrites cases[] = {
        {"trigger that aborts", "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END",
         Unsaved::Refused, "it takes no write: read only"},
        {"trigger that ignores", "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END",
         Unsaved::Refused, "it takes no write: a trigger swallows every new row"},
    };
    for (const NoWrites& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        memory::RecordingLog log;
        { SqlitePreferenceStore(temp.path(), log).Write("aaa", 1); }
        RawDatabase(temp.file()).Exec(c.sql);
        SqlitePreferenceStore store(temp.path(), log);
        EXPECT_EQ(store.Opening().unsaved, c.why);
        // Stops the test when there is no line, because the next check reads the first one.
        ASSERT_THAT(log.Errors(), SizeIs(1));
        EXPECT_NE(log.Errors()[0].find(c.logged), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(store.Read("aaa"), 1);
        // The file cannot take this value, yet it has to read back for the rest of the session.
        store.Write("aab", 1);
        EXPECT_EQ(store.Read("aab"), 1);
        EXPECT_THAT(MovedAside(temp.path()), IsEmpty());
    }
}

// As a user who may not write to the file or its folder (root may write
// anywhere, so the store opens in a child that has given root up).
TEST(SqlitePreferenceStore, AReadOnlyFileIsToldAtOpenAndStillReads) {
    const struct {
        const char* name;
        bool folder_too;
        bool other_shape;  // which the store cannot replace in a read-only file
    } cases[] = {{"read-only file", false, false},
                 {"read-only folder", true, false},
                 {"read-only file of another shape", false, true}};
    for (const auto& [name, folder_too, other_shape] : cases) {
        SCOPED_TRACE(name);
        TempFolder temp;
        memory::RecordingLog log;
        if (other_shape)
            RawDatabase(temp.file())
                .Exec("CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES ('aaa', '1')");
        else
            SqlitePreferenceStore(temp.path(), log).Write("aaa", 1);
        fs::permissions(temp.file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The child may run as another user, so 0777 lets it into the folder and leaves only the
        // file read-only. With 0555 it can still enter and read, but cannot create the -wal and
        // -shm files beside the database.
        fs::permissions(temp.path(), folder_too ? fs::perms(0555) : fs::perms(0777));
        // Giving up root cannot be undone, so it happens in a child and the test process keeps its
        // rights.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to change first: once the user is no longer root, the process may not
            // change its group. A process that did not start as root is already bound by the
            // permissions and skips this.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
            memory::RecordingLog child_log;
            SqlitePreferenceStore store(temp.path(), child_log);
            store.Write("aab", 1);
            // The two lines are one from the opening and one for the write of aab.
            const bool told = store.Opening().unsaved == Unsaved::ReadOnly && child_log.Errors().size() == 2;
            // _exit ends the child without running destructors, so it does not remove the
            // temporary folder that the parent still uses. The status names the first check that
            // failed.
            _exit(!told ? 11 : store.Read("aaa") != 1 ? 12 : store.Read("aab") != 1 ? 13 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no user to become, 11: not told, 12: lost aaa, 13: lost aab";
        EXPECT_THAT(MovedAside(temp.path()), IsEmpty());
        // Gives the owner write permission again, without which the files in the folder could not
        // be deleted.
        fs::permissions(temp.path(), fs::perms(0700));
    }
}

// SQLite's unix layer refuses paths longer than its buffer: a folder deep
// enough is told as such, and the session goes on in memory.
TEST(SqlitePreferenceStore, AFolderPathTooLongForSqliteIsTold) {
    TempFolder temp;
    // Builds a folder whose database path has exactly file_length characters, the 16 of
    // "/progress.sqlite" included. For 504 the folder must have 488: from a start of 20
    // characters, four steps of 101 give 424, and a separator with 63 letters fills the rest.
    const auto deep_folder = [&](std::size_t file_length) {
        fs::path folder = temp.path() / std::to_string(file_length);
        const std::size_t folder_length = file_length - std::strlen("/progress.sqlite");
        while (folder.string().size() + 101 < folder_length) folder /= std::string(100, 'd');
        // One character goes to the separator. At most 100 letters are left to add, so no single
        // folder name grows too long for the file system.
        return folder / std::string(folder_length - folder.string().size() - 1, 'e');
    };
    // 504 is the longest path expected to work and 505 the shortest expected to fail; 700 lies
    // well past the edge.
    for (const std::size_t length : {504u, 505u, 700u}) {
        SCOPED_TRACE(length);
        const fs::path folder = deep_folder(length);
        // Checks the built path itself, since being off by one would move a case across the edge.
        ASSERT_EQ((fs::absolute(folder) / "progress.sqlite").string().size(), length);
        memory::RecordingLog log;
        SqlitePreferenceStore store(folder, log);
        store.Write("aaa", 1);
        EXPECT_EQ(store.Read("aaa"), 1);
        const bool fits = length <= 504;
        EXPECT_EQ(store.Opening().unsaved, fits ? Unsaved::No : Unsaved::PathTooLong);
        // A path that is too long costs one line at the opening and one for the write.
        EXPECT_THAT(log.Errors(), SizeIs(fits ? 0 : 2));
    }
}

}  // namespace
}  // namespace seki
