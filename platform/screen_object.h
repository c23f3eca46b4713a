#pragma once
#include <string>

namespace seki {

// An object of a screen layout that behaviours show or hide as a whole.
// Showing a shown object or hiding a hidden one changes nothing.
class ScreenObject {
public:
    virtual ~ScreenObject() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A text element; it is shown and hidden through its own screen object.
class Label : public ScreenObject {
public:
    virtual void SetText(const std::string& text) = 0;
};

// A text-entry field the user types into.
class TextField {
public:
    virtual ~TextField() = default;
    virtual std::string Text() const = 0;
};

}  // namespace seki
