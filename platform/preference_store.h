#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store_opening.h"

namespace seki {

struct PreferenceEntry {
    std::string key;
    std::int32_t value;
};

// Persistent integers keyed by strings. A missing key reads 0. A write is
// durable once it returns; reads never touch the storage medium.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::int32_t Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, std::int32_t value) = 0;
    // Writes every entry in order as one change: after a crash either all of
    // them or none are there. A store whose writes cannot be cut off part-way
    // (one in memory) may keep this default.
    virtual void WriteAll(const std::vector<PreferenceEntry>& entries) {
        for (const PreferenceEntry& entry : entries) Write(entry.key, entry.value);
    }
    // What the user should hear about the store's opening; nothing by default.
    virtual StoreOpening Opening() const { return {}; }
};

}  // namespace seki
