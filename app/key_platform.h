#pragma once
#include <QObject>

#include "platform/system.h"

class QQuickItem;

namespace seki::qt {

// Answers the platform queries and tracks the back key from the window's key
// events: Qt::Key_Back on Android and, when acting as Android on a desktop,
// Escape. The held state belongs to the app, not to a screen, so a key still
// down when a screen is replaced is held on the next one as well.
//
// While something covers the screen (an item of the window with a true
// `coversScreen` property: a confirmation, the interstitial, the consent
// form), a press of the back key closes the topmost of them through its
// close() and nothing else: the screen's behaviours never see that press.
// Off Android, Escape does the same (and is no back key).
//
// The window's `keyboardUsed` says whether its last press was a key's rather
// than a click's or a touch's: a screen opened by keyboard focuses its main control.
class KeyPlatform : public QObject, public PlatformInfo {
    Q_OBJECT
public:
    explicit KeyPlatform(bool android);

    bool IsAndroid() const override { return android_; }
    bool IsKeyHeld(Key key) const override { return key == Key::Back && back_down_; }

    // Called after each frame. A release ends the held state at once, unless
    // the press came after the last frame: then one frame still sees it held.
    void FrameSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsBackKey(int key) const;
    // Closes the topmost visible cover of the window; false when there is none.
    static bool CloseTopCover(QQuickItem& root);

    bool android_;
    bool back_down_ = false;
    bool seen_by_frame_ = false;
    bool release_pending_ = false;
    bool closing_press_ = false;  // the press that closed a cover, until its release
};

}  // namespace seki::qt
