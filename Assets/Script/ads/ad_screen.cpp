/*
 * Loads an interstitial ahead of time, holds its handle and shows it on request. Start loads once
 * the SDK is ready, and Update repeats a load that waited for consent. The State methods expect
 * the mutex to be held.
 */
#include "Assets/Script/ads/ad_screen.h"

#include <utility>

namespace seki {

AdScreen::AdScreen(AdsSdk& ads, ConsentSdk& consent, Log& log, std::string ad_unit_id)
    : state_(std::make_shared<State>(ads, consent, log, std::move(ad_unit_id))) {
    DeclareOperation("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    DeclareOperation("ShowInterstitialAd", [this] { ShowInterstitialAd(); });
}

AdScreen::~AdScreen() {
    std::lock_guard lock(state_->mutex);
    state_->retired = true;
    state_->DropInterstitial();
}

void AdScreen::Start() { InitialiseThen(state_, &State::LoadInterstitialAd); }

void AdScreen::Update() { RetryWhileWaiting(*state_, &State::LoadInterstitialAd); }

void AdScreen::LoadInterstitialAd() {
    std::lock_guard lock(state_->mutex);
    state_->LoadInterstitialAd();
}

void AdScreen::ShowInterstitialAd() {
    std::lock_guard lock(state_->mutex);
    auto& state = *state_;
    // Showing leaves the handle held; the next load or the destructor destroys the ad.
    if (state._interstitialAd && state.ads.InterstitialReady(*state._interstitialAd)) {
        state.log.Info("Showing interstitial ad.");
        state.ads.ShowInterstitial(*state._interstitialAd);
    } else {
        state.log.Error("Interstitial ad is not ready yet.");
    }
}

void AdScreen::State::LoadInterstitialAd() {
    if (!MayRequestNow()) return;
    // Comes after the consent check, so a request that has to wait does not cost the ad already
    // held.
    DropInterstitial();
    log.Info("Loading the interstitial ad.");
    AdsSdk::Request request;
    ads.LoadInterstitial(_adUnitId, request,
                         [self = shared_from_this()](std::optional<AdsSdk::InterstitialHandle> interstitial,
                                                     const std::optional<SdkError>& error) {
                             std::lock_guard lock(self->mutex);
                             self->OnLoaded(interstitial, error);
                         });
}

void AdScreen::State::OnLoaded(std::optional<AdsSdk::InterstitialHandle> interstitial,
                               const std::optional<SdkError>& error) {
    // An ad that arrives after the behaviour has gone, or together with an error, is destroyed
    // here because nothing else would own it. Only a failure in a live behaviour is logged.
    if (retired || error || !interstitial) {
        if (interstitial) ads.DestroyInterstitial(*interstitial);
        if (!retired)
            log.Error("interstitial ad failed to load an ad with error : " + (error ? error->ToString() : ""));
        return;
    }
    auto delivery = ads.DeliveryOf(*interstitial);
    log.Info("Interstitial ad loaded with response : " + (delivery ? delivery->Text() : ""));
    // Of two loads in flight, the later one is held.
    DropInterstitial();
    _interstitialAd = interstitial;
}

void AdScreen::State::DropInterstitial() {
    if (!_interstitialAd) return;
    ads.DestroyInterstitial(*_interstitialAd);
    _interstitialAd.reset();
}

}  // namespace seki
