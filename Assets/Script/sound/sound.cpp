/*
 * Keeps screen objects in step with the stored sound flag, which is the only state the two
 * behaviours share. One writes the flag from its button operations and reads it back on refresh;
 * the other only reads it, through ApplySoundRule. The object pointers are used without a null
 * test, so the declared objects must be bound before Start runs.
 */
#include "Assets/Script/sound/sound.h"

#include "Assets/Script/sound_rule.h"

namespace seki {

SoundOnOff::SoundOnOff(const Services& services) : store_(services.store) {
    DeclareObject("AudioSound", audio_sound_);
    DeclareObject("AudioOn", audio_on_);
    DeclareObject("AudioOff", audio_off_);
    DeclareObject("SoundEffect", sound_effect_);
    DeclareOperation("SoundOn", [this] { SoundOn(); });
    DeclareOperation("SoundOff", [this] { SoundOff(); });
}

void SoundOnOff::Start() {
    audio_sound_->Show();
    Update();
}

void SoundOnOff::Update() {
    switch (store_.ReadFlag(kSoundKey)) {
        case StoredFlag::Zero:
            sound_effect_->Hide();
            audio_off_->Hide();
            audio_on_->Show();
            break;
        case StoredFlag::One:
            sound_effect_->Show();
            audio_off_->Show();
            audio_on_->Hide();
            break;
        // Any other stored value leaves all three objects as they were.
        case StoredFlag::Neither:
            break;
    }
}

// The buttons leave the sound-effect object to the next frame's refresh.
void SoundOnOff::SoundOn() {
    // The value written must agree with the buttons set below, or the next Update would turn them
    // back.
    store_.Write(kSoundKey, 1);
    audio_on_->Hide();
    audio_off_->Show();
}

void SoundOnOff::SoundOff() {
    store_.Write(kSoundKey, 0);
    audio_on_->Show();
    audio_off_->Hide();
}

SoundSensing::SoundSensing(const Services& services) : store_(services.store) {
    DeclareObject("SoundEffect", sound_effect_);
}

void SoundSensing::Start() { ApplySoundRule(store_, *sound_effect_); }

void SoundSensing::Update() { ApplySoundRule(store_, *sound_effect_); }

}  // namespace seki
