#pragma once
#include <array>
#include <string_view>

namespace seki {

// The entry fields of a counting problem and the operations that read them:
// Black first, then White; a problem has as many entries as expected numbers.
struct CountingEntry {
    std::string_view field;
    std::string_view operation;
};

inline constexpr std::array<CountingEntry, 2> kCountingEntries = {{
    {"Black", "GetBlackInfo"},
    {"White", "GetWhiteInfo"},
}};

}  // namespace seki
