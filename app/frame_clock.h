#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace seki::qt {

// Ticks once per display frame (the screen's refresh interval) while the
// window is shown, on the UI thread. A tick renders nothing by itself: the
// window re-renders only when an item actually changed.
class FrameClock : public QObject {
    Q_OBJECT
public:
    explicit FrameClock(QWindow& window);
    void Stop();

signals:
    void tick();

private:
    void Follow(QWindow::Visibility visibility);

    QPointer<QWindow> window_;
    QTimer timer_;
    bool stopped_ = false;
};

}  // namespace seki::qt
