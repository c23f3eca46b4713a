#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"
#include "platform/standins/callback_worker.h"
#include "platform/standins/change_notifier.h"

namespace seki::standins {

// An ad of our own: one of the maker's other apps.
struct HouseAd {
    std::string title;
    // Opened when the user touches the ad.
    std::string store_address;
    bool operator==(const HouseAd&) const = default;
};

// How the ads stand-in behaves; the app's command line sets these.
struct LocalAdsOptions {
    enum class Fill {
        Fill,    // every load delivers the next house ad
        NoFill,  // loads deliver nothing (interstitials: "no fill" error)
        Error,   // loads fail with a network error
    };
    Fill fill = Fill::Fill;
    // Latency of every callback and of every banner load.
    std::chrono::milliseconds delay{300};
    // Served in turn (the app passes its sibling apps, HouseAds()); none behaves as no fill.
    std::vector<HouseAd> house_ads;
};

// The ads SDK on machines without a real one. Callbacks come from its own
// worker thread. The screen layer draws what the presentation part below says
// and reports the user's actions back (a touch on a house ad opens its
// store address); all of it is safe from any thread. Destroy it after the
// screens whose behaviours use it: callbacks still waiting then are dropped.
//
// Like a real ads SDK it reads the user's consent: with a consent SDK given,
// a request made while that SDK says ads may not be requested is served
// nothing and logged as an error. It logs, at info level, how many banner
// views are alive after each one is created or destroyed.
class LocalAdsSdk : public AdsSdk {
public:
    static constexpr int kNoFillCode = 3;
    static constexpr int kNetworkErrorCode = 2;
    static constexpr int kNoConsentCode = 4;

    // The consent SDK, when given, must outlive this one.
    LocalAdsSdk(LocalAdsOptions options, Log& log, const ConsentSdk* consent = nullptr);

    void Initialise(OnStarted on_started) override;
    BannerHandle CreateBanner(const std::string& ad_unit, BannerSize size, Position position) override;
    void LoadBanner(BannerHandle banner, const Request& request) override;
    void DestroyBanner(BannerHandle banner) override;
    void LoadInterstitial(const std::string& ad_unit, const Request& request, OnInterstitialLoaded on_loaded) override;
    bool InterstitialReady(InterstitialHandle interstitial) override;
    void ShowInterstitial(InterstitialHandle interstitial) override;
    void DestroyInterstitial(InterstitialHandle interstitial) override;
    std::optional<Delivery> DeliveryOf(InterstitialHandle interstitial) override;

    // Presentation. The banner to draw: the newest one not destroyed, which
    // lies over any older ones. Its content is none until a load fills it.
    struct BannerView {
        BannerHandle handle;
        std::string ad_unit;
        BannerSize size;
        Position position;
        std::optional<HouseAd> content;
    };
    std::optional<BannerView> Banner() const;
    std::size_t BannersAlive() const;
    // The interstitial drawn over the whole screen with a close button, or none.
    std::optional<HouseAd> ShownInterstitial() const;
    // The user closed the interstitial.
    void CloseInterstitial();
    // Called, from any thread and with no lock held, after anything the
    // presentation reports has changed.
    void SetOnChange(std::function<void()> on_change) { on_change_.Set(std::move(on_change)); }

    // Blocks until every callback posted so far has been delivered.
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    struct Interstitial {
        std::string ad_unit;
        HouseAd content;
        std::string response_id;
        bool shown = false;
    };
    std::optional<HouseAd> NextHouseAdLocked();
    // False, with an error line, when the user's consent does not allow the request.
    bool Permitted(const char* what);
    void LogBannersAlive(std::size_t alive);

    const LocalAdsOptions options_;
    Log& log_;
    const ConsentSdk* const consent_;
    mutable std::mutex mutex_;
    std::uint64_t next_handle_ = 1;
    std::size_t next_house_ad_ = 0;
    std::map<BannerHandle, BannerView> banners_;
    std::map<InterstitialHandle, Interstitial> interstitials_;
    std::optional<InterstitialHandle> shown_;
    ChangeNotifier on_change_;
    // Last, so that it stops before the state its tasks use goes away.
    CallbackWorker worker_;
};

}  // namespace seki::standins
