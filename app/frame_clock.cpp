/*
 * Emits a tick from a timer that runs only while the window is neither hidden nor minimized.
 * Visibility changes start and stop it, until Stop ends it for good.
 */
#include "app/frame_clock.h"

#include <QScreen>
#include <cmath>

namespace seki::qt {

FrameClock::FrameClock(QWindow& window) : window_(&window) {
    const qreal rate = window.screen() ? window.screen()->refreshRate() : 60.0;
    timer_.setTimerType(Qt::PreciseTimer);
    // A 60 Hz screen gives 1000 / 60 = 16.67, rounded to 17 ms.
    timer_.setInterval(static_cast<int>(std::lround(1000.0 / (rate > 1.0 ? rate : 60.0))));
    connect(&timer_, &QTimer::timeout, this, &FrameClock::tick);
    connect(&window, &QWindow::visibilityChanged, this, &FrameClock::Follow);
    Follow(window.visibility());
}

void FrameClock::Stop() {
    stopped_ = true;
    timer_.stop();
}

void FrameClock::Follow(QWindow::Visibility visibility) {
    const bool shown = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    // A change between two shown states, such as windowed to maximized, leaves the running timer
    // alone.
    if (shown && !stopped_ && !timer_.isActive()) {
        timer_.start();
        QTimer::singleShot(0, this, [this] {
            if (timer_.isActive()) emit tick();  // the first frame comes at once, not an interval later
        });
    } else if (!shown) {
        timer_.stop();
    }
}

}  // namespace seki::qt
