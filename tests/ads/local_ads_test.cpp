#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using Fill = standins::LocalAdsOptions::Fill;

TEST(LocalAds, CallsBackOnItsOwnThread) {
    standins::LocalAdsSdk ads(Options(Fill::Fill));
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id initialized_on, loaded_on;
    ads.Initialize([&](const AdsSdk::InitializationStatus&) { initialized_on = std::this_thread::get_id(); });
    ads.LoadInterstitial("unit", {}, [&](auto, auto) { loaded_on = std::this_thread::get_id(); });
    ads.WaitUntilIdle();

    EXPECT_NE(initialized_on, caller);
    EXPECT_NE(loaded_on, caller);
}

TEST(LocalAds, PresentsTheNewestBannerAndTheShownInterstitial) {
    standins::LocalAdsSdk ads(Options(Fill::Fill));
    std::atomic<int> changes = 0;
    ads.SetOnChange([&] { ++changes; });
    auto first = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    auto second = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    ads.LoadBanner(second, {});
    ads.WaitUntilIdle();
    EXPECT_EQ(ads.Banner()->handle, second);
    ads.DestroyBanner(second);
    EXPECT_EQ(ads.Banner()->handle, first);
    EXPECT_EQ(changes, 4);

    std::optional<AdsSdk::InterstitialHandle> loaded;
    ads.LoadInterstitial("unit", {}, [&](auto interstitial, auto) { loaded = interstitial; });
    ads.WaitUntilIdle();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(ads.CanShow(*loaded));
    ads.Show(*loaded);
    EXPECT_EQ(ads.ShownInterstitial(), standins::HouseAds(AppSettings{}.sibling_store_addresses)[1]) << "house ads are served in turn";
    EXPECT_FALSE(ads.CanShow(*loaded));
    ads.CloseInterstitial();
    EXPECT_FALSE(ads.ShownInterstitial());
    EXPECT_EQ(changes, 6);
}

TEST(LocalAds, HouseAdsAreTheSiblingApps) {
    AppSettings settings;
    auto ads = standins::HouseAds(settings.sibling_store_addresses);
    ASSERT_EQ(ads.size(), settings.sibling_store_addresses.size());
    for (std::size_t i = 0; i < ads.size(); ++i) {
        EXPECT_FALSE(ads[i].title.empty());
        EXPECT_EQ(ads[i].store_address, settings.sibling_store_addresses[i]);
    }
}

}  // namespace
}  // namespace seki::testing
