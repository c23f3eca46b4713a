#pragma once
#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "platform/system.h"

namespace seki::standins {
class LocalAdsSdk;
class LocalConsentSdk;
}  // namespace seki::standins

namespace seki::qt {

// What the stand-in SDKs present, for layouts/AppWindow.qml to draw (the QML
// singleton `SdkScreens`, qml_engine.h): the banner at the bottom, the interstitial over
// the whole window, the consent form. The stand-ins report changes from their
// own threads; the state is read again here on the UI thread.
//
// Make it before the stand-ins and let it outlive them, so that no change
// arrives once it is gone.
class SdkScreens : public QObject {
    Q_OBJECT
    Q_PROPERTY(int bannerSpace READ bannerSpace NOTIFY changed)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY changed)
    Q_PROPERTY(int bannerWidth READ bannerWidth NOTIFY changed)
    Q_PROPERTY(int bannerHeight READ bannerHeight NOTIFY changed)
    Q_PROPERTY(QString bannerTitle READ bannerTitle NOTIFY changed)
    Q_PROPERTY(bool interstitialShown READ interstitialShown NOTIFY changed)
    Q_PROPERTY(QString interstitialTitle READ interstitialTitle NOTIFY changed)
    Q_PROPERTY(bool consentShown READ consentShown NOTIFY changed)
public:
    explicit SdkScreens(UrlOpener& urls) : urls_(urls) {}
    void Attach(standins::LocalAdsSdk* ads, standins::LocalConsentSdk* consent);

    // The height kept for the banner at the bottom: the standard banner's
    // wherever there is an ads SDK, whether or not an ad is shown.
    int bannerSpace() const;
    bool bannerShown() const { return banner_.has_value(); }
    int bannerWidth() const { return banner_ ? banner_->width : 0; }
    int bannerHeight() const { return banner_ ? banner_->height : 0; }
    QString bannerTitle() const { return banner_ ? banner_->title : QString(); }
    bool interstitialShown() const { return interstitial_.has_value(); }
    QString interstitialTitle() const { return interstitial_ ? interstitial_->title : QString(); }
    bool consentShown() const { return consent_shown_; }

    // Whether the interstitial is over the window at this moment, before the
    // change has reached the properties.
    Q_INVOKABLE bool interstitialOnScreen() const;

    // The user's actions.
    Q_INVOKABLE void openBannerAd();
    Q_INVOKABLE void openInterstitialAd();
    Q_INVOKABLE void closeInterstitial();
    Q_INVOKABLE void giveConsent();
    Q_INVOKABLE void declineConsent();
    Q_INVOKABLE void leaveConsentForm();

signals:
    void changed();

private:
    struct Ad {
        QString title;
        std::string address;
        int width = 0;
        int height = 0;
        bool operator==(const Ad&) const = default;
    };
    void Refresh();

    UrlOpener& urls_;
    standins::LocalAdsSdk* ads_ = nullptr;
    standins::LocalConsentSdk* consent_ = nullptr;
    std::optional<Ad> banner_;
    std::optional<Ad> interstitial_;
    bool consent_shown_ = false;
};

}  // namespace seki::qt
