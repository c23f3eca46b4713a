/*
 * Keeps a copy of what the ads and consent SDKs present and hands the user's actions back to them.
 * A change report only queues Refresh, which reads the whole state anew, so it does not matter
 * which change was reported. The QML properties for the ads and the form read the copy, which only
 * Refresh alters.
 */
#include "app/sdk_screens.h"

#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace seki::qt {

void SdkScreens::Attach(standins::LocalAdsSdk* ads, standins::LocalConsentSdk* consent) {
    ads_ = ads;
    consent_ = consent;
    const auto refresh_on_ui_thread = [this] {
        // The queued call runs on this object's thread, after the reporting thread has moved on.
        QMetaObject::invokeMethod(this, &SdkScreens::Refresh, Qt::QueuedConnection);
    };
    if (ads_) ads_->SetOnChange(refresh_on_ui_thread);
    if (consent_) consent_->SetOnChange(refresh_on_ui_thread);
    // Picks up whatever was already presented before the callbacks were set.
    Refresh();
}

void SdkScreens::Refresh() {
    std::optional<Ad> banner;
    std::optional<Ad> interstitial;
    if (ads_) {
        if (const auto view = ads_->Banner()) {
            // A banner without content keeps its size but has an empty title and address, and
            // openBannerAd then opens nothing.
            banner =
                Ad{view->content ? QString::fromStdString(view->content->title) : QString(),
                   view->content ? view->content->store_address : std::string(), view->size.width, view->size.height};
        }
        if (const auto shown = ads_->ShownInterstitial())
            interstitial = Ad{QString::fromStdString(shown->title), shown->store_address, 0, 0};
    }
    const bool consent_shown = consent_ && consent_->FormPending();
    // One signal serves all the properties, so it is sent only when something differs.
    if (banner == banner_ && interstitial == interstitial_ && consent_shown == consent_shown_) return;
    banner_ = banner;
    interstitial_ = interstitial;
    consent_shown_ = consent_shown;
    emit changed();
}

int SdkScreens::bannerSpace() const { return ads_ ? AdsSdk::kStandardBanner.height : 0; }

bool SdkScreens::interstitialOnScreen() const { return ads_ && ads_->ShownInterstitial().has_value(); }

void SdkScreens::openBannerAd() {
    if (banner_ && !banner_->address.empty()) urls_.Open(banner_->address);
}

void SdkScreens::openInterstitialAd() {
    if (interstitial_) urls_.Open(interstitial_->address);
}

void SdkScreens::closeInterstitial() {
    if (ads_) ads_->CloseInterstitial();
}

void SdkScreens::giveConsent() {
    if (consent_) consent_->Choose(standins::LocalConsentSdk::Choice::Consent);
}

void SdkScreens::declineConsent() {
    if (consent_) consent_->Choose(standins::LocalConsentSdk::Choice::Decline);
}

void SdkScreens::leaveConsentForm() {
    if (consent_) consent_->Dismiss();
}

}  // namespace seki::qt
