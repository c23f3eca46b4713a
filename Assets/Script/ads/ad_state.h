#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/ads_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"

namespace seki {

// What an ad behaviour shares with the SDK callbacks it hands out. The
// callbacks may arrive on an SDK thread, so they hold this rather than the
// behaviour: it outlives a destroyed behaviour while a callback is on its way,
// and `retired` tells the callback that the behaviour has gone. Every access
// to `retired`, `waiting_for_consent` and the fields a behaviour adds holds `mutex`.
struct AdState {
    AdState(AdsSdk& ads, ConsentSdk& consent, Log& log, std::string ad_unit_id)
        : ads(ads), consent(consent), log(log), _adUnitId(std::move(ad_unit_id)) {}

    // Whether an ad may be requested now. Where the user has not yet allowed
    // it, the request waits: the behaviour asks again in every frame
    // (RetryWhileWaiting) and makes it as soon as the user has decided.
    bool MayRequestNow() {
        waiting_for_consent = !consent.MayRequestAds();
        return !waiting_for_consent;
    }

    AdsSdk& ads;
    ConsentSdk& consent;
    Log& log;
    const std::string _adUnitId;
    std::mutex mutex;
    bool retired = false;
    bool waiting_for_consent = false;
};

// Starts the ads SDK and, once it is ready, runs `request` unless the behaviour has gone.
template <class State>
void InitialiseThen(const std::shared_ptr<State>& state, void (State::*request)()) {
    state->ads.Initialise([state, request](const AdsSdk::StartReport&) {
        std::lock_guard lock(state->mutex);
        if (!state->retired) ((*state).*request)();
    });
}

// The per-frame step of an ad behaviour: a request held back for consent is
// made again, and goes ahead once the user has decided.
template <class State>
void RetryWhileWaiting(State& state, void (State::*request)()) {
    std::lock_guard lock(state.mutex);
    if (state.waiting_for_consent) (state.*request)();
}

}  // namespace seki
