/*
 * Reopens the consent form on request and shows or hides its button.
 */
#include "Assets/Script/ads/privacy_choices.h"

namespace seki {

PrivacyChoices::PrivacyChoices(ConsentSdk& consent, AdsSdk& ads, Log& log) : chain_{consent, ads, log} {
    DeclareObject("Entry", entry_);
    DeclareOperation("OpenConsentForm", [this] { OpenConsentForm(); });
}

void PrivacyChoices::OpenConsentForm() {
    // The callback gets a copy of the chain instead of `this`, so it still works after the screen
    // has gone.
    chain_.consent.ShowFormAgain(
        [chain = chain_](const std::optional<SdkError>& error) { chain.OnConsentFormDismissed(error); });
}

void PrivacyChoices::ShowEntryWhereConsentApplies() {
    if (chain_.consent.ConsentApplies())
        entry_->Show();
    else
        entry_->Hide();
}

}  // namespace seki
