#pragma once
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "in_memory_engine.h"
#include "test_app.h"

namespace seki::testing {

// A TestApp whose preferences the test can inspect (keys written, write count).
struct ShellApp {
    memory::PreferenceMap preferences;
    TestApp app{&preferences};

    void Store(const std::vector<std::string>& keys, int value) {
        for (const auto& key : keys) preferences.Write(key, value);
    }
};

// A chapter's keys in problem order.
inline std::vector<std::string> KeysOf(char chapter_letter) {
    std::vector<std::string> keys;
    for (const Problem& problem : FindChapter(chapter_letter)->problems) keys.push_back(problem.key);
    return keys;
}

}  // namespace seki::testing
