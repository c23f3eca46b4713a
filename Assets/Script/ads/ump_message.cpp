#include "Assets/Script/ads/ump_message.h"

namespace seki {

void UMPMessage::Start() {
    chain_.consent.RequestConsentInfoUpdate(
        ConsentSdk::RequestParameters{},
        [chain = chain_](const std::optional<SdkError>& error) { OnConsentInfoUpdated(chain, error); });
}

void UMPMessage::OnConsentInfoUpdated(const Chain& chain, const std::optional<SdkError>& consentError) {
    if (consentError) {
        chain.log.Error("Consent information update failed with error : " + consentError->ToString());
        return;
    }
    chain.consent.LoadAndShowConsentFormIfRequired(
        [chain](const std::optional<SdkError>& error) { OnConsentFormDismissed(chain, error); });
}

void UMPMessage::OnConsentFormDismissed(const Chain& chain, const std::optional<SdkError>& formError) {
    if (formError) {
        chain.log.Error("Consent form failed with error : " + formError->ToString());
        return;
    }
    if (!chain.consent.CanRequestAds()) return;
    chain.ads.Initialize([](const AdsSdk::InitializationStatus&) {});
}

}  // namespace seki
