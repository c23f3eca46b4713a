#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/progress_store.h"
#include "Assets/Script/registry.h"
#include "Assets/Script/services.h"
#include "Assets/Script/settings.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/memory/settings_map.h"
#include "platform/screen_director.h"
#include "platform/sqlite_preference_store.h"

namespace seki {
namespace {

class NoNumbers : public NumberParser {
public:
    std::optional<float> Parse(std::string_view) const override { return std::nullopt; }
};

// A fresh temporary folder, removed with its contents after everything declared later.
struct BenchFolder {
    BenchFolder() : path((std::filesystem::temp_directory_path() / "seki-menu-bench-XXXXXX").string()) {
        if (!mkdtemp(path.data())) throw std::runtime_error("mkdtemp failed for " + path);
    }
    ~BenchFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

// One chapter menu's per-frame step (refresh and back-key test) for chapter A,
// 14 problems, with part of the chapter solved, on Android with no key held,
// over the SQLite store in a fresh folder.
void BM_ChapterMenuFrameStep(benchmark::State& state) {
    const BenchFolder folder;
    memory::RecordingLog log;
    SqlitePreferenceStore preferences(folder.path, log);
    const auto& problems = FindChapterByMenu("AMain")->problems;
    for (std::size_t i = 0; i < problems.size(); ++i) preferences.Write(problems[i].key, i % 3 == 0 ? 1 : 0);
    ProgressStore store(preferences);
    memory::Platform platform;
    platform.SetAndroid(true);
    memory::RecordingUrlOpener urls;
    const AppSettings settings;
    memory::SettingsMap user_settings;
    const NoNumbers numbers;
    memory::EventRecord record;
    std::optional<Services> services;
    memory::ScreenTable screens([&](const std::string& name) { return CreateBehaviour(name, *services); }, record);
    ScreenDirector director(screens, log);
    services.emplace(
        Services{store, log, numbers, director, platform, urls, nullptr, nullptr, settings, user_settings});
    screens.Define("A menu", {"AMain"});
    director.Open("A menu");
    Behaviour& menu = screens.BehaviourNamed("AMain");

    // The in-memory objects record every call; clearing keeps memory flat.
    int frames = 0;
    for (auto _ : state) {
        menu.Update();
        if (++frames == 1024) {
            record.Clear();
            frames = 0;
        }
    }
    benchmark::DoNotOptimize(record.Events().size());
}
BENCHMARK(BM_ChapterMenuFrameStep);

}  // namespace
}  // namespace seki
