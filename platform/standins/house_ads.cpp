#include "platform/standins/house_ads.h"

#include <array>
#include <string_view>

namespace seki::standins {
namespace {

// In the order of the settings' sibling store addresses.
constexpr std::array<std::string_view, 4> kSiblingTitles = {
    "Shogi Quest",
    "Renju Drill",
    "Chess Tactics",
    "Othello Lab",
};

}  // namespace

std::vector<HouseAd> HouseAds(const std::array<std::string, 4>& sibling_store_addresses) {
    std::vector<HouseAd> ads;
    for (std::size_t i = 0; i < kSiblingTitles.size(); ++i)
        ads.push_back({std::string(kSiblingTitles[i]), sibling_store_addresses[i]});
    return ads;
}

}  // namespace seki::standins
