#pragma once
#include <string>

#include "platform/system.h"

namespace seki {

// The one screen name the app itself knows.
inline const std::string kMainScreen = "Main";

// A screen's back-key test. The key counts only on Android, in every frame
// it is held; and one press acts once: a press already down when the screen
// started is the press that left the screen before, so it counts here only
// after a release, when a new press begins.
class BackKey {
public:
    explicit BackKey(const PlatformInfo& platform) : platform_(platform) {}

    // At the screen's start.
    void Start() { new_press_ = !HeldNow(); }
    // In every frame: is a press made on this screen held?
    bool Held() {
        const bool held = HeldNow();
        if (!held) new_press_ = true;
        return held && new_press_;
    }
    // The returning test: while such a press is held, ask for the main screen.
    void ReturnToMainWhileHeld(Navigator& navigator) {
        if (Held()) navigator.LoadScene(kMainScreen);
    }

private:
    bool HeldNow() const { return platform_.IsAndroid() && platform_.IsKeyHeld(Key::Back); }

    const PlatformInfo& platform_;
    bool new_press_ = false;
};

}  // namespace seki
