#pragma once
#include <string>
#include <vector>

namespace seki {

// A translated text with its places %1, %2, ... filled in, the way the
// layouts' texts are: the translation may put them in any order. The text is
// read once, so a value that holds "%1" itself (a file's name) stays as it is.
inline std::string FilledText(const std::string& pattern, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        std::size_t place = 0;
        std::size_t end = i + 1;
        // The longest number after '%' that names a value: %12 is the twelfth where there are twelve.
        while (pattern[i] == '%' && end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9' &&
               place * 10 + static_cast<std::size_t>(pattern[end] - '0') <= values.size())
            place = place * 10 + static_cast<std::size_t>(pattern[end++] - '0');
        if (place == 0) {
            filled += pattern[i];
            continue;
        }
        filled += values[place - 1];
        i = end - 1;
    }
    return filled;
}

}  // namespace seki
