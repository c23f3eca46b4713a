#pragma once
#include <string>

#include "platform/system.h"

namespace seki {

// The one screen name the app itself knows.
inline const std::string kMainScreen = "Main";

// The back key only counts on Android, and then in every frame it is held.
inline bool BackKeyHeld(const PlatformInfo& platform) { return platform.IsAndroid() && platform.IsKeyHeld(Key::Back); }

// The returning back-key test: while the back key is held, ask for the main screen.
inline void ReturnToMainWhileBackHeld(const PlatformInfo& platform, Navigator& navigator) {
    if (BackKeyHeld(platform)) navigator.LoadScene(kMainScreen);
}

}  // namespace seki
