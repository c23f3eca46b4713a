#include "tests/qt_support/window_app.h"

#include <gtest/gtest.h>
#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "app/app_parts.h"
#include "app/desktop_url_opener.h"
#include "app/qml_screen.h"
#include "platform/sqlite_preference_store.h"
#include "platform/standins/local_ads_sdk.h"
#include "platform/standins/local_consent_sdk.h"

namespace seki::qt::testing {
namespace {

// Searches depth first along visual children, the item itself before its descendants. With
// duplicate names the first one met wins, and hidden items are found too.
QQuickItem* FindByObjectName(QQuickItem& item, const QString& name) {
    if (item.objectName() == name) return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* found = FindByObjectName(*child, name)) return found;
    return nullptr;
}

}  // namespace

DataFolder::DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seki-screens-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name over the X's in place, which is why
    // the pattern is a mutable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

DataFolder::~DataFolder() { std::filesystem::remove_all(path_); }

WindowApp::WindowApp(Setup setup)
    : urls_(std::make_unique<DesktopUrlOpener>()), window_size_(setup.window_size), sdk_screens_(*urls_) {
    LibraryStore* library = nullptr;
    if (setup.data_folder) {
        // The pointers and references taken from this store stay valid after the move into store_,
        // because moving a unique_ptr leaves the object where it is.
        auto sqlite = std::make_unique<SqlitePreferenceStore>(*setup.data_folder, log_);
        user_settings_ = &sqlite->Settings();
        library = &sqlite->Library();
        learning_.emplace(Learning{sqlite->History(), clock_, {}, sqlite.get()});
        store_ = std::move(sqlite);
    } else {
        store_ = std::make_unique<memory::PreferenceMap>();
        learning_.emplace(Learning{own_history_, clock_, {}});
    }
    // Written after the store is opened, so these values also go into a data folder kept from an
    // earlier start.
    for (const auto& [key, value] : setup.stored) store_->Write(key, value);
    if (setup.stand_ins) {
        consent_ = std::make_unique<standins::LocalConsentSdk>(
            ConsentOptions(*setup.stand_ins, data_dir_.path().toStdString()), log_);
        ads_ = std::make_unique<standins::LocalAdsSdk>(AdsOptions(*setup.stand_ins, settings_), log_, consent_.get());
        sdk_screens_.Attach(ads_.get(), consent_.get());
    }
    progress_ = std::make_unique<ProgressStore>(*store_);
    // Before the engine: its screens read the installed catalogue.
    language_ = std::make_unique<AppLanguage>(QString::fromStdString(setup.language.value_or("en")));
    engine_ = std::make_unique<Engine>(sdk_screens_, setup.android);
    engine_->TellAboutStore(store_->Opening());
    // The learner's own problems live in the data folder's store, as in the app.
    if (library) engine_->library().Use(library, *setup.data_folder, &log_);
    // Layouts run cleanly: a QML warning (a failed lookup, a wrong type, a
    // required property left unset) fails the test that caused it.
    QObject::connect(&engine_->qml(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) qml_warnings_.push_back(warning.toString().toStdString());
    });
    QObject::connect(engine_.get(), &Engine::frameDone, [this] { ++frames_; });
    QObject::connect(engine_.get(), &Engine::quitRequested, [this] { quit_requested_ = true; });
}

// Clearing the size drops the 405 by 1600 default, so Start skips its resize.
WindowApp::WindowApp(const std::filesystem::path& data_folder)
    : WindowApp([&] {
          Setup setup;
          setup.data_folder = data_folder;
          setup.window_size.reset();
          return setup;
      }()) {}

WindowApp::~WindowApp() {
    // ADD_FAILURE does not stop the test, so each warning is reported and the teardown below still
    // runs.
    for (const std::string& warning : qml_warnings_) ADD_FAILURE() << "QML warning: " << warning;
    engine_.reset();  // the screens end before the SDKs their behaviours use
    ads_.reset();     // before the consent stand-in it reads
    consent_.reset();
}

void WindowApp::Start(const std::string& screen) {
    Services services{
        *progress_,     log_,      language_->numbers(), engine_->navigator(), engine_->platform(), *urls_, ads_.get(),
        consent_.get(), settings_, *user_settings_,      language_->texts()};
    services.learning = &*learning_;
    if (!engine_->Start(screen, services)) throw std::runtime_error("the window does not load");
    if (window_size_) engine_->window()->resize(*window_size_);
    if (!QTest::qWaitForWindowExposed(engine_->window())) throw std::runtime_error("the window is not shown");
    Frames(1);
    // There may be no current screen yet, hence the null check before asking whether it has
    // settled.
    if (!WaitFor([&] { return engine_->current() && engine_->current()->Settled(); }))
        throw std::runtime_error(screen + " does not settle");
}

