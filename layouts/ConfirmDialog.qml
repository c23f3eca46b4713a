import QtQuick
import Seki

// Asks before an operation that cannot be undone: ask(button) shows the
// button's `confirm` question; the confirming choice runs button.perform().
Rectangle {
    id: dialog
    property var pending: null
    property string acceptText: qsTr("Reset")

    function ask(button) {
        pending = button
        visible = true
    }
    function close() {
        pending = null
        visible = false
    }

    objectName: "Confirmation"
    anchors.fill: parent
    visible: false
    color: Theme.shade
    z: 10

    MouseArea { anchors.fill: parent }  // touches behind the question do nothing

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 340 * Theme.u)
        height: column.height + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.card
        border.color: Theme.line

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin
            Text {
                width: parent.width
                text: dialog.pending ? dialog.pending.confirm : ""
                font.family: Theme.sans
                font.pixelSize: Theme.body
                color: Theme.ink
                wrapMode: Text.WordWrap
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap
                ActionButton {
                    objectName: "Confirmation cancel"
                    text: qsTr("Cancel")
                    onClicked: dialog.close()
                }
                ActionButton {
                    objectName: "Confirmation accept"
                    text: dialog.acceptText
                    primary: true
                    onClicked: {
                        const button = dialog.pending
                        dialog.close()
                        if (button) button.perform()
                    }
                }
            }
        }
    }
}
