/*
 * Pairs each fixed app title with the store address at the same index in the settings.
 */
#include "house_ads.h"

#include <array>
#include <string_view>

namespace seki {
namespace {

// In the order of AppSettings::sibling_store_addresses.
constexpr std::array<std::string_view, 4> kSiblingTitles = {
    "Shogi Quest",
    "Renju Drill",
    "Chess Tactics",
    "Othello Lab",
};

}  // namespace

std::vector<standins::HouseAd> HouseAds(const AppSettings& settings) {
    std::vector<standins::HouseAd> ads;
    // The titles set the bound, so the settings need at least four addresses, in the same order.
    for (std::size_t i = 0; i < kSiblingTitles.size(); ++i)
        ads.push_back({std::string(kSiblingTitles[i]), settings.sibling_store_addresses[i]});
    return ads;
}

}  // namespace seki
