#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/standins/local_consent_sdk.h"
#include "tests/ads/ads_rig.h"

namespace seki::testing {
namespace {

using ::testing::ElementsAre;
using Required = standins::LocalConsentOptions::Required;
using Choice = standins::LocalConsentSdk::Choice;

// The app with the real consent stand-in, its decision file in a fresh folder.
class ConsentRig {
public:
    explicit ConsentRig(Required required) : consent(Options(required), rig.app.log()) {
        rig.app.services().consent = &consent;
    }
    ~ConsentRig() { std::filesystem::remove_all(dir); }
    void Wait() {
        // Consent first: its callbacks may start the ads, and the second wait then covers that
        // start.
        consent.WaitUntilIdle();
        rig.Wait();
    }
    standins::LocalConsentOptions Options(Required required) {
        return {.required = required, .region = "", .data_dir = dir};
    }

    // The order of these three members matters: consent is built from the folder and from the
    // app's log, so it must come last, and it is then destroyed before both.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("seki-consent-" + std::to_string(::getpid()));
    AdsRig rig;
    standins::LocalConsentSdk consent;
};

TEST(Consent, NotRequiredStartsTheAdsWithoutAForm) {
    ConsentRig rig(Required::No);
    int changes = 0;
    rig.consent.SetOnChange([&] { ++changes; });
    rig.rig.app.OpenAlone("UMPMessage");
    rig.Wait();

    // A form appearing would have been told as a change, so 0 shows that none came up.
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(rig.rig.ads.Calls(), ElementsAre("Initialise"));
    EXPECT_TRUE(rig.rig.app.log().Lines().empty());
}

TEST(Consent, RequiredStartsTheAdsOnlyOnceTheUserHasDecided) {
    for (auto choice : {Choice::Consent, Choice::Decline}) {
        ConsentRig rig(Required::Yes);
        rig.rig.app.OpenAlone("UMPMessage");
        rig.Wait();
        // The wait returns although the form is open: a form waiting for its user does not keep
        // the SDK busy.
        ASSERT_TRUE(rig.consent.FormPending());
        EXPECT_EQ(rig.rig.ads.Count("Initialise"), 0);

        rig.consent.Choose(choice);
        rig.Wait();

        EXPECT_FALSE(rig.consent.FormPending());
        EXPECT_THAT(rig.rig.ads.Calls(), ElementsAre("Initialise"));
        EXPECT_TRUE(rig.rig.app.log().Lines().empty());
    }
}

TEST(Consent, FormLeftWithoutAChoiceStartsNoAdsAndComesAgain) {
    ConsentRig rig(Required::Yes);
    // A second screen with the same behaviour, so that opening it starts the chain afresh.
    rig.rig.app.DefineScreen("Other", {"UMPMessage"});
    rig.rig.app.OpenAlone("UMPMessage");
    rig.Wait();
    rig.consent.Dismiss();
    rig.Wait();
    EXPECT_EQ(rig.rig.ads.Count("Initialise"), 0);
    EXPECT_TRUE(rig.rig.app.log().Lines().empty());

    rig.rig.app.Open("Other");
    rig.Wait();

    // Leaving the form saved no decision, so the new chain has to ask again.
    EXPECT_TRUE(rig.consent.FormPending());
}

TEST(Consent, SecondStartRunsTheChainAgainWithoutTheFormOnceDecided) {
    ConsentRig rig(Required::Yes);
    rig.rig.app.DefineScreen("Other", {"UMPMessage"});
    rig.rig.app.OpenAlone("UMPMessage");
    rig.Wait();
    rig.consent.Choose(Choice::Consent);
    rig.Wait();

    rig.rig.app.Open("Other");
    rig.Wait();

    EXPECT_FALSE(rig.consent.FormPending());
    // Once after the choice on the first screen and once for the second screen, which finds the
    // decision already made.
    EXPECT_EQ(rig.rig.ads.Count("Initialise"), 2);
}

TEST(Consent, ChainCompletesAfterItsScreenWent) {
    ConsentRig rig(Required::Yes);
    rig.rig.app.DefineScreen("Plain", {});
    rig.rig.app.OpenAlone("UMPMessage");
    rig.Wait();
    // The form is still open when its screen goes; the answer below must start the ads all the
    // same.
    rig.rig.app.Open("Plain");

    rig.consent.Choose(Choice::Consent);
    rig.Wait();

    EXPECT_EQ(rig.rig.ads.Count("Initialise"), 1);
}

// Where the chain stops: after the refresh, after the form, or before the ads.
TEST(Consent, ChainStopsAtTheFirstRefusal) {
    // A refresh error ends the chain with 0 form requests, a form error after 1, each with one
    // error line. If requests are not allowed, the chain stops after the form without logging
    // anything. Only the last case, with no refusal, starts the ads.
    const struct {
        ScriptedConsent::Script script;
        int form_requests;
        int initializations;
        std::vector<std::string> log;
    } cases[] = {
        {{SdkError{7, "Offline."}, std::nullopt, true},
         0,
         0,
         {"E Consent information update failed with error : code 7: Offline."}},
        {{std::nullopt, SdkError{8, "Form unavailable."}, true},
         1,
         0,
         {"E Consent form failed with error : code 8: Form unavailable."}},
        {{std::nullopt, std::nullopt, false}, 1, 0, {}},
        {{std::nullopt, std::nullopt, true}, 1, 1, {}},
    };
    for (const auto& c : cases) {
        // Declared before the rig, whose app gets a pointer to it, so that it outlives the app.
        ScriptedConsent consent(c.script);
        AdsRig rig;
        rig.app.services().consent = &consent;
        rig.app.OpenAlone("UMPMessage");
        consent.WaitUntilIdle();
        rig.Wait();

        EXPECT_EQ(consent.form_requests(), c.form_requests);
        EXPECT_EQ(rig.ads.Count("Initialise"), c.initializations);
        EXPECT_EQ(LogLines(rig.app.log()), c.log);
    }
}

}  // namespace
}  // namespace seki::testing
