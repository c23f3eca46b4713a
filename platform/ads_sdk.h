#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk_error.h"

namespace seki {

// The mobile advertising SDK. Every operation may be called from any thread.
// Callbacks are called on a thread of the SDK, never inside the call that
// handed them over, so the caller may hold its own locks while calling in.
class AdsSdk {
public:
    // What the SDK reports when it has started; the app does not look into it.
    struct StartReport {};
    struct BannerSize {
        int width;
        int height;
        bool operator==(const BannerSize&) const = default;
    };
    // The standard banner, in density-independent pixels.
    static constexpr BannerSize kStandardBanner{320, 50};
    enum class Position { BottomCentre };
    // What the app asks for with every ad: nothing beyond the ad unit, no
    // targeting and no extras.
    struct Request {};
    // Where a delivered ad came from, as the SDK describes it.
    struct Delivery {
        std::string response_id;
        std::string network;
        // "response house-2 from local-house-ads"
        std::string Text() const { return "response " + response_id + " from " + network; }
    };

    // Opaque handles; an unknown or destroyed handle is ignored by every operation.
    using BannerHandle = std::uint64_t;
    using InterstitialHandle = std::uint64_t;

    using OnStarted = std::function<void(const StartReport&)>;
    // Called once with the loaded interstitial, or with none and the error.
    using OnInterstitialLoaded = std::function<void(std::optional<InterstitialHandle>, std::optional<SdkError>)>;

    virtual ~AdsSdk() = default;

    virtual void Initialise(OnStarted on_started) = 0;

    virtual BannerHandle CreateBanner(const std::string& ad_unit, BannerSize size, Position position) = 0;
    // The banner shows the ad when the SDK has one; the outcome is not reported.
    virtual void LoadBanner(BannerHandle banner, const Request& request) = 0;
    virtual void DestroyBanner(BannerHandle banner) = 0;

    virtual void LoadInterstitial(const std::string& ad_unit, const Request& request,
                                  OnInterstitialLoaded on_loaded) = 0;
    // Yes once loaded, no again after it has been shown.
    virtual bool InterstitialReady(InterstitialHandle interstitial) = 0;
    virtual void ShowInterstitial(InterstitialHandle interstitial) = 0;
    virtual void DestroyInterstitial(InterstitialHandle interstitial) = 0;
    virtual std::optional<Delivery> DeliveryOf(InterstitialHandle interstitial) = 0;
};

}  // namespace seki
