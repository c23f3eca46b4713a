#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Assets/Script/ads/ad_state.h"
#include "platform/ads_sdk.h"
#include "platform/behaviour.h"
#include "platform/log.h"

namespace seki {

// Shows a banner ad at the bottom edge once the ads SDK is ready. The banner
// stays when the screen goes; a later screen with its own Ad2 makes its own.
class Ad2 : public Behaviour {
public:
    Ad2(AdsSdk& ads, Log& log, std::string ad_unit_id);
    ~Ad2() override;

    void Start() override;
    void LoadAd();
    void CreateBannerView();
    void DestroyBannerView();

private:
    struct State : AdState {
        using AdState::AdState;
        std::optional<AdsSdk::BannerHandle> _bannerView;

        void LoadAd();
        void CreateBannerView();
        void DestroyBannerView();
    };

    std::shared_ptr<State> state_;
};

}  // namespace seki
