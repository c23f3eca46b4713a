#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"

namespace seki {
namespace {

using store_testing::RawDatabase;
using store_testing::TempFolder;

constexpr int kKeys = 14;
constexpr int kRounds = 50;

std::string KeyFor(int value) { return std::string("ba") + static_cast<char>('a' + value % kKeys); }

// In the child any logged error ends it with its own exit status, so the
// parent can tell a store fault from the kill.
class ExitOnErrorLog : public Log {
public:
    void Info(std::string_view) override {}
    void Error(std::string_view) override { _exit(3); }
};

// Writes ever higher values, acknowledging each one once Write has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int first, int ack) {
    ExitOnErrorLog log;
    SqlitePreferenceStore store(folder, log);
    for (int value = first; value < first + 1'000'000; ++value) {
        store.Write(KeyFor(value), value);
        if (write(ack, &value, sizeof value) != sizeof value) _exit(4);
    }
    _exit(0);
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
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            WriteUntilKilled(temp.path(), next, pipe_ends[1]);
        }
        close(pipe_ends[1]);
        int last = next - 1;
        const auto acknowledge = [&](int value) {
            acknowledged[KeyFor(value)] = value;
            last = value;
            ++total_acks;
        };
        int value = 0;
        // Most kills land among the writes; every fifth may land while the store opens.
        if (round % 5 != 0 && read(pipe_ends[0], &value, sizeof value) == sizeof value) acknowledge(value);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
        while (read(pipe_ends[0], &value, sizeof value) == sizeof value) acknowledge(value);
        close(pipe_ends[0]);

        RawDatabase database(temp.file());
        ASSERT_EQ(database.IntegrityCheck(), "ok");
        const auto rows = database.Rows();
        for (const auto& [key, value] : acknowledged) {
            ASSERT_TRUE(rows.count(key)) << key;
            // One write may have landed after its acknowledgement was due.
            EXPECT_GE(rows.at(key), value) << key;
            EXPECT_LE(rows.at(key), last + 1) << key;
        }
        next = last + 2;
    }
    EXPECT_GT(total_acks, kRounds);
}

}  // namespace
}  // namespace seki
