import QtQuick
import Seki

// A counting problem's entry fields, "Black" and, where asked, "White", and
// the check; `black` and `white` are the text inputs its behaviour binds.
Row {
    id: row
    required property Behaviour behaviour
    required property ProblemModel position
    readonly property bool both: position.entries.length > 1
    property alias black: blackEntry.input
    property alias white: whiteEntry.input
    // The width the row may take: the check's caption shrinks into what the entries leave.
    property real availableWidth: implicitWidth
    spacing: Theme.gap

    NumberEntry {
        id: blackEntry
        objectName: "Black entry"
        caption: qsTr("Black")
        onFinished: row.behaviour.run("GetBlackInfo")
    }
    NumberEntry {
        id: whiteEntry
        objectName: "White entry"
        visible: row.both
        caption: qsTr("White")
        onFinished: row.behaviour.run("GetWhiteInfo")
    }
    ActionButton {
        objectName: "Check"
        width: Math.min(implicitWidth, Math.max(Theme.touch, row.availableWidth - x))
        text: qsTr("Check")
        primary: true
        behaviour: row.behaviour
        operation: "Action"
        // The typed text counts even when editing has not ended.
        onClicked: {
            row.behaviour.run("GetBlackInfo")
            if (row.both) row.behaviour.run("GetWhiteInfo")
        }
    }
}
