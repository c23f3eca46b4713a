// The app as a user starts it, offscreen: how long until the first frame of
// Main compared with a minimal Qt Quick window, and what an idle chapter menu
// costs. Both run whole processes, so each iteration is a fresh cold start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "bench/qt/child_process.h"

namespace seki::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The scene graph's timing log prints one line per rendered frame, with the
// time since the process started.
const std::vector<std::string> kFrameLog = {"QT_QPA_PLATFORM=offscreen",
                                            "QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true",
                                            "QT_MESSAGE_PATTERN=%{time process} %{message}"};
const std::string kRendered = "Frame rendered";

std::string FreshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seki-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// From starting the program to its first rendered frame.
double SecondsToFirstFrame(const std::vector<std::string>& command) {
    const auto start = Clock::now();
    ChildProcess child(command, kFrameLog);
    if (!child.WaitForLine(kRendered)) throw std::runtime_error(command[0] + " rendered no frame");
    return Seconds(Clock::now() - start).count();
}

// A start left running for a second, as a user's: what a start keeps for
// the next one (the fonts its first frame showed) is written by then.
void RunForASecond(const std::vector<std::string>& command) {
    ChildProcess child(command, kFrameLog);
    if (!child.WaitForLine(kRendered)) throw std::runtime_error(command[0] + " rendered no frame");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    child.Stop();
}

// Each iteration starts both programs, one after the other, each up to its
// first frame: the figures stand side by side. Main's first frame already
// shows what the behaviours' start steps set (the 21 counts). The data folder
// is the user's usual one, made by an untimed first run left running as a
// user's (a first run ever also creates the database, once in the app's life).
void BM_ColdStartMainAgainstMinimalWindow(benchmark::State& state) {
    const std::string data_dir = FreshDataDir();
    RunForASecond({SEKI_APP, "--data-dir", data_dir});
    double app = 0, minimal = 0;
    for (auto _ : state) {
        minimal += SecondsToFirstFrame({SEKI_MINIMAL_WINDOW});
        const double once = SecondsToFirstFrame({SEKI_APP, "--data-dir", data_dir});
        app += once;
        state.SetIterationTime(once);
    }
    std::filesystem::remove_all(data_dir);
    const double n = static_cast<double>(state.iterations());
    state.counters["main_ms"] = app / n * 1000;
    state.counters["minimal_ms"] = minimal / n * 1000;
    state.counters["ratio"] = app / minimal;
}
BENCHMARK(BM_ColdStartMainAgainstMinimalWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

int FramesBetween(const std::string& log, double from, double to) {
    std::istringstream lines(log);
    std::string line;
    int frames = 0;
    while (std::getline(lines, line)) {
        if (line.find(kRendered) == std::string::npos) continue;
        const double at = std::atof(line.c_str());
        if (at > from && at <= to) ++frames;
    }
    return frames;
}

// Chapter A's menu left alone for ten seconds after a one-second settle.
void BM_IdleChapterMenu(benchmark::State& state) {
    constexpr double kSettle = 1.0, kIdle = 10.0;
    int frames = 0;
    double cpu_percent = 0;
    for (auto _ : state) {
        const std::string data_dir = FreshDataDir();
        ChildProcess child({SEKI_APP, "--data-dir", data_dir, "--screen", "Menu A"}, kFrameLog);
        std::this_thread::sleep_for(Seconds(kSettle));
        const auto cpu_before = child.CpuTime();
        const auto wall_before = Clock::now();
        std::this_thread::sleep_for(Seconds(kIdle));
        const auto cpu = child.CpuTime() - cpu_before;
        const double wall = Seconds(Clock::now() - wall_before).count();
        child.Stop();
        frames = FramesBetween(child.RestOfOutput(), kSettle, kSettle + kIdle);
        cpu_percent = cpu.count() / wall * 100;
        state.SetIterationTime(wall);
        std::filesystem::remove_all(data_dir);
    }
    state.counters["frames_rendered"] = frames;
    state.counters["cpu_percent_of_one_core"] = cpu_percent;
}
BENCHMARK(BM_IdleChapterMenu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace seki::bench
