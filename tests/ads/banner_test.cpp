#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using ::testing::ElementsAre;
using Fill = standins::LocalAdsOptions::Fill;

TEST(Banner, ScreenStartCreatesOneBannerAtTheBottomAndLoadsIt) {
    AdsRig rig;
    rig.app.OpenAlone("Ad2");
    rig.Wait();

    EXPECT_THAT(LogLines(rig.app.log()), ElementsAre("I Creating banner view", "I Loading banner ad."));
    EXPECT_THAT(rig.ads.Calls(), ElementsAre("Initialise", "CreateBanner 1", "LoadBanner 1"));
    auto banner = rig.local.Banner();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->ad_unit, rig.app.settings().banner_ad_unit);
    EXPECT_EQ(banner->size, AdsSdk::kStandardBanner);
    EXPECT_EQ(banner->position, AdsSdk::Position::BottomCentre);
    EXPECT_EQ(banner->content, standins::HouseAds(rig.app.settings().sibling_store_addresses)[0]);
}

TEST(Banner, LoadAdAgainReusesTheBanner) {
    AdsRig rig;
    rig.app.OpenAlone("Ad2");
    rig.Wait();
    // Clears the recorded calls but not the log, so the expected log lines below still include
    // those from the screen's start.
    rig.ads.ClearCalls();

    rig.app.Run("Ad2", "LoadAd");
    rig.Wait();

    EXPECT_THAT(LogLines(rig.app.log()),
                ElementsAre("I Creating banner view", "I Loading banner ad.", "I Loading banner ad."));
    EXPECT_THAT(rig.ads.Calls(), ElementsAre("LoadBanner 1"));
    // The second load brings the second house ad; the first load took index 0.
    EXPECT_EQ(rig.local.Banner()->content, standins::HouseAds(rig.app.settings().sibling_store_addresses)[1]);
}

// The log names the creation before the destruction, yet the recorded calls show the old banner
// destroyed before the new one is created. Banner 2 has no content because CreateBannerView does
// not load it.
TEST(Banner, CreateBannerViewReplacesTheBannerDestroyingTheOldFirst) {
    AdsRig rig;
    rig.app.OpenAlone("Ad2");
    rig.Wait();
    rig.ads.ClearCalls();

    rig.app.Run("Ad2", "CreateBannerView");

    EXPECT_THAT(LogLines(rig.app.log()), ElementsAre("I Creating banner view", "I Loading banner ad.",
                                                     "I Creating banner view", "I Destroying banner view."));
    EXPECT_THAT(rig.ads.Calls(), ElementsAre("DestroyBanner 1", "CreateBanner 2"));
    EXPECT_EQ(rig.local.Banner()->handle, 2u);
    EXPECT_FALSE(rig.local.Banner()->content);
}

// The second run finds no banner, so it adds neither a log line nor a DestroyBanner call.
TEST(Banner, DestroyBannerViewWithoutBannerDoesNothing) {
    AdsRig rig;
    rig.app.OpenAlone("Ad2");
    rig.Wait();

    rig.app.Run("Ad2", "DestroyBannerView");
    rig.app.Run("Ad2", "DestroyBannerView");

    EXPECT_THAT(LogLines(rig.app.log()),
                ElementsAre("I Creating banner view", "I Loading banner ad.", "I Destroying banner view."));
    EXPECT_EQ(rig.ads.Count("DestroyBanner 1"), 1);
    EXPECT_FALSE(rig.local.Banner());
}

// A banner left behind would stay a live view making requests of its own.
TEST(Banner, GoesWithItsScreenSoThatOneIsAliveAfterManyVisits) {
    AdsRig rig;
    rig.app.DefineScreen("Main", {"Ad2"});
    rig.app.DefineScreen("Menu", {});
    rig.app.Open("Main");
    rig.Wait();
    // The first opening makes banner 1 and ten returns make ten more, so the last handle is 11.
    // Ten trips to "Menu" log ten destructions, but handle 1 is destroyed once.
    for (int visit = 0; visit < 10; ++visit) {
        rig.app.Open("Menu");
        EXPECT_EQ(rig.local.BannersAlive(), 0u);
        rig.app.Open("Main");
        rig.Wait();
    }

    EXPECT_EQ(rig.local.BannersAlive(), 1u);
    EXPECT_EQ(rig.ads.Count("DestroyBanner 1"), 1);
    EXPECT_EQ(rig.local.Banner()->handle, 11u);
    const auto lines = LogLines(rig.app.log());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "I Destroying banner view."), 10);
    // The totals alone would not show the order: the old banner has to go before the next is
    // created.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 4),
                ElementsAre("I Creating banner view", "I Loading banner ad.", "I Destroying banner view.",
                            "I Creating banner view"));
}

// The banner itself stays alive after an unfilled load; only its content is missing.
TEST(Banner, UnfilledLoadShowsNothingAndLogsNothing) {
    for (auto fill : {Fill::NoFill, Fill::Error}) {
        AdsRig rig(Options(fill));
        rig.app.OpenAlone("Ad2");
        rig.Wait();

        EXPECT_THAT(LogLines(rig.app.log()), ElementsAre("I Creating banner view", "I Loading banner ad."));
        ASSERT_TRUE(rig.local.Banner());
        EXPECT_FALSE(rig.local.Banner()->content);
    }
}

TEST(Banner, ReadyAfterTheScreenWentMakesNoBanner) {
    AdsRig rig;
    // Holding the callbacks makes the answer to Initialise arrive after "Plain" has replaced the
    // screen. A behaviour that ignored this would create a banner that no screen owns.
    rig.ads.HoldCallbacks();
    rig.app.DefineScreen("Plain", {});
    rig.app.OpenAlone("Ad2");
    rig.app.Open("Plain");
    rig.ads.ReleaseCallbacks();
    rig.Wait();

    EXPECT_THAT(rig.ads.Calls(), ElementsAre("Initialise"));
    EXPECT_TRUE(rig.app.log().Lines().empty());
}

// Each of the four names must yield no behaviour, and together they must leave four errors in the
// log.
TEST(AdBehaviours, WithoutTheSdksAreRefusedWithAnError) {
    TestApp app;
    app.services().ads = nullptr;
    for (const char* name : {"UMPMessage", "Ad2", "AdScreen", "PrivacyChoices"})
        EXPECT_FALSE(CreateBehaviour(name, app.services()));
    EXPECT_EQ(app.log().Errors().size(), 4u);
}

}  // namespace
}  // namespace seki::testing
