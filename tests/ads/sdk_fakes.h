/*
 * Test doubles for the ads and consent SDKs. RecordingAds wraps another ads SDK, notes the calls
 * on their way in and can stop callbacks on their way out; the two scripted classes answer with a
 * fixed result from a CallbackWorker of their own. Calls come from the test thread as well as from
 * callbacks, so recorded state is guarded by a mutex or atomic, while scripts are const and read
 * without a lock. Tests wait for the worker to be idle before they look at what was recorded.
 */
#pragma once
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/standins/callback_worker.h"

namespace seki::testing {

// The log as "I text" / "E text" lines, for comparing orders at a glance.
std::vector<std::string> LogLines(const memory::RecordingLog& log);

// Passes every call on to a real ads SDK and records it: the calls in order,
// the interstitials alive. Can hold the SDK's callbacks back until released,
// to force a callback to arrive late.
class RecordingAds : public AdsSdk {
public:
    // Keeps a reference, and the callbacks it hands on capture this object: the wrapped SDK must
    // outlive it, and it must itself last until the last callback has run.
    explicit RecordingAds(AdsSdk& inner) : inner_(inner) {}

    void Initialise(OnStarted on_complete) override;
    BannerHandle CreateBanner(const std::string& ad_unit, BannerSize size, Position position) override;
    void LoadBanner(BannerHandle banner, const Request& request) override;
    void DestroyBanner(BannerHandle banner) override;
    void LoadInterstitial(const std::string& ad_unit, const Request& request, OnInterstitialLoaded on_loaded) override;
    bool InterstitialReady(InterstitialHandle interstitial) override;
    void ShowInterstitial(InterstitialHandle interstitial) override;
    void DestroyInterstitial(InterstitialHandle interstitial) override;
    std::optional<Delivery> DeliveryOf(InterstitialHandle interstitial) override;

    // "CreateBanner 1", "LoadBanner 1", "DestroyBanner 1", "LoadInterstitial",
    // "DestroyInterstitial 2", "ShowInterstitial 2", "Initialise"; queries are not recorded.
    std::vector<std::string> Calls() const;
    void ClearCalls();
    int Count(const std::string& call) const;
    // Interstitials delivered to the app and not yet destroyed.
    std::set<InterstitialHandle> LiveInterstitials() const;

    // Affects callbacks that have not yet passed AwaitRelease. A held callback occupies the thread
    // it arrived on until ReleaseCallbacks is called.
    void HoldCallbacks();
    void ReleaseCallbacks();

private:
    void Record(std::string call);
    // On the SDK's thread: waits while callbacks are held.
    void AwaitRelease();

    AdsSdk& inner_;
    // Guards holding_, calls_ and live_. It is not recursive, so it must not be held while calling
    // the app or another method that locks it.
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<std::string> calls_;
    std::set<InterstitialHandle> live_;
};

// A consent SDK with fixed answers, calling back from a worker thread.
class ScriptedConsent : public ConsentSdk {
public:
    struct Script {
        // In both error fields nullopt means success.
        std::optional<SdkError> refresh_error;
        std::optional<SdkError> form_error;
        bool may_request_ads = true;
    };
    explicit ScriptedConsent(Script script) : script_(std::move(script)) {}

    void RefreshConsent(Completion on_updated) override;
    void ShowFormIfRequired(Completion on_dismissed) override;
    bool MayRequestAds() const override { return script_.may_request_ads; }
    bool ConsentApplies() const override { return true; }
    // Counts as a form request too, since it takes the same path.
    void ShowFormAgain(Completion on_closed) override { ShowFormIfRequired(std::move(on_closed)); }

    int form_requests() const { return form_requests_; }
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    const Script script_;
    // Atomic because a form can be requested from a refresh callback on the worker while the test
    // thread reads the count.
    std::atomic<int> form_requests_ = 0;
    // Declared last and so destroyed first, before the script and the counter that its tasks use.
    standins::CallbackWorker worker_;
};

// An ads SDK whose every interstitial load ends with one fixed outcome.
class ScriptedInterstitials : public AdsSdk {
public:
    // The fields are independent and passed on as they are, so a test can also set up combinations
    // such as an interstitial without a response.
    struct Outcome {
        std::optional<InterstitialHandle> interstitial;
        std::optional<SdkError> error;
        std::optional<Delivery> response;
    };
    explicit ScriptedInterstitials(Outcome outcome) : outcome_(std::move(outcome)) {}

    void Initialise(OnStarted on_complete) override;
    // Banners play no part here: they all get handle 0, and loading or destroying them does
    // nothing.
    BannerHandle CreateBanner(const std::string&, BannerSize, Position) override { return 0; }
    void LoadBanner(BannerHandle, const Request&) override {}
    void DestroyBanner(BannerHandle) override {}
    void LoadInterstitial(const std::string& ad_unit, const Request& request, OnInterstitialLoaded on_loaded) override;
    bool InterstitialReady(InterstitialHandle) override { return true; }
    void ShowInterstitial(InterstitialHandle) override {}
    void DestroyInterstitial(InterstitialHandle interstitial) override;
    std::optional<Delivery> DeliveryOf(InterstitialHandle) override { return outcome_.response; }

