/*
 * Filters the window's events to keep a held state for the back key that frames can poll. A press
 * first goes to the topmost cover, if one is visible; otherwise it sets the held state. FrameSeen
 * then marks that state as seen or carries out a release that had to wait, so it must run after
 * the frame's own polling.
 */
#include "app/key_platform.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace seki::qt {
namespace {

// The visible covers under `item`, in the order they are drawn: the last is on top.
void CollectCovers(QQuickItem& item, std::vector<QQuickItem*>& covers) {
    if (!item.isVisible()) return;
    if (item.property("coversScreen").toBool()) covers.push_back(&item);
    auto children = item.childItems();
    // Siblings with equal z keep their child order, as Qt Quick draws them; an unstable sort could
    // close the wrong cover.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) CollectCovers(*child, covers);
}

}  // namespace

KeyPlatform::KeyPlatform(bool android) : android_(android) {}

bool KeyPlatform::IsBackKey(int key) const { return key == Qt::Key_Back || (android_ && key == Qt::Key_Escape); }

bool KeyPlatform::CloseTopCover(QQuickItem& root) {
    std::vector<QQuickItem*> covers;
    CollectCovers(root, covers);
    if (covers.empty()) return false;
    QMetaObject::invokeMethod(covers.back(), "close");
    return true;
}

// Press and release both between two frames: the release only sets release_pending_, the next
// frame still reads the key as held, and this call then clears it.
void KeyPlatform::FrameSeen() {
    if (release_pending_) back_down_ = false;
    release_pending_ = false;
    seen_by_frame_ = back_down_;
}

bool KeyPlatform::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            watched->setProperty("keyboardUsed", true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            watched->setProperty("keyboardUsed", false);
            break;
        default:
            break;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Off Android, Escape closes what covers the screen, and nothing else.
        if (!android_ && key->key() == Qt::Key_Escape && event->type() == QEvent::KeyPress) {
            auto* window = qobject_cast<QQuickWindow*>(watched);
            if (window && CloseTopCover(*window->contentItem())) return true;
        }
        // Auto-repeats are left out, since each would reset seen_by_frame_ as if the key had gone
        // down anew.
        if (IsBackKey(key->key()) && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                auto* window = qobject_cast<QQuickWindow*>(watched);
                if (android_ && window && CloseTopCover(*window->contentItem())) {
                    // Remembered so that the matching release is swallowed too and leaves the held
                    // state alone.
                    closing_press_ = true;
                    return true;
                }
                back_down_ = true;
                seen_by_frame_ = false;
                release_pending_ = false;
            } else if (std::exchange(closing_press_, false)) {
                // the release of a press that only closed a cover
            } else if (seen_by_frame_) {
                back_down_ = false;
            } else {
                release_pending_ = true;
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace seki::qt
