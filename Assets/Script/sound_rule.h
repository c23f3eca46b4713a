#pragma once
#include "progress_store.h"
#include "screen_object.h"

namespace seki {

// The sound rule: "Sound" reading 0 hides the screen's sound-effect object,
// 1 shows it, and any other value leaves it as it is.
void ApplySoundRule(const ProgressStore& store, ScreenObject& sound_effect);

}  // namespace seki
