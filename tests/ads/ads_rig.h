#pragma once
#include <chrono>
#include <memory>

#include "platform/standins/house_ads.h"
#include "platform/standins/local_ads_sdk.h"
#include "tests/ads/sdk_fakes.h"
#include "tests/support/test_app.h"

namespace seki::testing {

inline standins::LocalAdsOptions Options(standins::LocalAdsOptions::Fill fill,
                                         std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
    return {.fill = fill, .delay = delay, .house_ads = standins::HouseAds(AppSettings{}.sibling_store_addresses)};
}

// The app on the real ads stand-in, every ads call recorded. The SDK outlives
// the behaviours that use it, and the recorder outlives the SDK's worker.
class AdsRig {
public:
    explicit AdsRig(standins::LocalAdsOptions options = Options(standins::LocalAdsOptions::Fill::Fill))
        : own_local_(std::make_unique<standins::LocalAdsSdk>(std::move(options), sdk_log)) {
        app.services().ads = &ads;
    }
    ~AdsRig() {
        ads.ReleaseCallbacks();
        own_app_.reset();
        own_local_.reset();
    }
    void Wait() { local.WaitUntilIdle(); }

    // The stand-in's own lines, apart from the app's.
    memory::RecordingLog sdk_log;

private:
    std::unique_ptr<standins::LocalAdsSdk> own_local_;

public:
    standins::LocalAdsSdk& local = *own_local_;
    RecordingAds ads{local};

private:
    std::unique_ptr<TestApp> own_app_ = std::make_unique<TestApp>();

public:
    TestApp& app = *own_app_;
};

}  // namespace seki::testing
