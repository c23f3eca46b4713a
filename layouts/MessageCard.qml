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
    // Smaller where room is short: the text's room around it and its size.
    property bool compact: false
    readonly property real padding: compact ? Theme.gap : Theme.margin

    visible: false
    width: Math.min(message.implicitWidth + 2 * padding, maxWidth)
    height: message.implicitHeight + Theme.gap * (compact ? 1.2 : 1.6)
    radius: Math.min(height / 2, Theme.radius * 2)
    color: Theme.cardVeil
    border.color: accent
    border.width: Math.max(2, 2 * Theme.u)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    Text {
        id: message
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * parent.padding)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.sans
        font.pixelSize: Theme.body * (parent.compact ? 1 : 1.1)
        font.bold: true
        color: parent.accent
        Accessible.ignored: true
    }
}
