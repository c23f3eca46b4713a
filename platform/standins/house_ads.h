#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/standins/local_ads_sdk.h"

namespace seki::standins {

// What the local ads SDK serves: the maker's four other apps, each with its
// store address in the order the app's settings list them.
std::vector<HouseAd> HouseAds(const std::array<std::string, 4>& sibling_store_addresses);

}  // namespace seki::standins
