#pragma once
#include <string>

namespace seki {

enum class Key { Back };

// Screen changes by name and ending the app.
class Navigator {
public:
    virtual ~Navigator() = default;
    // Replaces the current screen after the current frame's behaviours have run.
    virtual void LoadScene(const std::string& name) = 0;
    // Ends the app with exit status 0.
    virtual void Quit() = 0;
};

// What the app runs on and which keys are held in the current frame.
class PlatformInfo {
public:
    virtual ~PlatformInfo() = default;
    virtual bool IsAndroid() const = 0;
    virtual bool IsKeyHeld(Key key) const = 0;
};

// Hands an address to the system's browser or registered app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& address) = 0;
};

}  // namespace seki
