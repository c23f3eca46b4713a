/*
 * Turns the stored sound flag into one object's visibility, reading the store afresh on each call
 * and keeping no state.
 */
#include "Assets/Script/sound_rule.h"

namespace seki {

void ApplySoundRule(const ProgressStore& store, ScreenObject& sound_effect) {
    switch (store.ReadFlag(kSoundKey)) {
        case StoredFlag::Zero:
            sound_effect.Hide();
            break;
        case StoredFlag::One:
            sound_effect.Show();
            break;
        case StoredFlag::Neither:
            break;
    }
}

}  // namespace seki
