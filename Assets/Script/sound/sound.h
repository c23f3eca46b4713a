#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// The sound switch: its two buttons write "Sound", and every frame it brings
// the buttons and the screen's sound-effect object in line with the setting.
class SoundOnOff : public Behaviour {
public:
    explicit SoundOnOff(const Services& services);
    void Start() override;
    void Update() override;
    void SoundOn();
    void SoundOff();

private:
    ProgressStore& store_;
    ScreenObject* audio_sound_ = nullptr;
    ScreenObject* audio_on_ = nullptr;
    ScreenObject* audio_off_ = nullptr;
    ScreenObject* sound_effect_ = nullptr;
};

// Keeps the screen's sound-effect object in line with the setting (SoundSensing, ADPage).
class SoundSensing : public Behaviour {
public:
    explicit SoundSensing(const Services& services);
    void Start() override;
    void Update() override;

private:
    const ProgressStore& store_;
    ScreenObject* sound_effect_ = nullptr;
};

}  // namespace seki
