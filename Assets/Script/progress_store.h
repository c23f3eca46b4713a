#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/preference_store.h"

namespace seki {

// What a stored flag means under the reading rule: only exactly 0 and exactly
// 1 mean something; any other value makes the reader change nothing.
enum class StoredFlag { Zero, One, Neither };

// The progress: one integer per problem key, and "Sound".
class ProgressStore {
public:
    explicit ProgressStore(PreferenceStore& preferences) : preferences_(preferences) {}

    std::int32_t Read(const std::string& key) const { return preferences_.Read(key); }
    void Write(const std::string& key, std::int32_t value) { preferences_.Write(key, value); }
    // All the entries or, after a crash part-way, none of them.
    void WriteAll(const std::vector<PreferenceEntry>& entries) { preferences_.WriteAll(entries); }
    StoredFlag ReadFlag(const std::string& key) const {
        const std::int32_t value = Read(key);
        if (value == 0) return StoredFlag::Zero;
        if (value == 1) return StoredFlag::One;
        return StoredFlag::Neither;
    }

private:
    PreferenceStore& preferences_;
};

inline const std::string kSoundKey = "Sound";

}  // namespace seki
