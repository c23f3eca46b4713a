// Where the user's consent is required, the ad behaviours start the ads SDK
// but request nothing until the user has decided, and then start at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "platform/standins/local_consent_sdk.h"
#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Choice = standins::LocalConsentSdk::Choice;

std::filesystem::path FreshDir() {
    static std::atomic<int> count = 0;
    return std::filesystem::temp_directory_path() /
           ("seki-consent-wait-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

// The real consent stand-in, consent required, and the ads stand-in reading
// its decision, as in the app; every ads call recorded.
class ConsentFirst {
public:
    ConsentFirst() {
        app->services().consent = &consent;
        app->services().ads = &ads;
    }
    ~ConsentFirst() {
        app.reset();  // the behaviours end first; callbacks on their way find them gone
        Wait();
        std::filesystem::remove_all(dir);
    }
    void Wait() {
        consent.WaitUntilIdle();
        local.WaitUntilIdle();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    const std::filesystem::path dir = FreshDir();
    memory::RecordingLog sdk_log;
    standins::LocalConsentSdk consent{
        {.required = standins::LocalConsentOptions::Required::Yes, .region = "", .data_dir = dir}, sdk_log};
    standins::LocalAdsSdk local{Options(standins::LocalAdsOptions::Fill::Fill), sdk_log, &consent};
    RecordingAds ads{local};
    std::unique_ptr<TestApp> app = std::make_unique<TestApp>();
};

struct Placement {
    const char* behaviour;
    std::vector<std::string> requests;  // what the behaviour asks of the ads SDK once allowed
};
const Placement kPlacements[] = {
    {"Ad2", {"CreateBanner 1", "LoadBanner 1"}},
    {"AdScreen", {"LoadInterstitial"}},
};

TEST(ConsentWait, NoAdIsRequestedUntilTheUserDecidesThenTheScreenStartsItsAds) {
    for (const auto& placement : kPlacements) {
        SCOPED_TRACE(placement.behaviour);
        ConsentFirst rig;
        rig.app->DefineScreen("Main", {"UMPMessage", "PrivacyChoices", placement.behaviour});
        rig.app->Open("Main");
        rig.Wait();
        rig.Frames(3);
        ASSERT_TRUE(rig.consent.FormPending());
        EXPECT_THAT(rig.ads.Calls(), ElementsAre("Initialise")) << "the SDK starts, nothing is requested";

        rig.consent.Dismiss();  // "later": nothing decided
        rig.Wait();
        rig.Frames(3);
        EXPECT_THAT(rig.ads.Calls(), ElementsAre("Initialise"));

        rig.app->Run("PrivacyChoices", "OpenConsentForm");
        rig.Wait();
        ASSERT_TRUE(rig.consent.FormPending());
        rig.ads.ClearCalls();
        rig.consent.Choose(Choice::Consent);
        rig.Wait();
        rig.Frames(1);
        rig.Wait();

        std::vector<std::string> expected = placement.requests;
        expected.insert(expected.begin(), "Initialise");  // the chain after the form starts the SDK too
        EXPECT_EQ(rig.ads.Calls(), expected);
        rig.Frames(3);
        EXPECT_EQ(rig.ads.Calls().size(), expected.size()) << "requested once";
        EXPECT_THAT(rig.sdk_log.Errors(), IsEmpty()) << "no request was made without permission";
    }
}

TEST(ConsentWait, AScreenOpenedAfterTheDecisionRequestsAtOnce) {
    for (const auto& placement : kPlacements) {
        SCOPED_TRACE(placement.behaviour);
        ConsentFirst rig;
        rig.app->DefineScreen("Main", {"UMPMessage"});
        rig.app->DefineScreen("Ads", {placement.behaviour});
        rig.app->Open("Main");
        rig.Wait();
        rig.consent.Choose(Choice::Decline);  // declining still allows ads that use no personal data
        rig.Wait();
        rig.ads.ClearCalls();

        rig.app->Open("Ads");
        rig.Wait();

        std::vector<std::string> expected = placement.requests;
        expected.insert(expected.begin(), "Initialise");
        EXPECT_EQ(rig.ads.Calls(), expected);
    }
}

TEST(PrivacyChoices, TheEntryIsShownOnlyWhereConsentApplies) {
    {
        ConsentFirst rig;
        rig.app->OpenAlone("PrivacyChoices");
        EXPECT_TRUE(rig.app->Object("PrivacyChoices.Entry").visible());
    }
    TestApp app;  // consent not required
    app.HideInLayout("PrivacyChoices.Entry");
    app.OpenAlone("PrivacyChoices");
    app.Frame();
    EXPECT_FALSE(app.Object("PrivacyChoices.Entry").visible());
}

}  // namespace
}  // namespace seki::testing
