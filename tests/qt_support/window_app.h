#pragma once
#include <QImage>
#include <QQuickItem>
#include <QSize>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Script/learning/learning.h"
#include "Assets/Script/progress_store.h"
#include "app/command_line.h"
#include "app/engine.h"
#include "app/languages.h"
#include "app/sdk_screens.h"
#include "go/board.h"
#include "platform/memory/history_list.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/memory/settings_map.h"

namespace seki::qt::testing {

// A fresh data folder, removed with the test.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The app on its real window (offscreen) with a recording log; touches, keys
// and typing are synthetic events sent to the window.
class WindowApp {
public:
    struct Setup {
        // The stand-in SDKs as the command line would set them; none: no SDKs.
        std::optional<StandInOptions> stand_ins;
        bool android = false;
        std::map<std::string, std::int32_t> stored;  // the store before the start
        // The SQLite store of this folder, kept between starts, as a user
        // runs the app; none: an in-memory store.
        std::optional<std::filesystem::path> data_folder;
        // Tall enough that every control of a screen is on the window without
        // scrolling; none: the window's own size, as a user sees it.
        std::optional<QSize> window_size = QSize(405, 1600);
        // The language the app speaks (a code of LanguageCodes()); none: English, whatever the system's.
        std::optional<std::string> language;

        Setup& WithStandIns(StandInOptions options) {
            stand_ins = std::move(options);
            return *this;
        }
        Setup& AsAndroid() {
            android = true;
            return *this;
        }
        Setup& Storing(std::map<std::string, std::int32_t> values) {
            stored = std::move(values);
            return *this;
        }
        Setup& Speaking(std::string code) {
            language = std::move(code);
            return *this;
        }
    };
    explicit WindowApp(Setup setup);
    WindowApp() : WindowApp(Setup{}) {}
    // The app as a user runs it on a data folder; a second one on the same
    // folder is the app started again.
    explicit WindowApp(const std::filesystem::path& data_folder);
    ~WindowApp();

    // Opens the screen and waits for its first frame.
    void Start(const std::string& screen);
    // Asks for a screen as a button would, and waits until it is shown.
    void Open(const std::string& screen);

    // An item of the window by its objectName, or a bound field by "<class>.<field>".
    QQuickItem* Item(const std::string& name);
    std::string Text(const std::string& name);
    bool Visible(const std::string& name);
    void Touch(const std::string& name);
    void PressKey(int key);
    void ReleaseKey(int key);
    // A touch on a point of the current problem's board.
    void TouchPoint(go::Point point);
    // Where a board point is drawn, in window pixels; right and down move
    // from its centre by fractions of a point's size.
    QPointF PointOnWindow(go::Point point, double right = 0, double down = 0);
    // Focuses the entry field by touching it, types the text over
    // what it held and ends editing with Return.
    void Type(const std::string& field, const std::string& text);

    QImage Grab();
    void Resize(int width, int height);
    // An item's rectangle in window pixels.
    QRectF Rect(const std::string& name);

    // Waits until the condition holds, running frames; false after two seconds.
    bool WaitFor(const std::function<bool()>& condition);
    void Frames(int count);
    std::string ScreenName();

    Engine& engine() { return *engine_; }
    SdkScreens& sdk() { return sdk_screens_; }
    PreferenceStore& store() { return *store_; }
    std::int32_t Stored(const std::string& key) const { return store_->Read(key); }
    void Store(const std::string& key, std::int32_t value) { store_->Write(key, value); }
    memory::RecordingLog& log() { return log_; }
    SettingsStore& user_settings() { return *user_settings_; }
    memory::SettableClock& clock() { return clock_; }
    HistoryStore& history() { return learning_->history; }
    // Where the stand-in SDKs keep their files (the consent decision).
    std::filesystem::path sdk_folder() const { return data_dir_.path().toStdString(); }
    bool quit_requested() const { return quit_requested_; }

private:
    memory::RecordingLog log_;
    std::vector<std::string> qml_warnings_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<ProgressStore> progress_;
    memory::SettingsMap own_settings_;
    SettingsStore* user_settings_ = &own_settings_;  // the SQLite file's, when there is one
    memory::HistoryList own_history_;
    memory::SettableClock clock_;
    std::optional<Learning> learning_;  // on the SQLite file's history, when there is one
    std::unique_ptr<UrlOpener> urls_;
    AppSettings settings_;
    QTemporaryDir data_dir_;
    std::optional<QSize> window_size_;
    SdkScreens sdk_screens_;
    std::unique_ptr<standins::LocalConsentSdk> consent_;
    std::unique_ptr<AppLanguage> language_;
    std::unique_ptr<standins::LocalAdsSdk> ads_;
    std::unique_ptr<Engine> engine_;
    int frames_ = 0;
    bool quit_requested_ = false;
};

}  // namespace seki::qt::testing
