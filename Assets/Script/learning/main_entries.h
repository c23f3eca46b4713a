#pragma once
#include <string>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/learning/learning.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// Main's "Continue": the entry names the problem it opens and is hidden when
// there is none. After a practice or library problem, the next unsolved one of
// its set while it has one; else the course's (ContinueProblem).
class ContinueEntry : public Behaviour {
public:
    ContinueEntry(const Services& services, Learning& learning);
    void Start() override;

private:
    const ProgressStore& store_;
    Navigator& navigator_;
    const Translator& texts_;
    Learning& learning_;
    ScreenObject* entry_ = nullptr;
    Label* caption_ = nullptr;
    std::string screen_;  // what Continue opens
};

// Main's "Review": how many problems are due, hidden when none is or review
// is turned off (at once, when the switch beside it is); it starts a run
// through them on the screen "Review".
class ReviewEntry : public Behaviour {
public:
    ReviewEntry(const Services& services, Learning& learning);
    void Start() override;
    void Update() override;

private:
    Navigator& navigator_;
    const Translator& texts_;
    const SettingsStore& settings_;
    Learning& learning_;
    ScreenObject* entry_ = nullptr;
    Label* caption_ = nullptr;
    bool on_ = true;
};

// Whether review is on: unless the learner turned it off.
bool ReviewOn(const SettingsStore& settings);

// The review switch on Main: its object is shown while review is on;
// ReviewOn and ReviewOff write the setting and show or hide it at once.
class ReviewSetting : public Behaviour {
public:
    explicit ReviewSetting(const Services& services);
    void Start() override;

private:
    SettingsStore& settings_;
    ScreenObject* on_ = nullptr;
};

}  // namespace seki
