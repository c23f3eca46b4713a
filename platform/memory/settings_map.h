/*
 * Holds settings in a map, where a key never written reads as no value, which differs from a key
 * written as an empty string.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/settings_store.h"

namespace seki::memory {

// Settings kept in memory only, for tests and benchmarks.
class SettingsMap : public SettingsStore {
public:
    std::optional<std::string> Read(const std::string& key) const override {
        const auto found = values_.find(key);
        if (found == values_.end()) return std::nullopt;
        return found->second;
    }
    // Writing a key again replaces its value, so the last write wins.
    void Write(const std::string& key, const std::string& value) override { values_.insert_or_assign(key, value); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace seki::memory
