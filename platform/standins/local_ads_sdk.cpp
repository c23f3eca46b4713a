/*
 * Serves house ads from memory through the ads SDK interface. Start reports and loads run on
 * worker_ after options_.delay, while creating, showing, closing and destroying take effect in the
 * calling thread. Both sides share the two maps, the handle counter, the house ad turn and shown_
 * under mutex_. An interstitial is loaded, shown and closed, and keeps its map entry until it is
 * destroyed. Load callbacks and change notices go out after mutex_ is released, so they may call
 * back into this object.
 */
#include "platform/standins/local_ads_sdk.h"

#include <utility>

namespace seki::standins {
namespace {

constexpr const char* kNetwork = "local-house-ads";

}  // namespace

LocalAdsSdk::LocalAdsSdk(LocalAdsOptions options, Log& log, const ConsentSdk* consent)
    : options_(std::move(options)), log_(log), consent_(consent) {}

void LocalAdsSdk::Initialise(OnStarted on_started) {
    worker_.Post([on_started = std::move(on_started)] { on_started(StartReport{}); }, options_.delay);
}

bool LocalAdsSdk::Permitted(const char* what) {
    // Without a consent SDK every request is permitted.
    if (!consent_ || consent_->MayRequestAds()) return true;
    log_.Error(std::string("Stand-in ads: ") + what +
               " requested before the user's consent allows ads; nothing is served.");
    return false;
}

void LocalAdsSdk::LogBannersAlive(std::size_t alive) {
    log_.Info("Stand-in ads: " + std::to_string(alive) + (alive == 1 ? " banner view" : " banner views") + " alive.");
}

AdsSdk::BannerHandle LocalAdsSdk::CreateBanner(const std::string& ad_unit, BannerSize size, Position position) {
    BannerHandle handle;
    std::size_t alive;
    {
        std::lock_guard lock(mutex_);
        // Banners and interstitials draw from this one counter, so a handle value is not used
        // twice across the two maps.
        handle = next_handle_++;
        banners_.emplace(handle, BannerView{handle, ad_unit, size, position, std::nullopt});
        alive = banners_.size();
    }
    LogBannersAlive(alive);
    on_change_.Notify();
    return handle;
}

void LocalAdsSdk::LoadBanner(BannerHandle banner, const Request&) {
    if (!Permitted("a banner ad was")) return;
    worker_.Post(
        [this, banner] {
            {
                std::lock_guard lock(mutex_);
                auto found = banners_.find(banner);
                // The banner may have been destroyed during the delay. Checking before an ad is
                // taken keeps such a load from using up a turn.
                if (found == banners_.end()) return;
                auto ad = NextHouseAdLocked();
                // A load that gets no ad leaves the content of an earlier load in place and sends
                // no notice.
                if (!ad) return;
                found->second.content = std::move(ad);
            }
            on_change_.Notify();
        },
        options_.delay);
}

void LocalAdsSdk::DestroyBanner(BannerHandle banner) {
    std::size_t alive;
    {
        std::lock_guard lock(mutex_);
        if (banners_.erase(banner) == 0) return;
        alive = banners_.size();
    }
    LogBannersAlive(alive);
    on_change_.Notify();
}

void LocalAdsSdk::LoadInterstitial(const std::string& ad_unit, const Request&, OnInterstitialLoaded on_loaded) {
    // Consent is judged when the request is made, not when the task runs, but a refusal still
    // reaches the caller through the delayed callback.
    const bool permitted = Permitted("an interstitial ad was");
    worker_.Post(
        [this, ad_unit, permitted, on_loaded = std::move(on_loaded)] {
            if (!permitted) {
                on_loaded(std::nullopt, SdkError{kNoConsentCode, "Ads may not be requested without consent."});
                return;
            }
            if (options_.fill == LocalAdsOptions::Fill::Error) {
                on_loaded(std::nullopt, SdkError{kNetworkErrorCode, "Network error."});
                return;
            }
            std::optional<InterstitialHandle> handle;
            {
                std::lock_guard lock(mutex_);
                if (auto ad = NextHouseAdLocked()) {
                    handle = next_handle_++;
                    interstitials_.emplace(*handle,
                                           Interstitial{ad_unit, std::move(*ad), "house-" + std::to_string(*handle)});
                }
            }
            // Called with mutex_ free, so the callback can show the new interstitial at once; the
            // mutex is not recursive.
            if (handle)
                on_loaded(handle, std::nullopt);
            else
                on_loaded(std::nullopt, SdkError{kNoFillCode, "No ad to show."});
        },
        options_.delay);
}

bool LocalAdsSdk::InterstitialReady(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    auto found = interstitials_.find(interstitial);
    return found != interstitials_.end() && !found->second.shown;
}

void LocalAdsSdk::ShowInterstitial(InterstitialHandle interstitial) {
    {
        std::lock_guard lock(mutex_);
        auto found = interstitials_.find(interstitial);
        // The shown flag is never cleared, so an interstitial can be shown once, and
        // InterstitialReady stays false after it is closed.
        if (found == interstitials_.end() || found->second.shown) return;
        found->second.shown = true;
        shown_ = interstitial;
    }
    on_change_.Notify();
}

void LocalAdsSdk::DestroyInterstitial(InterstitialHandle interstitial) {
    bool was_shown;
    {
        std::lock_guard lock(mutex_);
        if (interstitials_.erase(interstitial) == 0) return;
        // Only the interstitial on screen affects what is drawn, so destroying another one sends
        // no notice.
        was_shown = shown_ == interstitial;
        if (was_shown) shown_.reset();
    }
    if (was_shown) on_change_.Notify();
}

std::optional<AdsSdk::Delivery> LocalAdsSdk::DeliveryOf(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    auto found = interstitials_.find(interstitial);
    if (found == interstitials_.end()) return std::nullopt;
    return Delivery{found->second.response_id, kNetwork};
}

std::optional<LocalAdsSdk::BannerView> LocalAdsSdk::Banner() const {
    std::lock_guard lock(mutex_);
    if (banners_.empty()) return std::nullopt;
    // Handles only grow and the map is sorted by them, so the last entry is the newest banner.
    return banners_.rbegin()->second;
}

std::size_t LocalAdsSdk::BannersAlive() const {
    std::lock_guard lock(mutex_);
    return banners_.size();
}

std::optional<HouseAd> LocalAdsSdk::ShownInterstitial() const {
    std::lock_guard lock(mutex_);
    if (!shown_) return std::nullopt;
    // The lookup cannot fail: DestroyInterstitial clears shown_ under the same lock as it erases
    // the entry.
    return interstitials_.at(*shown_).content;
}

void LocalAdsSdk::CloseInterstitial() {
    {
        std::lock_guard lock(mutex_);
        if (!shown_) return;
        // The entry itself stays, so DeliveryOf still answers for a closed interstitial.
        shown_.reset();
    }
    on_change_.Notify();
}

// The caller must hold mutex_, which guards the turn. Banners and interstitials share that turn:
// with four ads, successive loads get indexes 0, 1, 2, 3 and then 0 again.
std::optional<HouseAd> LocalAdsSdk::NextHouseAdLocked() {
    // The Error setting also ends here for banners, which have no callback to carry an error.
    if (options_.fill != LocalAdsOptions::Fill::Fill || options_.house_ads.empty()) return std::nullopt;
    return options_.house_ads[next_house_ad_++ % options_.house_ads.size()];
}

}  // namespace seki::standins
