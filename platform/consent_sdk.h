#pragma once
#include <functional>
#include <optional>

#include "platform/sdk_error.h"

namespace seki {

// The user-consent SDK. Every operation may be called from any thread;
// callbacks are called on a thread of the SDK, never inside the call that
// handed them over.
class ConsentSdk {
public:
    // Called once, with the error or with none on success.
    using Completion = std::function<void(std::optional<SdkError>)>;

    virtual ~ConsentSdk() = default;

    // Brings what the SDK knows of the user's consent (whether it is needed,
    // what was decided) up to date.
    virtual void RefreshConsent(Completion on_refreshed) = 0;
    // Shows the form only where consent is required and not yet given;
    // the callback follows once the form is closed or was not needed.
    virtual void ShowFormIfRequired(Completion on_closed) = 0;
    virtual bool MayRequestAds() const = 0;

    // Whether the consent rules apply to this user, so that the app offers a
    // way back to the form to change the decision.
    virtual bool ConsentApplies() const = 0;
    // Shows the form again, whatever was decided before; the callback follows
    // once it is closed. A new decision replaces the old one at once and is kept.
    virtual void ShowFormAgain(Completion on_closed) = 0;
};

}  // namespace seki
