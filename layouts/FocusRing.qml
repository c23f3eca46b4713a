import QtQuick
import Seki
import "keys.js" as KeyPress

// The keyboard focus on a control: a ring just outside the frame the control
// marked (KeyboardFocus), in a colour that stands out on paper, wood and
// stones alike, following its corners; the frame is scrolled into view.
// The window holds one; it lives inside the frame it marks.
Rectangle {
    id: ring
    readonly property Item frame: KeyboardFocus.frame
    readonly property real gap: Math.max(3, 3 * Theme.u)

    parent: frame
    visible: frame !== null
    anchors.fill: parent
    anchors.margins: -gap
    radius: ((frame as Rectangle)?.radius ?? 0) + gap
    color: "transparent"
    border.color: Theme.focus
    border.width: Math.max(2, 3 * Theme.u)
    z: 1
    onFrameChanged: if (frame) KeyPress.reveal(frame, ring.gap * 2)
}
