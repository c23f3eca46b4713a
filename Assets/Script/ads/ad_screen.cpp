#include "Assets/Script/ads/ad_screen.h"

#include <utility>

namespace seki {

AdScreen::AdScreen(AdsSdk& ads, Log& log, std::string ad_unit_id)
    : state_(std::make_shared<State>(ads, log, std::move(ad_unit_id))) {
    DeclareOperation("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    DeclareOperation("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
}

AdScreen::~AdScreen() {
    std::lock_guard lock(state_->mutex);
    state_->retired = true;
    state_->DropInterstitial();
}

void AdScreen::Start() {
    InitializeThen(state_, &State::LoadInterstitialAd);
}

void AdScreen::LoadInterstitialAd() {
    std::lock_guard lock(state_->mutex);
    state_->LoadInterstitialAd();
}

void AdScreen::ShowInterstitialAd() {
    std::lock_guard lock(state_->mutex);
    auto& state = *state_;
    if (state._interstitialAd && state.ads.CanShow(*state._interstitialAd)) {
        state.log.Info("Showing interstitial ad.");
        state.ads.Show(*state._interstitialAd);
    } else {
        state.log.Error("Interstitial ad is not ready yet.");
    }
}

void AdScreen::State::LoadInterstitialAd() {
    DropInterstitial();
    log.Info("Loading the interstitial ad.");
    AdsSdk::AdRequest request;
    ads.LoadInterstitial(_adUnitId, request,
                         [self = shared_from_this()](std::optional<AdsSdk::InterstitialHandle> interstitial,
                                                     const std::optional<SdkError>& error) {
                             std::lock_guard lock(self->mutex);
                             self->OnLoaded(interstitial, error);
                         });
}

void AdScreen::State::OnLoaded(std::optional<AdsSdk::InterstitialHandle> interstitial,
                               const std::optional<SdkError>& error) {
    if (retired || error || !interstitial) {
        if (interstitial) ads.Destroy(*interstitial);
        if (!retired)
            log.Error("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : ""));
        return;
    }
    auto response = ads.ResponseInformation(*interstitial);
    log.Info("Interstitial ad loaded with response : " + (response ? response->ToString() : ""));
    // Of two loads in flight, the later one is held.
    DropInterstitial();
    _interstitialAd = interstitial;
}

void AdScreen::State::DropInterstitial() {
    if (!_interstitialAd) return;
    ads.Destroy(*_interstitialAd);
    _interstitialAd.reset();
}

}  // namespace seki
