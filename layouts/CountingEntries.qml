import QtQuick
import Seki

// A counting problem's entry fields, "Black" and, where asked, "White", the
// check, and under them the hint shown while a box holds no number; `black`
// and `white` are the text inputs its behaviour binds, `hint` the hint.
Column {
    id: entries
    required property Behaviour behaviour
    required property ProblemModel position
    readonly property bool both: position.entries.length > 1
    property alias black: blackEntry.input
    property alias white: whiteEntry.input
    property alias hint: hint
    // The width the entries may take: where the boxes with their captions
    // beside them leave the check too little room, the captions go over the boxes.
    property real availableWidth: implicitWidth
    readonly property bool stacked: blackEntry.besideWidth + (both ? boxes.spacing + whiteEntry.besideWidth : 0)
                                    + boxes.spacing + check.implicitWidth > availableWidth
    spacing: Theme.gap * 0.4

    Row {
        id: boxes
        spacing: Theme.gap

        NumberEntry {
            id: blackEntry
            objectName: "Black entry"
            caption: qsTr("Black")
            stacked: entries.stacked
            onFinished: entries.behaviour.run("GetBlackInfo")
            onSubmitted: check.press()
        }
        NumberEntry {
            id: whiteEntry
            objectName: "White entry"
            visible: entries.both
            caption: qsTr("White")
            stacked: entries.stacked
            onFinished: entries.behaviour.run("GetWhiteInfo")
            onSubmitted: check.press()
        }
        // Enter in a field runs the check as the button does.
        ActionButton {
            id: check
            objectName: "Check"
            // Level with the boxes, under captions over them too.
            y: blackEntry.height - height
            width: Math.min(implicitWidth, Math.max(Theme.touch, entries.availableWidth - x))
            text: qsTr("Check")
            primary: true
            behaviour: entries.behaviour
            operation: "Action"
            // The typed text counts even when editing has not ended.
            onClicked: {
                entries.behaviour.run("GetBlackInfo")
                if (entries.both) entries.behaviour.run("GetWhiteInfo")
            }
        }
    }
    // Its line is kept while it is hidden, so that nothing moves when it shows.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: hint.implicitWidth
        height: hint.implicitHeight
        Text {
            id: hint
            objectName: "Count hint"
            visible: false
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            text: qsTr("Type a number in each box")
            font.family: Theme.sans
            font.pixelSize: Theme.small
            font.bold: true
            color: Theme.seal
        }
    }
}