void WindowApp::Open(const std::string& screen) {
    engine_->director().LoadScene(screen);
    // The name is compared first: the screen being left may already be settled, which would end
    // the wait too early.
    if (!WaitFor([&] { return ScreenName() == screen && engine_->current()->Settled(); }))
        throw std::runtime_error(screen + " does not open");
    Frames(1);
}

QQuickItem* WindowApp::Item(const std::string& name) {
    // Bound fields take precedence over an item with the same objectName. Null comes back when
    // neither search finds the name.
    if (auto* screen = engine_->current())
        for (const auto& field : screen->BoundFields())
            if (field.name == name) return field.item;
    return FindByObjectName(*engine_->window()->contentItem(), QString::fromStdString(name));
}

std::string WindowApp::Text(const std::string& name) {
    QQuickItem* item = Item(name);
    // A missing item gives a readable text instead of an exception, so a failed comparison names
    // the item.
    return item ? item->property("text").toString().toStdString() : "<no item " + name + ">";
}

bool WindowApp::Visible(const std::string& name) {
    QQuickItem* item = Item(name);
    // isVisible is also false when a parent is hidden, but it ignores opacity and whether the item
    // lies within the window.
    return item && item->isVisible();
}

void WindowApp::Touch(const std::string& name) {
    QQuickItem* item = Item(name);
    if (!item) throw std::invalid_argument("no item " + name);
    if (!item->isVisible()) throw std::invalid_argument(name + " is hidden");
    // The click goes to whatever is at the item's centre; nothing is scrolled into view. An
    // unscaled 100 by 40 item at (20, 300) is clicked at (70, 320).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(engine_->window(), Qt::LeftButton, {}, centre.toPoint());
}

void WindowApp::PressKey(int key) { QTest::keyPress(engine_->window(), static_cast<Qt::Key>(key)); }

void WindowApp::ReleaseKey(int key) { QTest::keyRelease(engine_->window(), static_cast<Qt::Key>(key)); }

QPointF WindowApp::PointOnWindow(go::Point point, double right, double down) {
    QQuickItem* board = Item("Board points");
    if (!board) throw std::invalid_argument("no board on " + ScreenName());
    const double cell = board->property("cell").toDouble();
    const int column = board->property("firstColumn").toInt();
    const int row = board->property("firstRow").toInt();
    // With cell 20 and firstColumn 2, x 4 lies (4 - 2 + 0.5) * 20 = 50 from the board's left edge;
    // right = 0.5 makes it 60, the cell's edge. Points outside the shown part are not rejected.
    return board->mapToScene(QPointF((point.x - column + 0.5 + right) * cell, (point.y - row + 0.5 + down) * cell));
}

void WindowApp::TouchPoint(go::Point point) {
    QTest::mouseClick(engine_->window(), Qt::LeftButton, {}, PointOnWindow(point).toPoint());
}

void WindowApp::Type(const std::string& field, const std::string& text) {
    Touch(field);
    QTest::keyClick(engine_->window(), Qt::Key_A, Qt::ControlModifier);  // what is typed replaces the old text
    // Sends one key per byte, so the text has to be ASCII.
    for (char c : text) QTest::keyClick(engine_->window(), c);
    QTest::keyClick(engine_->window(), Qt::Key_Return);
}

QImage WindowApp::Grab() { return engine_->window()->grabWindow(); }

void WindowApp::Resize(int width, int height) {
    engine_->window()->resize(width, height);
    Frames(2);
}

QRectF WindowApp::Rect(const std::string& name) {
    QQuickItem* item = Item(name);
    if (!item) throw std::invalid_argument("no item " + name);
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool WindowApp::WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }

void WindowApp::Frames(int count) {
    // Counts from now: at frame 7, a count of 2 waits for frame 9. A quit request ends the wait
    // early without an exception.
    const int until = frames_ + count;
    if (!QTest::qWaitFor([&] { return frames_ >= until || quit_requested_; }, 2000))
        throw std::runtime_error("no frames are running");
}

std::string WindowApp::ScreenName() { return engine_->director().CurrentName(); }

}  // namespace seki::qt::testing
