#pragma once
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>
#include <optional>

class QScreen;
class QWindow;

namespace seki {
class SettingsStore;
}

namespace seki::qt {

// Places are the frame's top left corner and the size of the window's inside.
//
// The first window on a screen's available geometry (logical pixels, so the
// scale factor is in it): the phone's 405 by 720, shrunk with its proportions
// kept until it fits with room for a title bar, centred; where even the
// smallest phone-shaped window (320 wide) does not fit, the larger of the
// phone standing and lying down, no smaller than SmallestWindow.
QRect FirstWindow(const QRect& available);
// The smallest size the window may take there: 320 by 480, or the room where it is less.
QSize SmallestWindow(const QRect& available);
// A kept place, as it is where enough of it to grab lies on one of the
// screens (shrunk to that screen where it has grown larger); none when it is
// off every screen.
std::optional<QRect> KeptOnScreens(const QRect& kept, const QList<QRect>& available);

// The settings key of a screen set-up: every screen's place, size and scale,
// in the system's order ("window/1280x720+0+0*1").
QString ScreenSetupKey(const QList<QScreen*>& screens);
// A window's place in the ordinary state, and whether it was maximised.
struct KeptPlace {
    QRect rect;
    bool maximized = false;
    bool operator==(const KeptPlace&) const = default;
};
// A place as its setting reads ("x,y,width,height", then ",maximized" where
// it was) and back; none for other text.
QString PlaceText(const KeptPlace& place);
std::optional<KeptPlace> PlaceFromText(const QString& text);

// Places the window where it was last on this screen set-up, or as the first
// window on the screen it opens on, and keeps its place and size in the
// settings once it has rested there (and when it closes). The place kept is
// the one of its ordinary state, maximised or not; full screen and minimised
// leave it as it was.
class WindowPlace : public QObject {
    Q_OBJECT
public:
    WindowPlace(QWindow& window, SettingsStore& settings);
    ~WindowPlace() override;

private:
    void Place();
    void Moved();
    void Keep();

    QWindow& window_;
    SettingsStore& settings_;
    QString key_;
    KeptPlace shown_;  // the last place in the ordinary state; none before the window moves
    QTimer rest_;
};

}  // namespace seki::qt
