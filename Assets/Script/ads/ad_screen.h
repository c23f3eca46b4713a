#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Assets/Script/ads/ad_state.h"
#include "platform/ads_sdk.h"
#include "platform/behaviour.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"

namespace seki {

// Preloads one interstitial ad when the screen starts, once the user's
// consent allows ads, and shows it when a button asks for it.
class AdScreen : public Behaviour {
public:
    AdScreen(AdsSdk& ads, ConsentSdk& consent, Log& log, std::string ad_unit_id);
    // Destroys a held interstitial: nothing could show it any more.
    ~AdScreen() override;

    void Start() override;
    void Update() override;
    void LoadInterstitialAd();
    void ShowInterstitialAd();

private:
    struct State : AdState, std::enable_shared_from_this<State> {
        using AdState::AdState;
        std::optional<AdsSdk::InterstitialHandle> _interstitialAd;

        void LoadInterstitialAd();
        void OnLoaded(std::optional<AdsSdk::InterstitialHandle> interstitial, const std::optional<SdkError>& error);
        void DropInterstitial();
    };

    std::shared_ptr<State> state_;
};

}  // namespace seki
