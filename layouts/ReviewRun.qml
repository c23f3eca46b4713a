import QtQuick
import Seki

// The review run's own screen: between two problems it opens the next due
// one at once; after the last, it says how the run went.
Page {
    id: page
    spokenName: qsTr("Review")

    Behaviour { id: run; className: "ReviewSummary"; fields: ({ Summary: summary, Done: done }) }
    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "EscapeMain" }

    Column {
        id: done
        objectName: "Review done"
        visible: false
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Text {
            id: summary
            objectName: "Review summary"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.serif
            font.pixelSize: Theme.heading
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ActionButton {
            objectName: "Back to Main"
            width: parent.width
            primary: true
            text: qsTr("Back to Main")
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: "Main"
        }
    }
}
