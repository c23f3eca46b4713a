#include <gtest/gtest.h>

#include <string>

#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;

TEST(SqliteSettings, AreKeptAcrossReopenInTheirOwnTable) {
    TempFolder temp;
    memory::RecordingLog log;
    const std::string odd = "window/'); DROP TABLE prefs; --";
    {
        SqlitePreferenceStore store(temp.path(), log);
        EXPECT_EQ(store.Settings().Read("theme"), std::nullopt);
        store.Settings().Write("theme", "dark");
        store.Settings().Write(odd, "1,2 3x4");
        store.Settings().Write("theme", "light");
        store.Write("aaa", 1);
    }
    SqlitePreferenceStore store(temp.path(), log);
    EXPECT_EQ(store.Settings().Read("theme"), "light");
    EXPECT_EQ(store.Settings().Read(odd), "1,2 3x4");
    EXPECT_EQ(RawDatabase(temp.file()).Rows(), (std::map<std::string, long long>{{"aaa", 1}}))
        << "prefs holds progress only";
    EXPECT_EQ(log.Lines(), std::vector<memory::RecordingLog::Line>{});
}

// The switch's old key in prefs becomes the setting at the first open, under
// the old rule (exactly 1 is on), and leaves prefs in the same change.
TEST(SqliteSettings, TheOldCoordinatesKeyMovesOnceToTheSettings) {
    const struct {
        const char* stored;  // an SQL value
        const char* setting;
    } cases[] = {{"1", "on"},   {"0", "off"},  {"2", "off"},     {"-1", "off"},
                 {"'1'", "on"}, {"1.0", "on"}, {"'abc'", "off"}, {"x'01'", "off"}};
    for (const auto& [stored, setting] : cases) {
        SCOPED_TRACE(stored);
        TempFolder temp;
        RawDatabase(temp.file())
            .Exec(
                "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                "INSERT INTO prefs VALUES ('aaa', 1), ('Coordinates', " +
                std::string(stored) + ")");
        memory::RecordingLog log;
        for (int open = 0; open < 2; ++open) {
            SqlitePreferenceStore store(temp.path(), log);
            EXPECT_EQ(store.Settings().Read("coordinates"), setting) << "open " << open;
            EXPECT_EQ(store.Read("Coordinates"), 0);
            EXPECT_EQ(store.Read("aaa"), 1);
        }
        std::string left;
        RawDatabase(temp.file()).Query("SELECT count(*) FROM prefs WHERE key = 'Coordinates'", left);
        EXPECT_EQ(left, "0");
        EXPECT_TRUE(log.Errors().empty());
    }
}

// A file written by an older app after a newer one moved the key: the newer
// prefs row is what the user chose last.
TEST(SqliteSettings, AnOldKeyWrittenAgainOverridesTheSetting) {
    TempFolder temp;
    memory::RecordingLog log;
    SqlitePreferenceStore(temp.path(), log).Settings().Write("coordinates", "on");
    RawDatabase(temp.file()).Exec("INSERT INTO prefs VALUES ('Coordinates', 0)");
    EXPECT_EQ(SqlitePreferenceStore(temp.path(), log).Settings().Read("coordinates"), "off");
}

}  // namespace
}  // namespace seki
