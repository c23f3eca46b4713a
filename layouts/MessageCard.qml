import QtQuick
import Seki

// A message laid over the board, readable on wood and stones alike. It is a
// label: its own visibility shows and hides it, `text` is its text. A screen
// reader announces it when it appears (an alert).
Rectangle {
    property alias text: message.text
    property color accent: Theme.sealText
    // Wider than this, the text goes on over lines.
    property real maxWidth: Infinity

    visible: false
    width: Math.min(message.implicitWidth + 2 * Theme.margin, maxWidth)
    height: message.implicitHeight + Theme.gap * 1.6
    radius: Math.min(height / 2, Theme.radius * 2)
    color: Theme.cardVeil
    border.color: accent
    border.width: Math.max(2, 2 * Theme.u)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Text {
        id: message
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Theme.margin)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.sans
        font.pixelSize: Theme.body * 1.1
        font.bold: true
        color: parent.accent
        Accessible.ignored: true
    }
}
