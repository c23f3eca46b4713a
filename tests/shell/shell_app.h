#pragma once
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/test_app.h"

namespace seki::testing {

// Passes everything on to the real store and remembers each write in order.
class WriteRecorder : public PreferenceStore {
public:
    explicit WriteRecorder(PreferenceStore& store) : store_(store) {}
    std::int32_t Read(const std::string& key) const override { return store_.Read(key); }
    void Write(const std::string& key, std::int32_t value) override {
        store_.Write(key, value);
        writes.push_back(key + "=" + std::to_string(value));
    }
    std::vector<std::string> writes;  // "gaa=0"

private:
    PreferenceStore& store_;
};

// The real behaviours over the SQLite store in a fresh folder, whose writes the test can see.
struct ShellApp {
    store_testing::TempFolder folder;
    memory::RecordingLog store_log;
    SqlitePreferenceStore stored{folder.path(), store_log};
    WriteRecorder preferences{stored};
    TestApp app{&preferences, &stored.Settings()};

    ~ShellApp() { EXPECT_EQ(store_log.Errors(), std::vector<std::string>{}) << "the store works on its file"; }

    // Puts values in the store before the test acts; not recorded as writes.
    void Store(const std::vector<std::string>& keys, int value) {
        for (const auto& key : keys) stored.Write(key, value);
    }
};

// A chapter's keys in problem order.
inline std::vector<std::string> KeysOf(char chapter_letter) {
    std::vector<std::string> keys;
    for (const Problem& problem : FindChapter(chapter_letter)->problems) keys.push_back(problem.key);
    return keys;
}

}  // namespace seki::testing
