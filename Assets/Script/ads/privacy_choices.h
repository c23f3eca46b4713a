#pragma once
#include "Assets/Script/ads/ump_message.h"
#include "platform/behaviour.h"
#include "platform/screen_object.h"

namespace seki {

// The way back to the consent form, so that a decision can be changed (or
// withdrawn) as easily as it was given. `Entry`, the button, is shown only
// where the consent rules apply to the user; the consent SDK may learn that
// only with its refresh, so the entry follows its answer in every frame.
// OpenConsentForm shows the form again; what follows it is what follows the
// first form.
class PrivacyChoices : public Behaviour {
public:
    PrivacyChoices(ConsentSdk& consent, AdsSdk& ads, Log& log);

    void Start() override { ShowEntryWhereConsentApplies(); }
    void Update() override { ShowEntryWhereConsentApplies(); }
    void OpenConsentForm();

private:
    void ShowEntryWhereConsentApplies();

    ConsentChain chain_;
    ScreenObject* entry_ = nullptr;
};

}  // namespace seki
