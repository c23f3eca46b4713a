/*
 * Forks children that work on a real SQLite store, ends them with SIGKILL after a random delay,
 * and then examines the database file from the parent. The writing children report through a pipe
 * once an operation has returned, so what the parent reads is the least the file must hold. The
 * parent reaps a child before it opens the database, so two processes are not at work on the file
 * at once. Some rounds need the kill to land in the middle of the work, so the tests also count
 * outcomes to show that the delays hit it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/test_app.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;

// Values are spread over the keys "baa" to "ban", and a key gets a higher value each time round,
// which lets the checks compare by order.
constexpr int kKeys = 14;
constexpr int kRounds = 50;

// Value 0 gives "baa", 13 gives "ban" and 14 gives "baa" again.
std::string KeyFor(int value) { return std::string("ba") + static_cast<char>('a' + value % kKeys); }

// In the child any logged error ends it with its own exit status, so the
// parent can tell a store fault from the kill.
class ExitOnErrorLog : public Log {
public:
    void Info(std::string_view) override {}
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // process through fork.
    void Error(std::string_view) override { _exit(3); }
};

// Writes ever higher values, acknowledging each one once Write has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int first, int ack) {
    ExitOnErrorLog log;
    SqlitePreferenceStore store(folder, log);
    for (int value = first; value < first + 1'000'000; ++value) {
        store.Write(KeyFor(value), value);
        // The value goes to the pipe after the store has returned, so a kill between the two
        // leaves at most one stored value that the parent doesn't hear of.
        if (write(ack, &value, sizeof value) != sizeof value) _exit(4);
    }
    // An exit status instead of a signal makes the parent's WIFSIGNALED check fail, so running out
    // of values can't pass for a kill.
    _exit(0);
}

// A child process running `body` with the write end of a pipe, whose read end
// the parent keeps; pid is -1 when no child could be made.
struct Child {
    pid_t pid = -1;
    int from_child = -1;
};

// The body must end the process itself. If it returned, the child would go on into the parent's
// half of this function and run the rest of the test a second time.
template <typename Body>
Child StartChild(Body body) {
    int pipe_ends[2];
    // A failed pipe returns the defaults, and a failed fork gives pid -1 too, so callers need just
    // one check.
    if (pipe(pipe_ends) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipe_ends[0]);
        body(pipe_ends[1]);
    }
    // With the parent's copy of the write end closed, a read returns 0 once the child is dead.
    // Left open, it would block the draining loops forever.
    close(pipe_ends[1]);
    return {pid, pipe_ends[0]};
}

TEST(SqlitePreferenceStoreKill, EveryAcknowledgedWriteSurvivesSigkill) {
    TempFolder temp;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, 2000);

    std::map<std::string, int> acknowledged;
    int next = 0;
    int total_acks = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto [child, acks] = StartChild([&](int ack) { WriteUntilKilled(temp.path(), next, ack); });
        ASSERT_GE(child, 0);
        // With no acknowledgement this round, the one value that may still have landed is `next`,
        // which is last + 1.
        int last = next - 1;
        const auto acknowledge = [&](int value) {
            acknowledged[KeyFor(value)] = value;
            last = value;
            ++total_acks;
        };
        // The first read blocks until the child has opened the store and finished one write, so
        // the delay then starts among the writes.
        int value = 0;
        // Most kills land among the writes; every fifth may land while the store opens.
        if (round % 5 != 0 && read(acks, &value, sizeof value) == sizeof value) acknowledge(value);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped, no further write can arrive. Acknowledgements it had already
        // sent stay in the pipe and are drained below.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Statuses 3 and 4 from the child, a logged store error and a failed pipe write, end the
        // test here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
        while (read(acks, &value, sizeof value) == sizeof value) acknowledge(value);
        close(acks);

        RawDatabase database(temp.file());
        ASSERT_EQ(database.IntegrityCheck(), "ok");
        const auto rows = database.Rows();
        for (const auto& [key, value] : acknowledged) {
            ASSERT_TRUE(rows.count(key)) << key;
            // One write may have landed after its acknowledgement was due.
            EXPECT_GE(rows.at(key), value) << key;
            // If 20 was the last acknowledged value, 21 may be stored without the parent knowing,
            // but 22 can't have been started.
            EXPECT_LE(rows.at(key), last + 1) << key;
        }
        // Skips the value that may have landed unacknowledged: after 20 the next child starts at
        // 22, so values in the file keep rising.
        next = last + 2;
    }
    // Forty of the fifty rounds wait for one acknowledgement, so passing needs more than those
    // first writes.
    EXPECT_GT(total_acks, kRounds);
}

// A store of 300 solved problems, a setting and a broken key index, as a
// failing disk leaves one: every row still reads past the index.
void MakeDamagedStore(const std::filesystem::path& folder) {
    {
        // The scope closes the store before its file is overwritten below.
        memory::RecordingLog log;
        SqlitePreferenceStore store(folder, log);
        std::vector<PreferenceEntry> solved;
        for (int i = 0; i < 300; ++i) solved.push_back({"k" + std::to_string(i), 1});
        store.WriteAll(solved);
        store.Settings().Write("coordinates", "on");
    }
    // SQLite makes this index itself for the text primary key, and sqlite_master tells which page
    // it starts on.
    std::string root;
    RawDatabase(folder / "progress.sqlite")
        .Query("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", root);
    // Opening for input as well as output keeps the content; output alone would truncate the file.
    std::fstream file(folder / "progress.sqlite", std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so root page 3 starts at byte (3 - 1) * 4096 = 8192. This
    // relies on a page size of 4096.
    file.seekp((std::stoi(root) - 1) * 4096);
    file << std::string(4096, '\xA5');
}

// The microseconds a start on a copy of `damaged` takes, salvage included.
long SalvageTime(const std::filesystem::path& damaged) {
    // Works on a copy, because opening the store repairs the file and the caller still needs the
    // damaged one.
    TempFolder temp;
    std::filesystem::copy_file(damaged / "progress.sqlite", temp.file());
    const auto start = std::chrono::steady_clock::now();
    // The start is timed in a forked child, as in the killed rounds, so the figure includes the
    // cost of the fork and of the exit.
    const pid_t child = fork();
    if (child == 0) {
        memory::RecordingLog log;
        SqlitePreferenceStore store(temp.path(), log);
        // A non-empty kept_as is the sign that the store did salvage; without it the measured time
        // would be that of an ordinary start.
        _exit(store.Opening().kept_as.empty() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy is salvaged";
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

TEST(SqlitePreferenceStoreKill, AStartKilledWhileItSalvagesADamagedStoreLosesNoRow) {
    TempFolder damaged;
    MakeDamagedStore(damaged.path());
    const long salvage_us = SalvageTime(damaged.path());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", a salvaging start takes " + std::to_string(salvage_us) + " us");
    std::mt19937 random(seed);
    // The longest delay is the measured time of a whole salvaging start, so kills fall over its
    // full length.
    std::uniform_int_distribution<long> delay_us(0, salvage_us);

    int lost = 0;
    int killed = 0;
    for (int round = 0; round < 100; ++round) {
        TempFolder temp;
        // Each round starts from the same damage, whatever the last child did to its own copy.
        std::filesystem::copy_file(damaged.file(), temp.file());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            memory::RecordingLog log;
            SqlitePreferenceStore store(temp.path(), log);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that had already exited still waits to be reaped, so the kill does no harm and
        // the round isn't counted as killed.
        killed += WIFSIGNALED(status);

        memory::RecordingLog log;
        // This second start has to cope with whatever the kill left: an untouched damaged file, a
        // half-made salvage or a finished one.
        SqlitePreferenceStore next(temp.path(), log);
        int rows = 0;
        // Every key was stored with the value 1 and a missing key reads as 0, so the sum is the
        // number of rows found.
        for (int i = 0; i < 300; ++i) rows += next.Read("k" + std::to_string(i));
        lost += rows != 300 || next.Settings().Read("coordinates") != "on";
        EXPECT_EQ(rows, 300) << "round " << round;
        for (const char* leftover : {".salvaging", ".salvaged"})
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(temp.file()) += leftover)) << leftover;
    }
    EXPECT_EQ(lost, 0) << "starts after a kill that found less than the damaged store held";
    EXPECT_GT(killed, 10) << "kills that landed before the start had ended";
}

// Opens the chapter's menu on the store, says so, and resets the chapter.
[[noreturn]] void ResetUntilKilled(const std::filesystem::path& folder, const Chapter& chapter, int ready) {
    ExitOnErrorLog log;
    SqlitePreferenceStore store(folder, log);
    testing::TestApp app(&store);
    app.OpenAlone(chapter.menu);
    const char byte = 1;
    // The byte is sent just before the reset, so the parent's delay isn't used up by opening the
    // store and the menu.
    if (write(ready, &byte, 1) != 1) _exit(4);
    app.Run(chapter.menu, "Reset");
    _exit(0);
}

TEST(SqlitePreferenceStoreKill, AChapterResetKilledAtAnyMomentIsAllOrNothing) {
    TempFolder temp;
    const Chapter& chapter = Chapters().front();
    {
        ExitOnErrorLog log;
        // Opening the store once creates the prefs table that the raw inserts below need.
        SqlitePreferenceStore create(temp.path(), log);
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Long enough for a reset to finish in some rounds and not in others.
    std::uniform_int_distribution<int> delay_us(0, 1000);

    int reset = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        {
            // Puts every key of the chapter back to 1, so a 0 found after the kill comes from this
            // round's reset.
            RawDatabase solve(temp.file());
            solve.Exec("BEGIN");
            for (const Problem& problem : chapter.problems)
                solve.Exec("INSERT OR REPLACE INTO prefs VALUES ('" + problem.key + "', 1)");
            solve.Exec("COMMIT");
        }
        const auto [child, ready] = StartChild([&](int out) { ResetUntilKilled(temp.path(), chapter, out); });
        ASSERT_GE(child, 0);
        char byte = 0;
        // If the child dies early, the read returns 0 and fails here instead of hanging.
        ASSERT_EQ(read(ready, &byte, 1), 1) << "the child did not open the menu";
        close(ready);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Unlike the write tests, a clean exit is allowed, because the reset may be complete
        // before the signal arrives.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;

        RawDatabase database(temp.file());
        ASSERT_EQ(database.IntegrityCheck(), "ok");
        const auto rows = database.Rows();
        std::size_t zeros = 0;
        // A reset key must still have its row, holding 0: rows.at throws if the row is gone.
        for (const Problem& problem : chapter.problems) zeros += rows.at(problem.key) == 0;
        ASSERT_TRUE(zeros == 0 || zeros == chapter.problems.size()) << zeros << " of the chapter's keys were reset";
        reset += zeros != 0;
    }
    // The kills landed on both sides of the reset, so the rounds between them were tried too.
    EXPECT_GT(reset, 0);
    EXPECT_LT(reset, 200);
}

// Solves library problems one after another, acknowledging each once RecordTry has returned.
[[noreturn]] void SolveUntilKilled(const std::filesystem::path& folder, int first, int ack) {
    ExitOnErrorLog log;
    SqlitePreferenceStore store(folder, log);
    for (int n = first; n < first + 1'000'000; ++n) {
        store.Library().RecordTry("sgf:" + std::to_string(n), true);
        if (write(ack, &n, sizeof n) != sizeof n) _exit(4);
    }
    _exit(0);
}

TEST(SqlitePreferenceStoreKill, EveryAcknowledgedLibrarySolveSurvivesSigkill) {
    TempFolder temp;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, 2000);
    std::vector<int> acknowledged;
    int next = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto [child, acks] = StartChild([&](int ack) { SolveUntilKilled(temp.path(), next, ack); });
        ASSERT_GE(child, 0);
        int n = 0;
        // Waiting for one acknowledgement in every round also keeps the id list of the query below
        // from being empty.
        if (read(acks, &n, sizeof n) == sizeof n) acknowledged.push_back(n);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself, status " << status;
        while (read(acks, &n, sizeof n) == sizeof n) acknowledged.push_back(n);
        close(acks);
        // If 7 was the last acknowledged id, 8 may be recorded unheard, so the next child starts
        // at 9 and no acknowledged id repeats.
        next = (acknowledged.empty() ? next : acknowledged.back()) + 2;

        RawDatabase database(temp.file());
        ASSERT_EQ(database.IntegrityCheck(), "ok");
        std::string ids;
        for (int id : acknowledged) ids += (ids.empty() ? "'sgf:" : ",'sgf:") + std::to_string(id) + "'";
        std::string solved;
        // An unacknowledged solve isn't in the id list, so the count must match exactly, without
        // the margin of one that the first test allows.
        database.Query("SELECT count(*) FROM library_progress WHERE solved = 1 AND id IN (" + ids + ")", solved);
        ASSERT_EQ(solved, std::to_string(acknowledged.size()));
    }
    EXPECT_GT(acknowledged.size(), 20u);
}

}  // namespace
}  // namespace seki
