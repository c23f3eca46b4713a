import QtQuick
import Seki

// Stands for a problem's screen until its board layout exists.
Page {
    id: page
    property string problem: ""
    property string menu: ""
    property string previous: ""
    property string next: ""

    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "EscapeMain" }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.problem
            font.family: Theme.serif
            font.pixelSize: Theme.title
            color: Theme.ink
        }
        ActionButton {
            width: parent.width
            text: "Back to the chapter"
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.menu
        }
    }
}
