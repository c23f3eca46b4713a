/*
 * Measures reading and writing progress values in the SQLite store, with a lookup in a plain hash
 * map as the baseline. Each store benchmark builds its own filled BenchStore before its loop, so
 * setup stays out of the timing. The write benchmarks go through TimeEachWrite, which adds
 * percentiles to the library's own figures, and the last benchmark replays the work of a menu
 * frame on top of the store.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/count_text.h"
#include "Assets/Script/progress_store.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"

namespace seki {
namespace {

namespace fs = std::filesystem;

// A real store in a fresh temporary folder, holding every key the app uses.
class BenchStore {
public:
    BenchStore() : folder_(MakeFolder()), store_(folder_, log_) {
        // Values alternate by position within a chapter, starting at 0, so a chapter of 14
        // problems has 7 marked solved.
        for (const Chapter& chapter : Chapters())
            for (std::size_t i = 0; i < chapter.problems.size(); ++i)
                store_.Write(chapter.problems[i].key, static_cast<std::int32_t>(i % 2));
        store_.Write(kSoundKey, 1);
    }
    ~BenchStore() {
        std::error_code ignored;
        // The overload with an error code does not report a failed removal by throwing, which
        // would end the program if it left a destructor.
        fs::remove_all(folder_, ignored);
    }
    PreferenceStore& store() { return store_; }

private:
    static fs::path MakeFolder() {
        std::string pattern = (fs::temp_directory_path() / "seki-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        return pattern;
    }
    // Members are built in this order and the store takes the other two, so it must stay last.
    fs::path folder_;
    memory::RecordingLog log_;
    SqlitePreferenceStore store_;
};

// Shared by both read benchmarks and the single write, so their figures concern the same key.
const std::string kReadKey = "ban";

// Holds the same keys and values as BenchStore, so the gap to StoreRead comes from the store and
// not from the data.
void PlainMapRead(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (const Chapter& chapter : Chapters())
        for (std::size_t i = 0; i < chapter.problems.size(); ++i)
            map[chapter.problems[i].key] = static_cast<int>(i % 2);
    map[kSoundKey] = 1;
    for (auto _ : state) {
        const auto found = map.find(kReadKey);
        // Without this the compiler could drop a lookup whose result goes unused.
        benchmark::DoNotOptimize(found == map.end() ? 0 : found->second);
    }
}
BENCHMARK(PlainMapRead)->Repetitions(5)->ReportAggregatesOnly(true);

void StoreRead(benchmark::State& state) {
    BenchStore bench;
    PreferenceStore& store = bench.store();
    for (auto _ : state) benchmark::DoNotOptimize(store.Read(kReadKey));
}
BENCHMARK(StoreRead)->Repetitions(5)->ReportAggregatesOnly(true);

// Runs `write` (given 0 and 1 in turn) once per iteration, each timed on its
// own; median_us is the figure that counts (the mean also carries the WAL
// checkpoint every thousand writes).
template <typename Write>
void TimeEachWrite(benchmark::State& state, Write write) {
    std::vector<double> micros;
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The low bit gives 0, 1, 0, 1 and so on, so consecutive writes carry different values.
        write(value++ & 1);
        // The elapsed time is computed before push_back runs, so growth of the vector stays out of
        // the sample.
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // With no samples the indexing below would read past the end.
    if (micros.empty()) return;
    state.counters["median_us"] = micros[micros.size() / 2];
    // Integer division keeps the index below the size: 1000 samples pick index 990, a single
    // sample picks 0.
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void StoreDurableWrite(benchmark::State& state) {
    BenchStore bench;
    TimeEachWrite(state, [&](std::int32_t value) { bench.store().Write(kReadKey, value); });
}
BENCHMARK(StoreDurableWrite)->Repetitions(5)->ReportAggregatesOnly(true);

// A chapter's reset: its 14 values in one transaction.
void StoreChapterReset(benchmark::State& state) {
    BenchStore bench;
    std::vector<PreferenceEntry> entries;
    for (const Problem& problem : Chapters().front().problems) entries.push_back({problem.key, 0});
    TimeEachWrite(state, [&](std::int32_t value) {
        // Setting the values happens inside the timed call, so each sample covers this loop as
        // well as the transaction.
        for (auto& entry : entries) entry.value = value;
        bench.store().WriteAll(entries);
    });
}
BENCHMARK(StoreChapterReset)->Repetitions(5)->ReportAggregatesOnly(true);

// What one frame of chapter A's menu does: 14 reads from the SQLite store,
// 15 visibility changes (14 solved marks and the sound object) and the
// completion line, on the in-memory engine.
void ChapterMenuRefresh(benchmark::State& state) {
    BenchStore bench;
    ProgressStore progress(bench.store());
    const Chapter& chapter = Chapters().front();
    memory::EventRecord record;
    std::vector<std::unique_ptr<memory::Object>> marks;
    // The first mark has no number: the names end in Ok, Ok1, Ok2 and so on.
    for (std::size_t i = 0; i < chapter.problems.size(); ++i)
        marks.push_back(std::make_unique<memory::Object>(chapter.menu + ".Ok" + (i ? std::to_string(i) : ""), record));
    memory::Object sound(chapter.menu + ".SoundEffect", record);
    memory::Object line(chapter.menu + ".CountSub", record);
    // Lives outside the frame loop, so a flag that reads as Neither keeps its last contribution to
    // the total, at first 0.
    std::vector<float> counters(chapter.problems.size(), 0.0f);

    for (auto _ : state) {
        for (std::size_t i = 0; i < chapter.problems.size(); ++i) {
            switch (progress.ReadFlag(chapter.problems[i].key)) {
                case StoredFlag::Zero:
                    marks[i]->Hide(), counters[i] = 0.0f;
                    break;
                case StoredFlag::One:
                    marks[i]->Show(), counters[i] = 1.0f;
                    break;
                case StoredFlag::Neither:
                    break;
            }
        }
        sound.Show();
        // With BenchStore's alternating values, 14 problems add up to 7.
        float total = 0.0f;
        for (float counter : counters) total += counter;
        line.SetText("Complete : " + CountText(total) + chapter.denominator);
        // The objects log their calls in record, which would otherwise grow with the iteration
        // count.
        record.Clear();
    }
}
BENCHMARK(ChapterMenuRefresh)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace seki
