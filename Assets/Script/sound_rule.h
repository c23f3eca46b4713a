#pragma once
#include "Assets/Script/progress_store.h"
#include "platform/screen_object.h"

namespace seki {

// Shows the sound-effect object when "Sound" holds 1, hides it when it holds 0,
// and leaves it alone for any other value.
void ApplySoundRule(const ProgressStore& store, ScreenObject& sound_effect);

}  // namespace seki
