#pragma once
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>

#include <QTemporaryDir>
#include <optional>

#include "command_line.h"
#include "engine.h"
#include "in_memory_engine.h"
#include "sdk_screens.h"

namespace seki::qt::testing {

// The app on its real window with an in-memory store and a recording log;
// touches and keys are synthetic events sent to the window.
class WindowApp {
public:
    struct Setup {
        // The stand-in SDKs as the command line would set them; none: no SDKs.
        std::optional<StandInOptions> stand_ins;
        bool android = false;
        std::map<std::string, std::int32_t> stored;  // the store before the start

        Setup& WithStandIns(StandInOptions options) { stand_ins = std::move(options); return *this; }
        Setup& AsAndroid() { android = true; return *this; }
        Setup& Storing(std::map<std::string, std::int32_t> values) { stored = std::move(values); return *this; }
    };
    explicit WindowApp(Setup setup);
    WindowApp() : WindowApp(Setup{}) {}
    ~WindowApp();

    // Opens the screen and waits for its first frame.
    void Start(const std::string& screen);

    // An item of the window by its objectName, or a bound field by "<class>.<field>".
    QQuickItem* Item(const std::string& name);
    std::string Text(const std::string& name);
    bool Visible(const std::string& name);
    void Touch(const std::string& name);
    void PressKey(int key);
    void ReleaseKey(int key);

    // Waits until the condition holds, running frames; false after two seconds.
    bool WaitFor(const std::function<bool()>& condition);
    void Frames(int count);
    std::string ScreenName();

    Engine& engine() { return *engine_; }
    SdkScreens& sdk() { return sdk_screens_; }
    memory::PreferenceMap& store() { return preferences_; }
    memory::RecordingLog& log() { return log_; }
    bool quit_requested() const { return quit_requested_; }

private:
    memory::PreferenceMap preferences_;
    memory::RecordingLog log_;
    std::unique_ptr<NumberParser> numbers_;
    std::unique_ptr<UrlOpener> urls_;
    AppSettings settings_;
    QTemporaryDir data_dir_;
    SdkScreens sdk_screens_;
    std::unique_ptr<standins::LocalAdsSdk> ads_;
    std::unique_ptr<standins::LocalConsentSdk> consent_;
    std::unique_ptr<Engine> engine_;
    int frames_ = 0;
    bool quit_requested_ = false;
};

}  // namespace seki::qt::testing
