#pragma once
#include <string>
#include <string_view>

namespace seki::standins {

// Whether the consent rules for ads apply in a region (ISO 3166-1 alpha-2,
// any case): the European Economic Area, the United Kingdom, Switzerland.
bool RegionRequiresConsent(std::string_view region);

// The region of a locale name: "DE" for "de_DE.UTF-8", "de-DE" or
// "en_DE@euro"; empty when the name carries none ("C", "POSIX", "en").
std::string RegionOfLocaleName(std::string_view locale_name);

// The region of the system locale (LC_ALL, else LC_MESSAGES, else LANG).
std::string SystemRegion();

}  // namespace seki::standins
