#include "app/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWindow>
#include <algorithm>

#include "platform/settings_store.h"

namespace seki::qt {
namespace {

constexpr QSize kPhone(405, 720);
constexpr QSize kSmallest(320, 480);
constexpr int kTitleBar = 40;    // left above the window for a title bar
constexpr int kEdge = 16;        // left free at the screen's edges
constexpr QSize kGrip(120, 40);  // enough of a window on a screen to grab it
constexpr int kRestMs = 500;     // a place kept once the window rests there

// Where the window's inside may go, its frame's top left corner at the top
// left: the window manager adds the title bar above it.
QRect Room(const QRect& available) { return available.adjusted(kEdge, kEdge / 2, -kEdge, -(kTitleBar + kEdge / 2)); }

}  // namespace

QRect FirstWindow(const QRect& available) {
    const QRect room = Room(available);
    const auto fitted = [&](QSize shape) { return shape.scaled(shape.boundedTo(room.size()), Qt::KeepAspectRatio); };
    const QSize standing = fitted(kPhone);
    const QSize lying = fitted(kPhone.transposed());
    const auto area = [](QSize size) { return size.width() * size.height(); };
    // Too low for a phone standing up at its narrowest: the larger of the two shapes.
    QSize size = standing.width() >= kSmallest.width() || area(standing) >= area(lying) ? standing : lying;
    // Never below the smallest window the screen allows.
    size = size.expandedTo(SmallestWindow(available));
    QRect window(QPoint(), size);
    window.moveCenter(room.center());
    return window;
}

QSize SmallestWindow(const QRect& available) { return kSmallest.boundedTo(Room(available).size()); }

std::optional<QRect> KeptOnScreens(const QRect& kept, const QList<QRect>& available) {
    if (!kept.isValid()) return std::nullopt;
    for (const QRect& screen : available) {
        const QRect shown = screen.intersected(kept);
        if (shown.width() < std::min(kGrip.width(), kept.width()) ||
            shown.height() < std::min(kGrip.height(), kept.height()))
            continue;
        QRect placed(kept.topLeft(), kept.size().boundedTo(screen.size()));
        // Grown past the screen: back on it, whole.
        if (placed.size() != kept.size()) placed.moveTopLeft(screen.topLeft());
        return placed;
    }
    return std::nullopt;
}

QString ScreenSetupKey(const QList<QScreen*>& screens) {
    QStringList parts;
    for (const QScreen* screen : screens) {
        const QRect g = screen->geometry();
        parts << QStringLiteral("%1x%2%3%4%5%6*%7")
                     .arg(g.width())
                     .arg(g.height())
                     .arg(g.x() < 0 ? "" : "+")
                     .arg(g.x())
                     .arg(g.y() < 0 ? "" : "+")
                     .arg(g.y())
                     .arg(screen->devicePixelRatio());
    }
    return QStringLiteral("window/") + parts.join(',');
}

QString PlaceText(const KeptPlace& place) {
    const QRect& r = place.rect;
    return QStringLiteral("%1,%2,%3,%4%5")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(place.maximized ? QStringLiteral(",maximized") : QString());
}

std::optional<KeptPlace> PlaceFromText(const QString& text) {
    QStringList parts = text.split(',');
    KeptPlace place;
    if (parts.size() == 5 && parts.back() == QStringLiteral("maximized")) {
        place.maximized = true;
        parts.removeLast();
    }
    if (parts.size() != 4) return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    place.rect = QRect(values[0], values[1], values[2], values[3]);
    if (!place.rect.isValid()) return std::nullopt;
    return place;
}

WindowPlace::WindowPlace(QWindow& window, SettingsStore& settings)
    : window_(window), settings_(settings), key_(ScreenSetupKey(QGuiApplication::screens())) {
    Place();
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, &WindowPlace::Keep);
    for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(&window_, changed, this, &WindowPlace::Moved);
    connect(&window_, &QWindow::visibilityChanged, this, &WindowPlace::Moved);
    connect(qApp, &QGuiApplication::aboutToQuit, this, &WindowPlace::Keep);
}

WindowPlace::~WindowPlace() {
    if (rest_.isActive()) Keep();
}

void WindowPlace::Place() {
    QList<QRect> available;
    for (const QScreen* screen : QGuiApplication::screens()) available << screen->availableGeometry();
    const std::optional<std::string> text = settings_.Read(key_.toStdString());
    const KeptPlace kept = text ? PlaceFromText(QString::fromStdString(*text)).value_or(KeptPlace()) : KeptPlace();
    const QRect placed = KeptOnScreens(kept.rect, available).value_or(QRect());
    // The screen the window opens on: the one it was on, or the primary one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    for (const QScreen* other : QGuiApplication::screens())
        if (placed.isValid() && other->availableGeometry().contains(placed.center())) screen = other;
    const QRect home = screen ? screen->availableGeometry() : QRect(QPoint(), kPhone);
    const QRect window = placed.isValid() ? placed : FirstWindow(home);
    window_.setMinimumSize(SmallestWindow(home));
    window_.resize(window.size());
    window_.setFramePosition(window.topLeft());
    // Once shown: a state set before is lost when the QML window first shows.
    if (placed.isValid() && kept.maximized)
        QMetaObject::invokeMethod(
            this, [this] { window_.showMaximized(); }, Qt::QueuedConnection);
    if (placed.isValid()) shown_ = kept;
}

void WindowPlace::Moved() {
    // A window closing is hidden before the app quits: its place is taken
    // while it shows; maximised, the place it has in the ordinary state stays.
    switch (window_.visibility()) {
        case QWindow::Windowed:
            shown_ = {QRect(window_.framePosition(), window_.size()), false};
            break;
        case QWindow::Maximized:
            shown_.maximized = true;
            break;
        default:
            return;
    }
    rest_.start();
}

void WindowPlace::Keep() {
    rest_.stop();
    if (!shown_.rect.isValid()) return;
    const QString text = PlaceText(shown_);
    const std::optional<std::string> kept = settings_.Read(key_.toStdString());
    if (!kept || QString::fromStdString(*kept) != text) settings_.Write(key_.toStdString(), text.toStdString());
}

}  // namespace seki::qt
