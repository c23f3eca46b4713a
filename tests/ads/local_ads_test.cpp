#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using Fill = standins::LocalAdsOptions::Fill;

TEST(LocalAds, CallsBackOnItsOwnThread) {
    memory::RecordingLog log;
    standins::LocalAdsSdk ads(Options(Fill::Fill), log);
    std::thread::id caller = std::this_thread::get_id();
    // Written on the SDK's thread and read here after WaitUntilIdle, which is the hand-over
    // between the two threads.
    std::thread::id initialized_on, loaded_on;
    ads.Initialise([&](const AdsSdk::StartReport&) { initialized_on = std::this_thread::get_id(); });
    ads.LoadInterstitial("unit", {}, [&](auto, auto) { loaded_on = std::this_thread::get_id(); });
    ads.WaitUntilIdle();

    EXPECT_NE(initialized_on, caller);
    EXPECT_NE(loaded_on, caller);
}

TEST(LocalAds, PresentsTheNewestBannerAndTheShownInterstitial) {
    memory::RecordingLog log;
    standins::LocalAdsSdk ads(Options(Fill::Fill), log);
    std::atomic<int> changes = 0;
    ads.SetOnChange([&] { ++changes; });
    auto first = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    auto second = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    ads.LoadBanner(second, {});
    ads.WaitUntilIdle();
    // The load was for the second banner, which is also the newest. Once it is destroyed, the
    // first one is presented again, although it was never loaded.
    EXPECT_EQ(ads.Banner()->handle, second);
    ads.DestroyBanner(second);
    EXPECT_EQ(ads.Banner()->handle, first);
    // The steps so far are two creations, one load and one destruction: 4 changes in all.
    EXPECT_EQ(changes, 4);

    std::optional<AdsSdk::InterstitialHandle> loaded;
    ads.LoadInterstitial("unit", {}, [&](auto interstitial, auto) { loaded = interstitial; });
    ads.WaitUntilIdle();
    // An assertion that ends the test, because the lines below dereference the handle.
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(ads.InterstitialReady(*loaded));
    ads.ShowInterstitial(*loaded);
    // The banner load above took the house ad at index 0, so the interstitial gets index 1.
    EXPECT_EQ(ads.ShownInterstitial(), standins::HouseAds(AppSettings{}.sibling_store_addresses)[1])
        << "house ads are served in turn";
    EXPECT_FALSE(ads.InterstitialReady(*loaded));
    ads.CloseInterstitial();
    EXPECT_FALSE(ads.ShownInterstitial());
    // From 4 to 6 across load, show and close: being shown and being closed change what is on
    // screen, while a load alone does not.
    EXPECT_EQ(changes, 6);
}

TEST(LocalAds, LogsTheBannerViewsAliveAfterEachCreationAndDestruction) {
    memory::RecordingLog log;
    standins::LocalAdsSdk ads(Options(Fill::Fill), log);
    auto first = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    auto second = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    ads.DestroyBanner(first);
    ads.DestroyBanner(first);  // gone already: nothing changes, nothing is logged
    ads.DestroyBanner(second);
    EXPECT_THAT(LogLines(log), ::testing::ElementsAre(
                                   "I Stand-in ads: 1 banner view alive.", "I Stand-in ads: 2 banner views alive.",
                                   "I Stand-in ads: 1 banner view alive.", "I Stand-in ads: 0 banner views alive."));
}

// A real ads SDK reads the user's decision; so does the stand-in, so that a
// request made before the user has decided shows up instead of being served.
TEST(LocalAds, ServesNothingToARequestTheUsersConsentDoesNotAllow) {
    // Declared before the SDK, which gets a pointer to it, so that it is destroyed after the SDK.
    ScriptedConsent consent({.refresh_error = std::nullopt, .form_error = std::nullopt, .may_request_ads = false});
    memory::RecordingLog log;
    standins::LocalAdsSdk ads(Options(Fill::Fill), log, &consent);
    auto banner = ads.CreateBanner("unit", AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
    ads.LoadBanner(banner, {});
    std::optional<SdkError> error;
    // Starts as true, so that false below proves the callback ran and brought no interstitial.
    bool loaded = true;
    ads.LoadInterstitial("unit", {}, [&](auto interstitial, auto e) {
        loaded = interstitial.has_value();
        error = e;
    });
    ads.WaitUntilIdle();

    EXPECT_FALSE(ads.Banner()->content);
    EXPECT_FALSE(loaded);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, standins::LocalAdsSdk::kNoConsentCode);
    // One error line for the refused banner and one for the refused interstitial.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST(LocalAds, HouseAdsAreTheSiblingApps) {
    AppSettings settings;
    auto ads = standins::HouseAds(settings.sibling_store_addresses);
    // Ends the test on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(ads.size(), settings.sibling_store_addresses.size());
    for (std::size_t i = 0; i < ads.size(); ++i) {
        EXPECT_FALSE(ads[i].title.empty());
        EXPECT_EQ(ads[i].store_address, settings.sibling_store_addresses[i]);
    }
}

}  // namespace
}  // namespace seki::testing
