/*
 * Stress tests that replace screens and answer forms on the test thread while SDK callbacks are
 * still on their way from worker threads. The round number decides which operations run and when a
 * round waits, so the calls follow a fixed pattern and only the thread timing varies. After the
 * rounds the tests wait for the SDKs and then check what must hold whatever the timing was: which
 * interstitials are alive, how often the ads were started and which lines were logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <set>

#include "Assets/Script/ads/ump_message.h"
#include "platform/standins/local_consent_sdk.h"
#include "tests/ads/ads_rig.h"

// Many interleavings of the SDKs' worker threads with calls on the UI thread,
// screens replaced while callbacks are on their way. Also built under
// ThreadSanitizer, which reports any unguarded hand-over.
namespace seki::testing {
namespace {

using Fill = standins::LocalAdsOptions::Fill;

// The patterns below repeat every few rounds, so each is run many times against different timings.
constexpr int kRounds = 300;

class Races : public ::testing::TestWithParam<std::chrono::milliseconds> {};

TEST_P(Races, ScreensReplacedWhileAdCallbacksAreInFlight) {
    for (auto fill : {Fill::Fill, Fill::NoFill}) {
        AdsRig rig(Options(fill, GetParam()));
        rig.app.DefineScreen("Ads", {"UMPMessage", "Ad2", "AdScreen"});
        rig.app.DefineScreen("Plain", {});
        const std::pair<const char*, const char*> operations[] = {
            {"AdScreen", "ShowInterstitialAd"}, {"Ad2", "LoadAd"},
            {"AdScreen", "LoadInterstitialAd"}, {"Ad2", "CreateBannerView"},
            {"Ad2", "DestroyBannerView"},
        };
        for (int round = 0; round < kRounds; ++round) {
            rig.app.Open("Ads");
            // Runs 0 to 5 operations, starting one further along the table each round. Round 11
            // has 11 % 6 = 5 of them from index 11 % 5 = 1, so 1, 2, 3, 4, 0.
            for (int i = 0; i < round % 6; ++i) {
                const auto& [behaviour, operation] = operations[(round + i) % std::size(operations)];
                rig.app.Run(behaviour, operation);
                rig.app.Frame();
            }
            // Every fifth round lets the callbacks arrive while the screen is still there; the
            // others take the screen away with callbacks possibly in flight.
            if (round % 5 == 0) rig.Wait();
            rig.app.Open("Plain");
        }
        // Consent comes first, because its chain can end in a call to the ads SDK that the second
        // wait then has to cover.
        rig.app.consent().WaitUntilIdle();
        rig.Wait();

        EXPECT_TRUE(rig.ads.LiveInterstitials().empty()) << "an interstitial outlived its screen";
        // Which of these lines appear depends on timing, so neither order nor number is checked.
        // Any other text, such as an unexpected error, fails the test.
        const std::set<std::string> known = {
            "Creating banner view",
            "Destroying banner view.",
            "Loading banner ad.",
            "Loading the interstitial ad.",
            "Showing interstitial ad.",
            "Interstitial ad is not ready yet.",
            "interstitial ad failed to load an ad with error : code 3: No ad to show.",
        };
        for (const auto& line : rig.app.log().Lines()) {
            // The rest of this line differs from load to load, so just its beginning is compared.
            if (line.text.starts_with("Interstitial ad loaded with response : response house-")) continue;
            EXPECT_TRUE(known.count(line.text)) << line.text;
        }
    }
}

TEST_P(Races, ShowRacesTheLoadCallback) {
    AdsRig rig(Options(Fill::Fill, GetParam()));
    for (int round = 0; round < kRounds; ++round) {
        rig.app.OpenAlone("AdScreen");
        // Shows 0 to 7 times straight after opening, so that some calls come before the load has
        // finished and some after. Even rounds then start another load on top.
        for (int i = 0; i < round % 8; ++i) rig.app.Run("AdScreen", "ShowInterstitialAd");
        if (round % 2 == 0) rig.app.Run("AdScreen", "LoadInterstitialAd");
        rig.local.CloseInterstitial();
    }
    // Ends with a quiet run: once the load has been waited for, showing must succeed. The one
    // interstitial alive belongs to this screen, so those of all the replaced screens were
    // destroyed.
    rig.app.Open("AdScreen");
    rig.Wait();
    rig.app.Run("AdScreen", "ShowInterstitialAd");

    EXPECT_EQ(LogLines(rig.app.log()).back(), "I Showing interstitial ad.");
    EXPECT_EQ(rig.ads.LiveInterstitials().size(), 1u);
}

// Each race runs once with each delay, since another delay moves the callbacks to other points of
// a round.
INSTANTIATE_TEST_SUITE_P(Delays, Races, ::testing::Values(std::chrono::milliseconds(0), std::chrono::milliseconds(1)));

// The user answers the form on the UI thread while the chain's screen goes.
TEST(ConsentRace, FormAnsweredAfterItsScreenWent) {
    AdsRig rig;
    auto dir = std::filesystem::temp_directory_path() / ("seki-consent-race-" + std::to_string(::getpid()));
    for (int round = 0; round < kRounds; ++round) {
        // A decision kept from the round before would suppress the form, and the wait for it below
        // would not end.
        std::filesystem::remove_all(dir);
        standins::LocalConsentSdk consent(
            {.required = standins::LocalConsentOptions::Required::Yes, .region = "", .data_dir = dir}, rig.app.log());
        std::mutex mutex;
        std::condition_variable changed;
        consent.SetOnChange([&] {
            // Taking the mutex keeps the notification from falling between the waiter's check of
            // FormPending and its going to sleep, where it would be lost.
            std::lock_guard lock(mutex);
            changed.notify_all();
        });
        {
            // Destroyed at the end of this block, right after Start, so the rest of the chain has
            // to run without it.
            UMPMessage message(consent, rig.ads, rig.app.log());
            message.Start();
        }
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return consent.FormPending(); });
        // The change callback takes this mutex too; holding it while answering the form could
        // block that callback.
        lock.unlock();
        consent.Choose(round % 2 ? standins::LocalConsentSdk::Choice::Consent
                                 : standins::LocalConsentSdk::Choice::Decline);
        // Must come before the round ends: mutex and changed are destroyed before consent, and the
        // change callback uses both.
        consent.WaitUntilIdle();
    }
    std::filesystem::remove_all(dir);
    rig.Wait();

    // Consent and decline both lead on to the ads, so every one of the 300 rounds starts them
    // once.
    EXPECT_EQ(rig.ads.Count("Initialise"), kRounds);
    EXPECT_TRUE(rig.app.log().Lines().empty());
}

}  // namespace
}  // namespace seki::testing
