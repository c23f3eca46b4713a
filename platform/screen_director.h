#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/system.h"

namespace seki {

// A built screen: its behaviours in layout order, every field already bound.
class Screen {
public:
    struct Attached {
        std::string class_name;
        Behaviour* behaviour;
    };
    virtual ~Screen() = default;
    virtual std::vector<Attached> Behaviours() = 0;
};

// Builds screens from their layouts by name.
class ScreenBuilder {
public:
    virtual ~ScreenBuilder() = default;
    virtual bool HasScreen(const std::string& name) const = 0;
    virtual std::unique_ptr<Screen> Build(const std::string& name) = 0;
};

// Runs the screen lifecycle shared by every engine: one screen at a time,
// start steps once after building, per-frame steps once per frame, and screen
// loads applied only after the frame's behaviours have run.
class ScreenDirector : public Navigator {
public:
    ScreenDirector(ScreenBuilder& builder, Log& log) : builder_(builder), log_(log) {}

    // Shows the named screen at once (start-up, tests).
    void Open(const std::string& name);
    // One frame: every per-frame step, then the load requested last, if any.
    void Frame();

    void LoadScene(const std::string& name) override;
    void Quit() override;

    bool QuitRequested() const { return quit_requested_; }
    const std::string& CurrentName() const { return current_name_; }
    Screen* Current() { return current_.get(); }

private:
    void Replace(const std::string& name);

    ScreenBuilder& builder_;
    Log& log_;
    std::unique_ptr<Screen> current_;
    std::vector<Behaviour*> running_;  // the current screen's fully bound behaviours
    std::string current_name_;
    std::unique_ptr<std::string> pending_;
    bool quit_requested_ = false;
};

}  // namespace seki
