/*
 * Keeps the back key's state for code that looks once per frame: eventFilter records presses and
 * releases between frames, and FrameSeen settles them after each one.
 */
#include "platform/qt/key_platform.h"

#include <QKeyEvent>

namespace seki::qt {

KeyPlatform::KeyPlatform(bool android) : android_(android) {}

bool KeyPlatform::IsBackKey(int key) const {
    return key == Qt::Key_Back || (android_ && key == Qt::Key_Escape);
}

void KeyPlatform::FrameSeen() {
    if (release_pending_) back_down_ = false;
    release_pending_ = false;
    seen_by_frame_ = back_down_;
}

bool KeyPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsBackKey(key->key()) && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                back_down_ = true;
                seen_by_frame_ = false;
                release_pending_ = false;
            } else if (seen_by_frame_) {
                back_down_ = false;
            } else {
                // No frame has seen this press yet, so the key stays down through the next frame;
                // FrameSeen then lets it go.
                release_pending_ = true;
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace seki::qt
