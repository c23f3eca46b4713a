#pragma once
#include "Assets/Script/learning/learning.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// The review run's own screen: it opens the run's next problem, and once
// every one was opened, says how the run went (Summary) and shows the way
// back (Done).
class ReviewSummary : public Behaviour {
public:
    ReviewSummary(const Services& services, Learning& learning);
    void Start() override;

private:
    Navigator& navigator_;
    const Translator& texts_;
    Learning& learning_;
    Label* summary_ = nullptr;
    ScreenObject* done_ = nullptr;
};

}  // namespace seki
