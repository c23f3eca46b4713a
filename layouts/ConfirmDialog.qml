import QtQuick
import Seki

// Asks before an operation that cannot be undone: ask(button) shows the
// button's `confirm` question; the confirming choice runs button.perform().
// It covers the screen: the back key closes it, as Cancel does.
// While it is open the keyboard stays in it (Tab goes between its two
// choices, Cancel first); when it closes the focus goes back to the button.
Rectangle {
    id: dialog
    property var pending: null
    property string acceptText: qsTr("Reset")
    readonly property bool coversScreen: true

    function ask(button) {
        pending = button
        visible = true
        cancel.forceActiveFocus()
    }
    function close() {
        const button = pending
        pending = null
        visible = false
        if (button) button.forceActiveFocus()
    }

    objectName: "Confirmation"
    anchors.fill: parent
    visible: false
    color: Theme.shade
    z: 10

    Accessible.role: Accessible.Dialog
    Accessible.name: pending ? pending.confirm : ""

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
                    id: cancel
                    objectName: "Confirmation cancel"
                    text: qsTr("Cancel")
                    KeyNavigation.tab: accept
                    KeyNavigation.backtab: accept
                    onClicked: dialog.close()
                }
                ActionButton {
                    id: accept
                    objectName: "Confirmation accept"
                    KeyNavigation.tab: cancel
                    KeyNavigation.backtab: cancel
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
