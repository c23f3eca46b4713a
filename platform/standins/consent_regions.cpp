/*
 * Finds a region in a locale name or the environment and looks it up in a fixed table of
 * upper-case codes. An empty region matches no entry, so an unknown region counts as needing no
 * consent.
 */
#include "platform/standins/consent_regions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace seki::standins {
namespace {

// EU members, then the rest of the EEA, the United Kingdom and Switzerland.
constexpr std::array<std::string_view, 32> kConsentRegions = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", "IE", "IT",
    "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO", "GB", "CH",
};

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

}  // namespace

bool RegionRequiresConsent(std::string_view region) {
    return std::find(kConsentRegions.begin(), kConsentRegions.end(), Upper(region)) != kConsentRegions.end();
}

std::string RegionOfLocaleName(std::string_view locale_name) {
    auto language_end = locale_name.find_first_of("_-");
    if (language_end == std::string_view::npos) return "";
    auto region = locale_name.substr(language_end + 1);
    // For "de_DE.UTF-8" the part after the underscore is "DE.UTF-8", cut at the dot to "DE".
    return Upper(region.substr(0, region.find_first_of(".@")));
}

std::string SystemRegion() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is not empty decides, even without a region: LC_ALL=C gives ""
        // whatever LANG says.
        if (value && *value) return RegionOfLocaleName(value);
    }
    return "";
}

}  // namespace seki::standins
