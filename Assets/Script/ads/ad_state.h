#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "platform/ads_sdk.h"
#include "platform/log.h"

namespace seki {

// What an ad behaviour shares with the SDK callbacks it hands out. The
// callbacks may arrive on an SDK thread, so they hold this rather than the
// behaviour: it outlives a destroyed behaviour while a callback is on its way,
// and `retired` tells the callback that the behaviour has gone. Every access
// to `retired` and to the fields a behaviour adds holds `mutex`.
struct AdState {
    AdState(AdsSdk& ads, Log& log, std::string ad_unit_id)
        : ads(ads), log(log), _adUnitId(std::move(ad_unit_id)) {}

    AdsSdk& ads;
    Log& log;
    const std::string _adUnitId;
    std::mutex mutex;
    bool retired = false;
};

// Starts the ads SDK and, once it is ready, runs `step` unless the behaviour has gone.
template <class State>
void InitializeThen(const std::shared_ptr<State>& state, void (State::*step)()) {
    state->ads.Initialize([state, step](const AdsSdk::InitializationStatus&) {
        std::lock_guard lock(state->mutex);
        if (!state->retired) ((*state).*step)();
    });
}

}  // namespace seki
