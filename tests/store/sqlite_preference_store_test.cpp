#include "platform/sqlite_preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/memory/in_memory_engine.h"
#include "Assets/Script/progress_store.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/test_app.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;
using ::testing::IsEmpty;
using ::testing::SizeIs;
namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary) << contents;
}

// Files in the folder whose names show they were moved aside.
std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            moved.push_back(entry.path());
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}

TEST(SqlitePreferenceStore, KeepsEveryWrittenValueAcrossReopen) {
    TempFolder temp;
    const fs::path folder = temp.path() / "not" / "yet" / "th?re#%41";
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(folder, log);
        EXPECT_EQ(store.Read("aaa"), 0);
        store.Write("aaa", 1);
        store.Write("aab", 1);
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
    EXPECT_EQ(raw.Rows().size(), 5u);
}

TEST(SqlitePreferenceStore, KeysAreDataNeverSql) {
    TempFolder temp;
    memory::RecordingLog log;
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
    const std::int32_t reread = SqlitePreferenceStore(folder, log).Read("aaa");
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
    const struct {
        const char* key;
        StoredFlag flag;
    } cases[] = {
        {"aaa", StoredFlag::Neither}, {"aab", StoredFlag::Neither}, {"aac", StoredFlag::One},
        {"aad", StoredFlag::Zero},    {"aae", StoredFlag::Zero},    {"Sound", StoredFlag::Neither},
    };
    for (const auto& row : cases) EXPECT_EQ(app.store().ReadFlag(row.key), row.flag) << row.key;
    EXPECT_EQ(app.store().Read("aab"), -1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(SqlitePreferenceStore, SkipsStoredValuesThatAreNoInt32WithOneErrorLine) {
    TempFolder temp;
    memory::RecordingLog log;
    { SqlitePreferenceStore create(temp.path(), log); }
    RawDatabase(temp.file())
        .Exec("INSERT INTO prefs VALUES ('text', 'abc'), ('real', 2.5), ('big', 2147483648), "
              "('small', -2147483649), ('blob', x'01'), ('aaa', 1)");

    SqlitePreferenceStore store(temp.path(), log);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    for (const char* key : {"text", "real", "big", "small", "blob"}) EXPECT_EQ(store.Read(key), 0) << key;
    EXPECT_EQ(store.Read("aaa"), 1);
    store.Write("big", 1);
    EXPECT_THAT(log.Errors(), SizeIs(1)) << "a skipped row can be written again";
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& folder)> apply;
    friend std::ostream& operator<<(std::ostream& out, const Damage& damage) { return out << damage.name; }
};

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
        for (int i = 0; i < 400; ++i) store.Write("key" + std::to_string(i), i);
    }
    std::fstream file(folder / "progress.sqlite", std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096);
    file << std::string(4096 * 2, '\xA5');
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsMovedAsideOnceLoggedAndTheStoreStartsEmpty) {
    TempFolder temp;
    GetParam().apply(temp.path());
    const std::string damaged = Contents(temp.file());
    const bool had_log = fs::exists(fs::path(temp.file()) += "-wal");
    const std::string log_contents = had_log ? Contents(fs::path(temp.file()) += "-wal") : "";
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(temp.path(), log);
        EXPECT_THAT(log.Errors(), SizeIs(1));
        EXPECT_EQ(store.Read("key1"), 0);
        store.Write("aaa", 1);
        EXPECT_THAT(log.Errors(), SizeIs(1));
    }
    const std::vector<fs::path> moved = MovedAside(temp.path());
    ASSERT_THAT(moved, SizeIs(1));
    EXPECT_TRUE(std::regex_match(moved[0].filename().string(),
                                 std::regex(R"(progress\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
        << moved[0];
    EXPECT_EQ(Contents(moved[0]), damaged);
    EXPECT_NE(log.Errors()[0].find(moved[0].filename().string()), std::string::npos) << log.Errors()[0];
    // The log moves unchanged; the -shm index holds no data and SQLite rebuilds it on any open.
    if (had_log) {
        EXPECT_EQ(Contents(fs::path(moved[0]) += "-wal"), log_contents);
        EXPECT_TRUE(fs::exists(fs::path(moved[0]) += "-shm"));
    }

    SqlitePreferenceStore reopened(temp.path(), log);
    EXPECT_EQ(reopened.Read("aaa"), 1);
    EXPECT_THAT(log.Errors(), SizeIs(1));
}

TEST_P(DamagedFile, DamagedAgainInTheSameSecondKeepsBothCopies) {
    TempFolder temp;
    memory::RecordingLog log;
    for (int round = 0; round < 2; ++round) {
        fs::remove(temp.file());
        GetParam().apply(temp.path());
        SqlitePreferenceStore store(temp.path(), log);
    }
    EXPECT_THAT(MovedAside(temp.path()), SizeIs(2));
    EXPECT_THAT(log.Errors(), SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(Store, DamagedFile,
                         ::testing::Values(Damage{"NotADatabase", NotADatabase}, Damage{"BrokenPages", BrokenPages}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder where no database can live: every write costs one error line and
// the session goes on in memory.
TEST(SqlitePreferenceStore, UnusableFolderKeepsValuesForTheSession) {
    TempFolder temp;
    WriteFile(temp.path() / "plain-file", "x");
    fs::create_directory(temp.path() / "progress.sqlite");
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
        EXPECT_THAT(log.Errors(), SizeIs(3));
    }
    EXPECT_TRUE(fs::is_directory(temp.path() / "progress.sqlite")) << "a file that is no database file is left alone";
    EXPECT_THAT(MovedAside(temp.path()), IsEmpty());
}

// Another program holds the file for itself while the store opens: what the
// file holds still reads, and the session goes on in memory.
TEST(SqlitePreferenceStore, FileHeldByAnotherProgramAtOpenStillReads) {
    TempFolder temp;
    const fs::path folder = temp.path() / "odd ?mode=rwc&immutable=0#%41";
    memory::RecordingLog log;
    {
        SqlitePreferenceStore store(folder, log);
        store.Write("aaa", 1);
    }
    RawDatabase other(folder / "progress.sqlite");
    other.Exec("PRAGMA locking_mode=EXCLUSIVE");
    other.Exec("BEGIN EXCLUSIVE");

    SqlitePreferenceStore store(folder, log);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_EQ(store.Read("aaa"), 1);
    store.Write("aaa", 0);
    EXPECT_EQ(store.Read("aaa"), 0);
    EXPECT_THAT(log.Errors(), SizeIs(2));
    EXPECT_THAT(MovedAside(folder), IsEmpty());
}

// A fault the disk raises while the store is open; undone when the guard goes.
using Refusal = std::function<std::shared_ptr<void>(const fs::path& folder)>;

// Files cannot grow: the kernel answers EFBIG as a full disk would, even to root.
std::shared_ptr<void> DiskFull(const fs::path&) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
    return std::shared_ptr<void>(nullptr, [before, old_handler](void*) {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, old_handler);
    });
}

// Another program holds the write lock.
std::shared_ptr<void> LockedByAnotherWriter(const fs::path& folder) {
    auto other = std::make_shared<RawDatabase>(folder / "progress.sqlite");
    other->Exec("BEGIN EXCLUSIVE");
    return other;
}

class RefusedWrite : public ::testing::TestWithParam<std::pair<const char*, Refusal>> {};

TEST_P(RefusedWrite, LogsOneErrorAndTheValueStillChangesInMemory) {
    TempFolder temp;
    memory::RecordingLog log;
    SqlitePreferenceStore store(temp.path(), log);
    store.Write("aaa", 1);
    {
        const auto fault = GetParam().second(temp.path());
        store.Write("aaa", 0);
    }
    EXPECT_EQ(store.Read("aaa"), 0);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    memory::RecordingLog other_log;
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

}  // namespace
}  // namespace seki
