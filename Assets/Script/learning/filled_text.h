#pragma once
#include <string>
#include <vector>

namespace seki {

// A translated text with its places %1, %2, ... filled in, the way the
// layouts' texts are: the translation may put them in any order.
inline std::string FilledText(std::string pattern, const std::vector<std::string>& values) {
    for (std::size_t i = values.size(); i-- > 0;) {
        const std::string place = "%" + std::to_string(i + 1);
        for (std::size_t at = pattern.find(place); at != std::string::npos;
             at = pattern.find(place, at + values[i].size()))
            pattern.replace(at, place.size(), values[i]);
    }
    return pattern;
}

}  // namespace seki
