/*
 * Forks a child that saves to the store until it is killed, then compares the file with what the
 * child acknowledged through a pipe. Each acknowledgement is one 64-bit number, positive for an
 * attempt and negative for an import. The twelve rounds share one folder, so later children open a
 * file that a kill left behind. The moment of the kill is random, and the seed is shown on
 * failure.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;

constexpr int kImported = 40;  // attempts in each import

class ExitOnErrorLog : public Log {
public:
    void Info(std::string_view) override {}
    // Ending the child here makes it exit without a signal, which the parent's WIFSIGNALED check
    // reports.
    void Error(std::string_view) override { _exit(3); }
};

// Saves attempts started at first, first + 1, ..., with an import of
// kImported attempts after every tenth, acknowledging each once it returned:
// the attempt's start, or minus the import's first start.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, std::int64_t first, int ack) {
    ExitOnErrorLog log;
    SqlitePreferenceStore store(folder, log);
    // The step of 41 leaves room for an import's starts. From 1 the attempts are 1, 42, 83 and so
    // on; the tenth is 370, its import takes 371 to 410, and the next attempt is 411.
    for (std::int64_t start = first;; start += 1 + kImported) {
        Attempt attempt{.problem = "aaa", .started_ms = start, .wrong_touches = 1};
        store.History().Save(attempt, {ReviewChange::Kind::Put, {"aaa", 1, start}});
        if (write(ack, &start, sizeof start) != sizeof start) _exit(4);
        if (start % 10 != 0) continue;
        ProgressChanges changes;
        for (int i = 1; i <= kImported; ++i)
            changes.attempts.push_back({.problem = "imp" + std::to_string(start), .started_ms = start + i});
        changes.course = {{"aab", 1}};
        if (!store.Import(changes)) _exit(5);
        // For start 370 this sends -371, which the parent turns back into 'imp370' by -ack - 1.
        const std::int64_t imported = -(start + 1);
        if (write(ack, &imported, sizeof imported) != sizeof imported) _exit(4);
    }
}

std::int64_t Count(RawDatabase& database, const std::string& where) {
    // Test-made conditions only: the store itself binds every value.
    std::string count;
    database.Query("SELECT count(*) FROM attempts WHERE " + where, count);
    return std::stoll(count);
}

// A kill while attempts are saved or an import is written loses no
// acknowledged attempt, and leaves each import whole or not there at all.
TEST(HistoryKill, NothingAcknowledgedIsLostAndAnImportIsWholeOrNone) {
    TempFolder temp;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::int64_t next = 1;
    int imports = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            SaveUntilKilled(temp.path(), next, ends[1]);
        }
        // The parent must give up its own write end, or the reads after the child's death would
        // wait forever instead of meeting the end of the pipe.
        close(ends[1]);
        std::vector<std::int64_t> acks;
        const int wanted = std::uniform_int_distribution<int>(1, 60)(random);
        std::int64_t value = 0;
        while (static_cast<int>(acks.size()) < wanted && read(ends[0], &value, sizeof value) == sizeof value)
            acks.push_back(value);
        // Acknowledgements already in the pipe survive the child, so the loop after waitpid
        // collects them as well.
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        while (read(ends[0], &value, sizeof value) == sizeof value) acks.push_back(value);
        close(ends[0]);

        RawDatabase database(temp.file());
        for (const std::int64_t ack : acks) {
            if (ack > 0) {
                EXPECT_EQ(Count(database, "problem = 'aaa' AND started_ms = " + std::to_string(ack)), 1) << ack;
            } else {
                ++imports;
                EXPECT_EQ(Count(database, "problem = 'imp" + std::to_string(-ack - 1) + "'"), kImported);
            }
        }
        // This also covers an import that was killed before its acknowledgement: it may be
        // present, but then with all 40 attempts.
        std::string torn;
        database.Query(
            "SELECT count(*) FROM (SELECT problem FROM attempts WHERE problem LIKE 'imp%' GROUP BY problem "
            "HAVING count(*) <> " +
                std::to_string(kImported) + ")",
            torn);
        EXPECT_EQ(torn, "0") << "an import is there in part";
        std::string last;
        database.Query("SELECT max(started_ms) FROM attempts", last);
        // The maximum includes attempts saved but never acknowledged, so the next child reuses no
        // start: 410 gives 451.
        next = (last.empty() ? next : std::stoll(last)) + 1 + kImported;
    }
    EXPECT_GT(imports, 0) << "no kill came after an import";
}

}  // namespace
}  // namespace seki
