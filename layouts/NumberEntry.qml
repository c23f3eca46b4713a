import QtQuick
import Seki

// An entry field for a count, with its caption; the keyboard offers digits.
// `input` is the text-entry item a behaviour binds; `finished` is the end of
// editing, `submitted` a press of Enter in the field. Tab reaches the field;
// a screen reader hears its caption.
Row {
    id: entry
    property alias caption: label.text
    property alias input: field
    signal finished()
    signal submitted()

    spacing: Theme.gap * 0.6
    height: Theme.touch

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.sans
        font.pixelSize: Theme.body
        font.bold: true
        color: Theme.ink
        Accessible.ignored: true
    }
    Rectangle {
        id: box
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
