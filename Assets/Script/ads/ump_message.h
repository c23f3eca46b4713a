#pragma once
#include <optional>

#include "platform/ads_sdk.h"
#include "platform/behaviour.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"

namespace seki {

// What the consent callbacks need; the SDKs and the log live as long as the app.
struct ConsentChain {
    ConsentSdk& consent;
    AdsSdk& ads;
    Log& log;

    // After the consent form, wherever it was opened from: a form error is
    // logged; otherwise, once ads may be requested, the ads SDK is started.
    void OnConsentFormDismissed(const std::optional<SdkError>& formError) const;
};

// Asks for the user's consent to ads where the consent SDK says it is needed,
// then starts the ads SDK once ads may be requested. The chain runs in the
// SDKs' callbacks and needs nothing of the screen, so it completes even when
// its screen has been replaced meanwhile.
class UMPMessage : public Behaviour {
public:
    UMPMessage(ConsentSdk& consent, AdsSdk& ads, Log& log) : chain_{consent, ads, log} {}

    void Start() override;

private:
    static void OnConsentInfoUpdated(const ConsentChain& chain, const std::optional<SdkError>& consentError);

    ConsentChain chain_;
};

}  // namespace seki
