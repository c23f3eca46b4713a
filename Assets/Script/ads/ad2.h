#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Assets/Script/ads/ad_state.h"
#include "platform/ads_sdk.h"
#include "platform/behaviour.h"
#include "platform/consent_sdk.h"
#include "platform/log.h"

namespace seki {

// Shows a banner ad at the bottom edge once the ads SDK is ready and the
// user's consent allows ads. The banner goes with its screen: each screen
// with an Ad2 has its own, and only one is alive at a time.
class Ad2 : public Behaviour {
public:
    Ad2(AdsSdk& ads, ConsentSdk& consent, Log& log, std::string ad_unit_id);
    // Destroys the banner: nothing would show or remove it once its screen has gone.
    ~Ad2() override;

    void Start() override;
    void Update() override;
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
