#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory/in_memory_engine.h"
#include "tests/support/test_app.h"

namespace seki::testing {

// A preference map whose writes are placed among the screen events, so that a
// test sees whether a write came before or after the objects it goes with.
class TimelineStore : public PreferenceStore {
public:
    void Follow(const TestApp& app) { app_ = &app; }
    std::int32_t Read(const std::string& key) const override { return values_.Read(key); }
    void Write(const std::string& key, std::int32_t value) override {
        values_.Write(key, value);
        writes_.push_back({app_->Events().size(), "write " + key + "=" + std::to_string(value)});
    }
    // Puts a value in place before the test, outside the timeline.
    void Preset(const std::string& key, std::int32_t value) { values_.Write(key, value); }
    bool Contains(const std::string& key) const { return values_.Contains(key); }
    // Screen events with the writes where they happened.
    std::vector<std::string> Merge(const std::vector<std::string>& events) const {
        std::vector<std::string> merged;
        std::size_t next = 0;
        for (std::size_t i = 0; i <= events.size(); ++i) {
            for (; next < writes_.size() && writes_[next].first == i; ++next) merged.push_back(writes_[next].second);
            if (i < events.size()) merged.push_back(events[i]);
        }
        return merged;
    }
    void Clear() { writes_.clear(); }

private:
    const TestApp* app_ = nullptr;
    memory::PreferenceMap values_;
    std::vector<std::pair<std::size_t, std::string>> writes_;
};

class ProblemTest : public ::testing::Test {
protected:
    ProblemTest() { store_.Follow(app_); }

    // Opens the problem's screen alone, with the store as it is now.
    void Open(const std::string& problem) {
        problem_ = problem;
        app_.OpenAlone(problem);
    }
    void Run(const std::string& operation) { app_.Run(problem_, operation); }
    void Set(const std::string& key, std::int32_t value) { store_.Preset(key, value); }
    std::int32_t Stored(const std::string& key) { return app_.store().Read(key); }
    bool Shown(const std::string& field) { return app_.Object(problem_ + "." + field).visible(); }
    void Type(const std::string& field, const std::string& text) { app_.Field(problem_ + "." + field).Type(text); }

    // Everything since the last call: shows, hides, texts and writes in order.
    std::vector<std::string> Timeline() {
        auto merged = store_.Merge(app_.Events());
        app_.ClearEvents();
        store_.Clear();
        return merged;
    }

    // Event lines for this problem's objects: Show("Good") is "show AAA.Good".
    std::string Show(const std::string& field) const { return "show " + problem_ + "." + field; }
    std::string Hide(const std::string& field) const { return "hide " + problem_ + "." + field; }
    std::string Write(std::int32_t value) const {
        std::string key = problem_;
        for (char& c : key) c = static_cast<char>(c - 'A' + 'a');
        return "write " + key + "=" + std::to_string(value);
    }
    // The six fixed texts, set in this order on every problem screen.
    std::vector<std::string> Texts() const {
        const std::string p = "text " + problem_ + ".";
        return {p + "Description=Try to think it through again~!",
                p + "Good=That\xE2\x80\x99s correct~!",
                p + "Main=Back to \n Main",
                p + "Next=Next \n Question",
                p + "Again=Solve \n again",
                p + "Back=Previous \n Question"};
    }

    TimelineStore store_;
    TestApp app_{&store_};
    std::string problem_;
};

// Joins lists of event lines into one expected timeline.
inline std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace seki::testing
