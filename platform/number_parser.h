#pragma once
#include <optional>
#include <string_view>

namespace seki {

// Reads a decimal number in the current locale's format into the nearest
// 32-bit float; no value when the text is no number or is out of range.
class NumberParser {
public:
    virtual ~NumberParser() = default;
    virtual std::optional<float> Parse(std::string_view text) const = 0;
};

}  // namespace seki
