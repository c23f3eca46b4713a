import QtQuick
import Seki
import "keys.js" as KeyPress

// The keyboard focus on a control: a ring just outside its edge, in a colour
// that stands out on paper, wood and stones alike. Drawn while `control`
// (the ring's parent unless told) has the active focus, and scrolled into view.
Rectangle {
    property Item control: parent
    property real cornerRadius: Theme.radius

    anchors.fill: control
    anchors.margins: -Math.max(3, 3 * Theme.u)
    visible: control !== null && control.activeFocus
    radius: cornerRadius - anchors.margins
    color: "transparent"
    border.color: Theme.focus
    border.width: Math.max(2, 3 * Theme.u)
    z: 1
    onVisibleChanged: if (visible) KeyPress.reveal(control, -anchors.margins * 2)
}
