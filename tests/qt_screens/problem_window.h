#pragma once
#include <QImage>
#include <QQuickItem>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "board.h"
#include "desktop_url_opener.h"
#include "engine.h"
#include "sdk_screens.h"
#include "in_memory_engine.h"
#include "locale_number_parser.h"
#include "sqlite_preference_store.h"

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

// The app as a user runs it, on its real window (offscreen) and the SQLite
// store of a data folder; touches and typing are synthetic events. A second
// ProblemWindow on the same folder is the app started again.
class ProblemWindow {
public:
    explicit ProblemWindow(const std::filesystem::path& data_folder);
    ~ProblemWindow();

    // Opens the screen and waits for its first frame.
    void Start(const std::string& screen);
    // Asks for a screen as a button would, and waits until it is shown.
    void Open(const std::string& screen);

    // An item by its objectName, or a bound field by "<class>.<field>".
    QQuickItem* Item(const std::string& name);
    std::string Text(const std::string& name);
    bool Visible(const std::string& name);
    void Touch(const std::string& name);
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
    bool WaitFor(const std::function<bool()>& condition);
    void Frames(int count);
    std::string ScreenName();

    std::int32_t Stored(const std::string& key) const { return store_.Read(key); }
    void Store(const std::string& key, std::int32_t value) { store_.Write(key, value); }
    memory::RecordingLog& log() { return log_; }

private:
    memory::RecordingLog log_;
    SqlitePreferenceStore store_;
    LocaleNumberParser numbers_;
    DesktopUrlOpener urls_;
    SdkScreens sdk_screens_{urls_};
    AppSettings settings_;
    std::unique_ptr<Engine> engine_;
    int frames_ = 0;
};

}  // namespace seki::qt::testing
