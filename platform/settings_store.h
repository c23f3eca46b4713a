#pragma once
#include <optional>
#include <string>

namespace seki {

// The app's own settings (the board coordinates, the theme, ...), text keyed
// by text, kept apart from the progress. A read never touches the storage
// medium; a write is durable once it returns.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // None: the setting was never written.
    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& value) = 0;
};

// The settings every part of the app reads under the same name.
namespace setting {
inline const std::string kCoordinates = "coordinates";  // "on" or "off"
inline const std::string kReview = "review";            // "on" (or never written) or "off"
inline const std::string kLinePace = "line_pace_ms";    // a played line's time a move, in ms (text)
inline const std::string kOn = "on";
inline const std::string kOff = "off";
inline const std::string kTheme = "theme";  // "system", "light" or "dark"
// What the desktop last preferred ("light" or "dark"), for the first frame of
// the next start, drawn before the desktop answers again.
inline const std::string kDesktopLook = "desktop_look";
// The fonts the last start's first frame showed, loaded ahead by the next
// start (app/start_fonts.h says how they read).
inline const std::string kStartFonts = "start_fonts";
}  // namespace setting

}  // namespace seki
