#pragma once
#include <vector>

#include "settings.h"
#include "standins/local_ads_sdk.h"

namespace seki {

// The ads the local ads SDK serves: the maker's four other apps.
std::vector<standins::HouseAd> HouseAds(const AppSettings& settings);

}  // namespace seki
