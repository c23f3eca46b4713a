#pragma once
#include <optional>

#include "platform/ads_sdk.h"
#include "platform/behaviour.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"

namespace seki {

// Asks for the user's consent to ads where the consent SDK says it is needed,
// then starts the ads SDK once ads may be requested. The chain runs in the
// SDKs' callbacks and needs nothing of the screen, so it completes even when
// its screen has been replaced meanwhile.
class UMPMessage : public Behaviour {
public:
    UMPMessage(ConsentSdk& consent, AdsSdk& ads, Log& log) : chain_{consent, ads, log} {}

    void Start() override;

private:
    // What the callbacks need; the SDKs and the log live as long as the app.
    struct Chain {
        ConsentSdk& consent;
        AdsSdk& ads;
        Log& log;
    };
    static void OnConsentInfoUpdated(const Chain& chain, const std::optional<SdkError>& consentError);
    static void OnConsentFormDismissed(const Chain& chain, const std::optional<SdkError>& formError);

    Chain chain_;
};

}  // namespace seki