    std::vector<InterstitialHandle> Destroyed() const;
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    const Outcome outcome_;
    // Guards destroyed_ alone; the outcome is const and needs no lock.
    mutable std::mutex mutex_;
    std::vector<InterstitialHandle> destroyed_;
    standins::CallbackWorker worker_;
};

// Definitions, inline: the test folder builds only its *_test.cpp files.

inline std::vector<std::string> LogLines(const memory::RecordingLog& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back((line.error ? "E " : "I ") + line.text);
    return lines;
}

inline void RecordingAds::Initialise(OnStarted on_complete) {
    // Recorded before it is passed on, so the call is in the list before any callback it leads to.
    Record("Initialise");
    inner_.Initialise([this, on_complete = std::move(on_complete)](const StartReport& status) {
        AwaitRelease();
        on_complete(status);
    });
}

inline AdsSdk::BannerHandle RecordingAds::CreateBanner(const std::string& ad_unit, BannerSize size, Position position) {
    // Created first, unlike in the other methods, because the recorded text needs the handle.
    auto banner = inner_.CreateBanner(ad_unit, size, position);
    Record("CreateBanner " + std::to_string(banner));
    return banner;
}

inline void RecordingAds::LoadBanner(BannerHandle banner, const Request& request) {
    Record("LoadBanner " + std::to_string(banner));
    inner_.LoadBanner(banner, request);
}

inline void RecordingAds::DestroyBanner(BannerHandle banner) {
    Record("DestroyBanner " + std::to_string(banner));
    inner_.DestroyBanner(banner);
}

inline void RecordingAds::LoadInterstitial(const std::string& ad_unit, const Request& request,
                                           OnInterstitialLoaded on_loaded) {
    Record("LoadInterstitial");
    inner_.LoadInterstitial(ad_unit, request,
                            [this, on_loaded = std::move(on_loaded)](std::optional<InterstitialHandle> interstitial,
                                                                     std::optional<SdkError> error) {
                                AwaitRelease();
                                if (interstitial) {
                                    // Noted as alive before the app hears of it, because the app
                                    // may destroy the interstitial inside on_loaded; inserted
                                    // later, it would stay in the set for good. The lock ends with
                                    // this block, since DestroyInterstitial takes the same mutex.
                                    std::lock_guard lock(mutex_);
                                    live_.insert(*interstitial);
                                }
                                on_loaded(interstitial, error);
                            });
}

inline bool RecordingAds::InterstitialReady(InterstitialHandle interstitial) {
    return inner_.InterstitialReady(interstitial);
}

inline void RecordingAds::ShowInterstitial(InterstitialHandle interstitial) {
    Record("ShowInterstitial " + std::to_string(interstitial));
    inner_.ShowInterstitial(interstitial);
}

inline void RecordingAds::DestroyInterstitial(InterstitialHandle interstitial) {
    Record("DestroyInterstitial " + std::to_string(interstitial));
    {
        // Erasing a handle that is not in the set does nothing, so a repeated destroy is harmless
        // here but still shows in the recorded calls.
        std::lock_guard lock(mutex_);
        live_.erase(interstitial);
    }
    inner_.DestroyInterstitial(interstitial);
}

inline std::optional<AdsSdk::Delivery> RecordingAds::DeliveryOf(InterstitialHandle interstitial) {
    return inner_.DeliveryOf(interstitial);
}

inline std::vector<std::string> RecordingAds::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

inline void RecordingAds::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

inline int RecordingAds::Count(const std::string& call) const {
    // Works on a copy from Calls, which does the locking; locking here as well would deadlock.
    // Whole texts are compared, so "CreateBanner" does not match "CreateBanner 1".
    auto calls = Calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

inline std::set<AdsSdk::InterstitialHandle> RecordingAds::LiveInterstitials() const {
    std::lock_guard lock(mutex_);
    return live_;
}

inline void RecordingAds::HoldCallbacks() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

inline void RecordingAds::ReleaseCallbacks() {
    {
        // Changed under the mutex so that a callback about to sleep cannot miss it. Several may be
        // waiting, hence notify_all.
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

inline void RecordingAds::AwaitRelease() {
    // Gives up the mutex while asleep, so calls can still be recorded while callbacks are held.
    // Callers must not hold it themselves.
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !holding_; });
}

inline void RecordingAds::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

inline void ScriptedConsent::RefreshConsent(Completion on_updated) {
    worker_.Post([this, on_updated = std::move(on_updated)] { on_updated(script_.refresh_error); });
}

inline void ScriptedConsent::ShowFormIfRequired(Completion on_dismissed) {
    // Counted when asked for, not when answered.
    ++form_requests_;
    worker_.Post([this, on_dismissed = std::move(on_dismissed)] { on_dismissed(script_.form_error); });
}

inline void ScriptedInterstitials::Initialise(OnStarted on_complete) {
    worker_.Post([on_complete = std::move(on_complete)] { on_complete(StartReport{}); });
}

inline void ScriptedInterstitials::LoadInterstitial(const std::string&, const Request&,
                                                    OnInterstitialLoaded on_loaded) {
    // Every load delivers the same outcome, so repeated loads hand out the same handle.
    worker_.Post([this, on_loaded = std::move(on_loaded)] { on_loaded(outcome_.interstitial, outcome_.error); });
}

inline void ScriptedInterstitials::DestroyInterstitial(InterstitialHandle interstitial) {
    std::lock_guard lock(mutex_);
    // A list rather than a set, so that destroying a handle twice is visible.
    destroyed_.push_back(interstitial);
}

inline std::vector<AdsSdk::InterstitialHandle> ScriptedInterstitials::Destroyed() const {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

}  // namespace seki::testing
