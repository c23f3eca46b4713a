#pragma once
#include <cstdint>
#include <string>

namespace seki {

// Persistent integers keyed by strings. A missing key reads 0. A write is
// durable once it returns; reads never touch the storage medium.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::int32_t Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, std::int32_t value) = 0;
};

}  // namespace seki
