/*
 * Runs the consent steps in order: refresh, form if required, then the ads SDK.
 */
#include "Assets/Script/ads/ump_message.h"

namespace seki {

void UMPMessage::Start() {
    chain_.consent.RefreshConsent(
        [chain = chain_](const std::optional<SdkError>& error) { OnConsentInfoUpdated(chain, error); });
}

void UMPMessage::OnConsentInfoUpdated(const ConsentChain& chain, const std::optional<SdkError>& consentError) {
    // A failed refresh ends the chain: no form is shown and the SDK is not started from here.
    if (consentError) {
        chain.log.Error("Consent information update failed with error : " + consentError->ToString());
        return;
    }
    chain.consent.ShowFormIfRequired(
        [chain](const std::optional<SdkError>& error) { chain.OnConsentFormDismissed(error); });
}

void ConsentChain::OnConsentFormDismissed(const std::optional<SdkError>& formError) const {
    if (formError) {
        log.Error("Consent form failed with error : " + formError->ToString());
        return;
    }
    // A form closed without an error does not by itself mean that ads are allowed.
    if (!consent.MayRequestAds()) return;
    ads.Initialise([](const AdsSdk::StartReport&) {});
}

}  // namespace seki
