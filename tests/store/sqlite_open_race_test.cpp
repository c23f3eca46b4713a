#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"

namespace seki {
namespace {

namespace fs = std::filesystem;
using store_testing::RawDatabase;
using store_testing::TempFolder;

constexpr int kProcesses = 6;
constexpr int kRounds = 15;

// Starts kProcesses children that open the store in `folder` at the same
// moment (each waits on one pipe the parent then closes) and write a key of
// their own; true when every one opened without a word and kept its write.
bool OpenAllAtOnce(const fs::path& folder) {
    int gate[2];
    if (pipe(gate) != 0) return false;
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(gate[1]);
            char ignored;
            (void)!read(gate[0], &ignored, 1);
            memory::RecordingLog log;
            SqlitePreferenceStore store(folder, log);
            store.Write("p" + std::to_string(i), 1);
            for (const std::string& line : log.Errors()) fprintf(stderr, "%s\n", line.c_str());
            const bool quiet = log.Errors().empty() && store.Opening().unsaved == StoreOpening::Unsaved::No &&
                               store.Opening().kept_as.empty();
            _exit(quiet ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    bool all = true;
    for (const pid_t pid : children) {
        int status = 0;
        all = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    memory::RecordingLog log;
    SqlitePreferenceStore store(folder, log);
    for (int i = 0; i < kProcesses; ++i) all = store.Read("p" + std::to_string(i)) == 1 && all;
    return all;
}

int FilesIn(const fs::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

// A fresh folder, or a file whose prefs table has another shape: whoever is
// first mends it, the others find it whole, nobody is told of a fault and
// nothing is moved aside.
TEST(SqliteStoreOpenRace, ProcessesOpeningOneFolderAtOnceAllKeepTheirProgress) {
    for (const bool other_shape : {false, true}) {
        SCOPED_TRACE(other_shape ? "a prefs table of another shape" : "a fresh folder");
        int failed = 0;
        for (int round = 0; round < kRounds; ++round) {
            TempFolder temp;
            if (other_shape)
                RawDatabase(temp.file())
                    .Exec(
                        "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT, value TEXT);"
                        "INSERT INTO prefs VALUES ('aaa', '1')");
            failed += OpenAllAtOnce(temp.path()) ? 0 : 1;
            EXPECT_LE(FilesIn(temp.path()), 3) << "only the file, its -wal and -shm";
            if (other_shape) {
                RawDatabase check(temp.file());
                std::string kept;
                check.Query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'prefs_before_%'", kept);
                EXPECT_EQ(kept, "1") << "mended once";
                EXPECT_EQ(check.Rows().at("aaa"), 1);
            }
        }
        EXPECT_EQ(failed, 0) << "rounds of " << kRounds
                             << " in which a process lost its progress or was told of a fault";
    }
}

}  // namespace
}  // namespace seki
