#pragma once
#include <string>

namespace seki {

// An error reported by the ads or consent SDK.
struct SdkError {
    int code = 0;
    std::string message;

    // "code 3: No ad to show."
    std::string ToString() const { return "code " + std::to_string(code) + ": " + message; }
    bool operator==(const SdkError&) const = default;
};

}  // namespace seki
