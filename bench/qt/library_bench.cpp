// The learner's own library at 10,000 problems: checking the files, the
// library screen's first frame, and the app's memory with them all added.
// Each runs the shipped app as a whole process on generated problem files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/qt/child_process.h"

namespace seki::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
constexpr int kProblems = 10000;

const std::vector<std::string> kFrameLog = {"QT_QPA_PLATFORM=offscreen",
                                            "QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true"};

// A folder made for the run and removed at its end.
struct RunFolder {
    std::filesystem::path path;
    ~RunFolder() { std::filesystem::remove_all(path); }
};

std::string Point(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('a' + y)}; }

// 10,000 different problems, one per file, 100 files to a folder: a white
// stone with one liberty, an answer that takes it and a wrong move; each
// problem has one more black stone somewhere of its own, so that no two are alike.
const std::filesystem::path& Problems() {
    static const RunFolder folder{[] {
        std::string pattern = (std::filesystem::temp_directory_path() / "seki-bench-problems-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        const std::filesystem::path root = pattern;
        for (int i = 0; i < kProblems; ++i) {
            const int x = i % 14 + 1, y = i / 14 % 14 + 1, k = i / 196;
            const auto sub = root / std::to_string(i / 100);
            std::filesystem::create_directories(sub);
            std::ofstream(sub / (std::to_string(i) + ".sgf"))
                << "(;FF[4]GM[1]SZ[19]GN[Generated " << i << "]C[Black to play: capture.]AB[" << Point(x - 1, y) << "]["
                << Point(x, y - 1) << "][" << Point(x, y + 1) << "][" << Point(k % 19, 18 - k / 19) << "]AW["
                << Point(x, y) << "](;B[" << Point(x + 1, y) << "]C[RIGHT])(;B[" << Point(x + 1, y + 1) << "];W["
                << Point(x + 1, y) << "]C[White escapes.]))\n";
        }
        return root;
    }()};
    return folder.path;
}

std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seki-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// A data folder whose library holds the 10,000 problems, added once, untimed.
std::string LibraryOfTenThousand() {
    static const RunFolder data_dir{[] {
        const std::string dir = FreshDataDir();
        ChildProcess add({SEKI_APP, "--data-dir", dir, Problems().string()}, {"QT_QPA_PLATFORM=offscreen"});
        if (!add.WaitForLine("Added " + std::to_string(kProblems) + " problems"))
            throw std::runtime_error("the problems were not added");
        return std::filesystem::path(dir);
    }()};
    return data_dir.path.string();
}

void BM_CheckProblemsTenThousand(benchmark::State& state) {
    const std::string folder = Problems().string();
    for (auto _ : state) {
        const auto start = Clock::now();
        ChildProcess check({SEKI_APP, "--check-problems", folder}, {});
        if (check.Wait() != 0) throw std::runtime_error("--check-problems failed");
        state.SetIterationTime(Seconds(Clock::now() - start).count());
    }
    state.counters["problems_per_second"] =
        benchmark::Counter(kProblems * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckProblemsTenThousand)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// From the start to the library screen's first frame, with 10,000 problems in it (goal: under 300 ms).
void BM_LibraryFirstFrameTenThousand(benchmark::State& state) {
    const std::string data_dir = LibraryOfTenThousand();
    for (auto _ : state) {
        const auto start = Clock::now();
        ChildProcess app({SEKI_APP, "--data-dir", data_dir, "--screen", "Library"}, kFrameLog);
        if (!app.WaitForLine("Frame rendered")) throw std::runtime_error("no frame");
        state.SetIterationTime(Seconds(Clock::now() - start).count());
    }
}
BENCHMARK(BM_LibraryFirstFrameTenThousand)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Main's first frame with 10,000 problems in the library against an empty
// one: a start reads nothing of the library until its screen is asked for.
void BM_MainFirstFrameWithTenThousand(benchmark::State& state) {
    const std::string full = LibraryOfTenThousand();
    const std::string empty = FreshDataDir();
    const auto first_frame = [](const std::string& data_dir) {
        const auto start = Clock::now();
        ChildProcess app({SEKI_APP, "--data-dir", data_dir}, kFrameLog);
        if (!app.WaitForLine("Frame rendered")) throw std::runtime_error("no frame");
        return Seconds(Clock::now() - start).count();
    };
    first_frame(empty);  // the empty folder's store is made once, untimed
    double with = 0, without = 0;
    for (auto _ : state) {
        const double once = first_frame(full);
        with += once;
        without += first_frame(empty);
        state.SetIterationTime(once);
    }
    std::filesystem::remove_all(empty);
    const double n = static_cast<double>(state.iterations());
    state.counters["main_ms_10000"] = with / n * 1000;
    state.counters["main_ms_empty"] = without / n * 1000;
}
BENCHMARK(BM_MainFirstFrameWithTenThousand)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Resident memory on the library screen with 10,000 problems added, against
// the same screen with an empty library.
void BM_LibraryMemoryTenThousand(benchmark::State& state) {
    const std::string full = LibraryOfTenThousand();
    const std::string empty = FreshDataDir();
    const auto resident = [](const std::string& data_dir) {
        ChildProcess app({SEKI_APP, "--data-dir", data_dir, "--screen", "Library"}, kFrameLog);
        if (!app.WaitForLine("Frame rendered")) throw std::runtime_error("no frame");
        return static_cast<double>(app.ResidentKiB());
    };
    double with = 0, without = 0;
    for (auto _ : state) {
        with = resident(full);
        without = resident(empty);
    }
    std::filesystem::remove_all(empty);
    state.counters["rss_mib_10000"] = with / 1024;
    state.counters["rss_mib_empty"] = without / 1024;
}
BENCHMARK(BM_LibraryMemoryTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace seki::bench
