/*
 * Keeps at most one banner and loads ads into it. The public methods lock the shared state and
 * forward to the State methods, which expect the mutex to be held and so call one another
 * directly: locking it twice on one thread would hang.
 */
#include "Assets/Script/ads/ad2.h"

#include <utility>

namespace seki {

Ad2::Ad2(AdsSdk& ads, ConsentSdk& consent, Log& log, std::string ad_unit_id)
    : state_(std::make_shared<State>(ads, consent, log, std::move(ad_unit_id))) {
    DeclareOperation("LoadAd", [this] { LoadAd(); });
    DeclareOperation("CreateBannerView", [this] { CreateBannerView(); });
    DeclareOperation("DestroyBannerView", [this] { DestroyBannerView(); });
}

Ad2::~Ad2() {
    std::lock_guard lock(state_->mutex);
    // Set under the lock, so that a start callback arriving later makes no new banner.
    state_->retired = true;
    state_->DestroyBannerView();
}

void Ad2::Start() { InitialiseThen(state_, &State::LoadAd); }

void Ad2::Update() { RetryWhileWaiting(*state_, &State::LoadAd); }

void Ad2::LoadAd() {
    std::lock_guard lock(state_->mutex);
    state_->LoadAd();
}

void Ad2::CreateBannerView() {
    std::lock_guard lock(state_->mutex);
    state_->CreateBannerView();
}

void Ad2::DestroyBannerView() {
    std::lock_guard lock(state_->mutex);
    state_->DestroyBannerView();
}

void Ad2::State::LoadAd() {
    if (!MayRequestNow()) return;
    if (!_bannerView) CreateBannerView();
    AdsSdk::Request request;
    log.Info("Loading banner ad.");
    ads.LoadBanner(*_bannerView, request);
}

void Ad2::State::CreateBannerView() {
    log.Info("Creating banner view");
    // LoadAd comes here only without a banner; a direct call replaces the old one, which must go
    // before its handle is overwritten.
    if (_bannerView) DestroyBannerView();
    _bannerView = ads.CreateBanner(_adUnitId, AdsSdk::kStandardBanner, AdsSdk::Position::BottomCentre);
}

void Ad2::State::DestroyBannerView() {
    if (!_bannerView) return;
    log.Info("Destroying banner view.");
    ads.DestroyBanner(*_bannerView);
    _bannerView.reset();
}

}  // namespace seki
