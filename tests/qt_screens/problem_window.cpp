/*
 * Drives the app's window from a test: it builds an engine over a data folder's SQLite store,
 * finds items by name and sends synthetic clicks and keys to the window. Start comes first,
 * because lookups and input go through the window it brings up. Open, Resize and Start then let
 * frames run before they return, counted through the engine's frameDone signal. Waiting keeps the
 * event loop going, and a screen or frame that does not come in time ends in an exception.
 */
#include "problem_window.h"

#include <QTest>
#include <cstdlib>
#include <stdexcept>

#include "qml_screen.h"

namespace seki::qt::testing {
namespace {

// Searches depth first, a parent before its children, so with repeated names the first in
// childItems() order wins. Hidden items are found too.
QQuickItem* FindByObjectName(QQuickItem& item, const QString& name) {
    if (item.objectName() == name) return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* found = FindByObjectName(*child, name)) return found;
    return nullptr;
}

}  // namespace

DataFolder::DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seki-screens-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    // mkdtemp has by now replaced the X's in place, so the pattern holds the real folder name.
    path_ = pattern;
}

// Declare the folder before the window that uses it, so that the window and its store end first.
DataFolder::~DataFolder() { std::filesystem::remove_all(path_); }

ProblemWindow::ProblemWindow(const std::filesystem::path& data_folder)
    : store_(data_folder, log_), numbers_(CurrentNumberFormat()) {
    engine_ = std::make_unique<Engine>(
        EngineParts{store_, log_, numbers_, urls_, nullptr, nullptr, settings_, sdk_screens_, false});
    QObject::connect(engine_.get(), &Engine::frameDone, [this] { ++frames_; });
}

// The engine is declared after the store, log and other parts handed to it, so it is destroyed
// while they still exist. Keep that order in the class.
ProblemWindow::~ProblemWindow() = default;

void ProblemWindow::Start(const std::string& screen) {
    if (!engine_->Start(screen)) throw std::runtime_error("the window does not load");
    if (!QTest::qWaitForWindowExposed(engine_->window())) throw std::runtime_error("the window is not shown");
    Frames(1);
}

void ProblemWindow::Open(const std::string& screen) {
    engine_->director().LoadScene(screen);
    if (!WaitFor([&] { return ScreenName() == screen; })) throw std::runtime_error(screen + " does not open");
    Frames(1);
}

// A bound field of the current screen wins over an item whose objectName is the same. Null when
// neither exists.
QQuickItem* ProblemWindow::Item(const std::string& name) {
    if (auto* screen = engine_->current())
        for (const auto& field : screen->BoundFields())
            if (field.name == name) return field.item;
    return FindByObjectName(*engine_->window()->contentItem(), QString::fromStdString(name));
}

std::string ProblemWindow::Text(const std::string& name) {
    QQuickItem* item = Item(name);
    return item ? item->property("text").toString().toStdString() : "<no item " + name + ">";
}

bool ProblemWindow::Visible(const std::string& name) {
    QQuickItem* item = Item(name);
    return item && item->isVisible();
}

void ProblemWindow::Touch(const std::string& name) {
    QQuickItem* item = Item(name);
    if (!item) throw std::invalid_argument("no item " + name);
    if (!item->isVisible()) throw std::invalid_argument(name + " is hidden");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(engine_->window(), Qt::LeftButton, {}, centre.toPoint());
}

// With cell 20 and firstColumn 0, x = 3 gives (3 - 0 + 0.5) * 20 = 70 across the board item, which
// mapToScene then turns into a window position.
QPointF ProblemWindow::PointOnWindow(go::Point point, double right, double down) {
    QQuickItem* board = Item("Board points");
    if (!board) throw std::invalid_argument("no board on " + ScreenName());
    const double cell = board->property("cell").toDouble();
    const int column = board->property("firstColumn").toInt();
    const int row = board->property("firstRow").toInt();
    return board->mapToScene(QPointF((point.x - column + 0.5 + right) * cell, (point.y - row + 0.5 + down) * cell));
}

void ProblemWindow::TouchPoint(go::Point point) {
    QTest::mouseClick(engine_->window(), Qt::LeftButton, {}, PointOnWindow(point).toPoint());
}

void ProblemWindow::Type(const std::string& field, const std::string& text) {
    Touch(field);
    QTest::keyClick(engine_->window(), Qt::Key_A, Qt::ControlModifier);  // what is typed replaces the old text
    for (char c : text) QTest::keyClick(engine_->window(), c);
    QTest::keyClick(engine_->window(), Qt::Key_Return);
}

QImage ProblemWindow::Grab() { return engine_->window()->grabWindow(); }

void ProblemWindow::Resize(int width, int height) {
    engine_->window()->resize(width, height);
    Frames(2);
}

QRectF ProblemWindow::Rect(const std::string& name) {
    QQuickItem* item = Item(name);
    if (!item) throw std::invalid_argument("no item " + name);
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool ProblemWindow::WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }

// The target is set from the count at the call, so frames already finished do not help.
void ProblemWindow::Frames(int count) {
    const int until = frames_ + count;
    if (!QTest::qWaitFor([&] { return frames_ >= until; }, 2000)) throw std::runtime_error("no frames are running");
}

std::string ProblemWindow::ScreenName() { return engine_->director().CurrentName(); }

}  // namespace seki::qt::testing
