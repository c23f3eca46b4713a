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
    // The SDK's defaults: not tagged as under the age of consent, no debug settings.
    struct RequestParameters {
        bool under_age_of_consent = false;
    };
    // Called once, with the error or with none on success.
    using Completion = std::function<void(std::optional<SdkError>)>;

    virtual ~ConsentSdk() = default;

    virtual void RequestConsentInfoUpdate(const RequestParameters& parameters, Completion on_updated) = 0;
    // Shows the form only where consent is required and not yet given;
    // the callback follows once the form is dismissed or was not needed.
    virtual void LoadAndShowConsentFormIfRequired(Completion on_dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace seki
