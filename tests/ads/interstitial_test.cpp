#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using ::testing::ElementsAre;
using Fill = standins::LocalAdsOptions::Fill;

constexpr const char* kLoading = "I Loading the interstitial ad.";
// The number belongs to the load: this line fits the first one of a rig, and a second load reports
// house-2.
constexpr const char* kLoaded = "I Interstitial ad loaded with response : response house-1 from local-house-ads";
constexpr const char* kShowing = "I Showing interstitial ad.";
constexpr const char* kNotReady = "E Interstitial ad is not ready yet.";

TEST(Interstitial, LoadsAtStartAndShowsOnce) {
    AdsRig rig;
    rig.app.OpenAlone("AdScreen");
    rig.Wait();

    rig.app.Run("AdScreen", "ShowInterstitialAd");
    EXPECT_EQ(rig.local.ShownInterstitial(), standins::HouseAds(rig.app.settings().sibling_store_addresses)[0]);
    rig.local.CloseInterstitial();
    rig.app.Run("AdScreen", "ShowInterstitialAd");

    EXPECT_THAT(LogLines(rig.app.log()), ElementsAre(kLoading, kLoaded, kShowing, kNotReady));
    EXPECT_EQ(rig.ads.Count("ShowInterstitial 1"), 1);
    EXPECT_FALSE(rig.local.ShownInterstitial());
}

TEST(Interstitial, ShowBeforeTheLoadCompletesIsNotReady) {
    // An hour's delay keeps the load from completing while the test runs, and the test does not
    // wait for it. kLoading is absent from the expected lines as well, because the show request
    // comes before the behaviour has got that far.
    AdsRig rig(Options(Fill::Fill, std::chrono::hours(1)));
    rig.app.OpenAlone("AdScreen");

    rig.app.Run("AdScreen", "ShowInterstitialAd");

    EXPECT_THAT(LogLines(rig.app.log()), ElementsAre(kNotReady));
    EXPECT_FALSE(rig.local.ShownInterstitial());
}

TEST(Interstitial, FailedLoadLogsTheErrorAndHoldsNothing) {
    const struct {
        Fill fill;
        const char* line;
    } cases[] = {
        {Fill::NoFill, "E interstitial ad failed to load an ad with error : code 3: No ad to show."},
        {Fill::Error, "E interstitial ad failed to load an ad with error : code 2: Network error."},
    };
    for (const auto& c : cases) {
        AdsRig rig(Options(c.fill));
        rig.app.OpenAlone("AdScreen");
        rig.Wait();

        // Two show requests after one failed load give two kNotReady lines, and the load count
        // stays at 1 because showing does not start another load.
        rig.app.Run("AdScreen", "ShowInterstitialAd");
        rig.app.Run("AdScreen", "ShowInterstitialAd");

        EXPECT_THAT(LogLines(rig.app.log()), ElementsAre(kLoading, c.line, kNotReady, kNotReady));
        EXPECT_EQ(rig.ads.Count("LoadInterstitial"), 1) << "no retry";
    }
}

TEST(Interstitial, LoadWhileHeldDestroysTheHeldOneFirst) {
    AdsRig rig;
    rig.app.OpenAlone("AdScreen");
    rig.Wait();
    rig.ads.ClearCalls();
    // With callbacks held, the show request falls between the two ads: number 1 is already
    // destroyed and number 2 has not been delivered. That gives the kNotReady in the middle; after
    // the release, the same request shows number 2.
    rig.ads.HoldCallbacks();

    rig.app.Run("AdScreen", "LoadInterstitialAd");
    rig.app.Run("AdScreen", "ShowInterstitialAd");
    rig.ads.ReleaseCallbacks();
    rig.Wait();
    rig.app.Run("AdScreen", "ShowInterstitialAd");

    EXPECT_THAT(rig.ads.Calls(), ElementsAre("DestroyInterstitial 1", "LoadInterstitial", "ShowInterstitial 2"));
    EXPECT_THAT(
        LogLines(rig.app.log()),
        ElementsAre(kLoading, kLoaded, kLoading, kNotReady,
                    "I Interstitial ad loaded with response : response house-2 from local-house-ads", kShowing));
}

TEST(Interstitial, HeldAdIsDestroyedWithItsScreen) {
    AdsRig rig;
    rig.app.DefineScreen("Plain", {});
    rig.app.OpenAlone("AdScreen");
    rig.Wait();

    rig.app.Open("Plain");

    EXPECT_EQ(rig.ads.Count("DestroyInterstitial 1"), 1);
    EXPECT_TRUE(rig.ads.LiveInterstitials().empty());
}

TEST(Interstitial, LoadedAfterTheScreenWentIsDestroyedUnseen) {
    AdsRig rig;
    rig.app.DefineScreen("Plain", {});
    rig.app.OpenAlone("AdScreen");
    rig.Wait();
    rig.ads.HoldCallbacks();
    // This second load is still under way when the screen goes. Its ad arrives with handle 2 and
    // must be destroyed without a second "loaded" line, while the first ad goes with the screen.
    rig.app.Run("AdScreen", "LoadInterstitialAd");
    rig.app.Open("Plain");
    rig.ads.ReleaseCallbacks();
    rig.Wait();

    EXPECT_THAT(LogLines(rig.app.log()), ElementsAre(kLoading, kLoaded, kLoading));
    EXPECT_TRUE(rig.ads.LiveInterstitials().empty());
    EXPECT_EQ(rig.ads.Count("DestroyInterstitial 2"), 1);
}

// Outcomes the stand-in never produces: the texts after the colons.
TEST(Interstitial, LoadOutcomeLines) {
    using Outcome = ScriptedInterstitials::Outcome;
    // Each outcome holds a handle, an error and a delivery, in that order. A missing delivery
    // leaves the text after the colon empty, and so does a missing error when there is no handle.
    // When a handle and an error come together, the error wins and handle 7 must be destroyed, or
    // the ad would stay alive with no owner.
    const struct {
        Outcome outcome;
        const char* line;
        std::vector<AdsSdk::InterstitialHandle> destroyed;
    } cases[] = {
        {{7, std::nullopt, AdsSdk::Delivery{"r-9", "net"}},
         "I Interstitial ad loaded with response : response r-9 from net",
         {}},
        {{7, std::nullopt, std::nullopt}, "I Interstitial ad loaded with response : ", {}},
        {{std::nullopt, std::nullopt, std::nullopt}, "E interstitial ad failed to load an ad with error : ", {}},
        {{7, SdkError{5, "Late."}, std::nullopt},
         "E interstitial ad failed to load an ad with error : code 5: Late.",
         {7}},
    };
    for (const auto& c : cases) {
        // Declared before the app so that it is destroyed after it; the app's behaviours may still
        // use the ads object while they end.
        ScriptedInterstitials ads(c.outcome);
        TestApp app;
        app.services().ads = &ads;
        app.OpenAlone("AdScreen");
        ads.WaitUntilIdle();

        EXPECT_THAT(LogLines(app.log()), ElementsAre(kLoading, c.line));
        EXPECT_EQ(ads.Destroyed(), c.destroyed);
    }
}

}  // namespace
}  // namespace seki::testing
