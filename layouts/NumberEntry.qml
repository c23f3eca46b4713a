import QtQuick
import Seki

// An entry field for a count, with its caption; the keyboard offers digits.
// `input` is the text-entry item a behaviour binds; `finished` is the end of
// editing, `submitted` a press of Enter in the field. Tab reaches the field;
// a screen reader hears its caption. The caption stands beside the box, or
// over it when `stacked` (where a row has no room for both side by side).
Item {
    id: entry
    property alias caption: label.text
    property alias input: field
    property bool stacked: false
    readonly property real spacing: Theme.gap * 0.6
    // How wide it is with its caption beside the box, whichever way it stands.
    readonly property real besideWidth: label.implicitWidth + spacing + box.width
    signal finished()
    signal submitted()

    implicitWidth: stacked ? Math.max(label.implicitWidth, box.width) : besideWidth
    implicitHeight: stacked ? label.implicitHeight + box.height : box.height

    Text {
        id: label
        x: entry.stacked ? (entry.width - implicitWidth) / 2 : 0
        y: entry.stacked ? 0 : (box.height - implicitHeight) / 2
        font.family: Theme.sans
        font.pixelSize: Theme.body
        font.bold: true
        color: Theme.ink
        Accessible.ignored: true
    }
    Rectangle {
        id: box
        x: entry.stacked ? (entry.width - width) / 2 : label.implicitWidth + entry.spacing
        y: entry.stacked ? label.implicitHeight : 0
        width: Theme.touch * 1.5
        height: Theme.touch
        radius: Theme.radius * 0.6
        color: Theme.card
        border.color: field.activeFocus ? Theme.woodDeep : Theme.line
        border.width: Math.max(1, 2 * Theme.u)
        TextInput {
            id: field
            anchors.fill: parent
            anchors.margins: Theme.gap * 0.6
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            font.family: Theme.sans
            font.pixelSize: Theme.heading
            color: Theme.ink
            clip: true
            activeFocusOnTab: true
            onActiveFocusChanged: KeyboardFocus.mark(box, activeFocus)
            Accessible.name: label.text
            onEditingFinished: entry.finished()
            onAccepted: entry.submitted()
        }
    }
}
