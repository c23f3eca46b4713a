#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/consent_sdk.h"
#include "platform/log.h"
#include "platform/standins/callback_worker.h"
#include "platform/standins/change_notifier.h"
#include "platform/standins/consent_regions.h"

namespace seki::standins {

// How the consent stand-in behaves; the app's command line sets these.
struct LocalConsentOptions {
    enum class Required {
        Yes,
        No,
        ByRegion,  // where RegionRequiresConsent(region)
    };
    Required required = Required::ByRegion;
    // ISO 3166-1 alpha-2, any case.
    std::string region = SystemRegion();
    // The app's data folder; the user's decision is kept in consent.txt there.
    std::filesystem::path data_dir;
};

// The consent SDK on machines without a real one. The user's decision is kept
// in its own file in the data folder and read when the stand-in is made;
// callbacks come from its own worker thread. The screen layer draws the form
// while FormPending() and reports the user's choice through Choose(), or
// Dismiss() when the user leaves it with the back key; all of it is safe from
// any thread. Destroy it after the screens whose behaviours use it: callbacks
// still waiting then are dropped.
class LocalConsentSdk : public ConsentSdk {
public:
    enum class Choice { Consent, Decline };
    static constexpr int kNotRefreshedCode = 1;
    static constexpr int kFormShownCode = 2;
    static constexpr int kNotSavedCode = 3;

    LocalConsentSdk(LocalConsentOptions options, Log& log);
    ~LocalConsentSdk() override;

    void RefreshConsent(Completion on_refreshed) override;
    void ShowFormIfRequired(Completion on_closed) override;
    // Yes where consent is not required or the user has decided, either way.
    bool MayRequestAds() const override;
    bool ConsentApplies() const override { return required_; }
    void ShowFormAgain(Completion on_closed) override;

    std::optional<Choice> Decision() const;

    // Presentation: the form with its two choices is to be drawn.
    bool FormPending() const;
    // The user's choice on the form, kept for good; ignored while no form is pending.
    void Choose(Choice choice);
    // The user left the form without choosing: nothing is kept, and the form
    // comes again on the next request.
    void Dismiss();
    // Called, from any thread and with no lock held, when the form appears or goes.
    void SetOnChange(std::function<void()> on_change) { on_change_.Set(std::move(on_change)); }

    // Blocks until every callback posted so far has been delivered.
    void WaitUntilIdle() { worker_.WaitUntilIdle(); }

private:
    std::filesystem::path DecisionFile() const;
    std::optional<Choice> ReadDecision() const;
    bool WriteDecision(Choice choice) const;
    // Writes it, or logs why it cannot.
    bool SaveDecision(Choice choice) const;
    // Opens the form unless one is open or the information was never refreshed.
    void OpenForm(Completion on_closed, bool only_if_required);
    void CloseForm(std::optional<Choice> choice);

    const std::filesystem::path data_dir_;
    Log& log_;
    const bool required_;
    mutable std::mutex mutex_;
    std::optional<Choice> decision_;
    std::optional<Choice> unsaved_;  // chosen, not yet written
    bool refreshed_ = false;
    Completion pending_form_;
    ChangeNotifier on_change_;
    // Last, so that it stops before the state its tasks use goes away.
    CallbackWorker worker_;
};

}  // namespace seki::standins
