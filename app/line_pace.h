#pragma once
#include "app/user_settings.h"

namespace seki::qt {

// How long a played line shows each move, in ms: the setting line_pace_ms.
inline constexpr int kDefaultLinePaceMs = 800;
// A setting that is no whole number of 0 to 10000 ms, or none, reads as the default.
int LinePaceMs(const UserSettings* settings);

}  // namespace seki::qt
