import QtQuick
import Seki

// A button that runs an operation of a behaviour of its screen:
//     ActionButton { text: "Main"; behaviour: nav; operation: "MANU_ACTION_GotoPage"; argument: "Main" }
// `alsoBehaviour`/`alsoOperation` run first (e.g. the interstitial before
// leaving); with `confirm` set the screen is asked to confirm first
// (confirmRequested), and perform() runs the operation once it agrees.
Rectangle {
    id: button

    property var behaviour: null
    property string operation: ""
    property string argument: ""
    property var alsoBehaviour: null
    property string alsoOperation: ""
    property string confirm: ""

    property string text: ""
    property string detail: ""
    property bool primary: false
    property bool quiet: false
    property real textSize: Theme.body

    signal confirmRequested()
    signal clicked()

    function perform() {
        if (alsoBehaviour && alsoOperation !== "") alsoBehaviour.run(alsoOperation)
        if (!behaviour || operation === "") return
        if (argument !== "") behaviour.run(operation, argument)
        else behaviour.run(operation)
    }

    // The screen's sound-effect object plays on every touch while it is shown.
    function playTouch() {
        for (let item = parent; item; item = item.parent) {
            if (item.soundEffect !== undefined) {
                if (item.soundEffect) item.soundEffect.play()
                return
            }
        }
    }

    implicitWidth: Math.max(Theme.touch * 2, label.implicitWidth + 2 * Theme.margin)
    implicitHeight: Math.max(Theme.touch, column.implicitHeight + Theme.gap)
    radius: Theme.radius
    color: quiet ? "transparent" : primary ? (area.pressed ? Theme.woodDark : Theme.woodDeep)
                                           : (area.pressed ? Theme.paperDeep : Theme.card)
    border.color: quiet ? "transparent" : primary ? Theme.woodDark : Theme.line
    border.width: Math.max(1, Theme.u)

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        spacing: 2 * Theme.u
        Text {
            id: label
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            font.family: Theme.sans
            font.pixelSize: button.textSize
            font.bold: button.primary
            color: button.primary ? "white" : Theme.ink
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            visible: button.detail !== ""
            horizontalAlignment: Text.AlignHCenter
            text: button.detail
            font.family: Theme.sans
            font.pixelSize: Theme.small
            color: button.primary ? Theme.paper : Theme.inkSoft
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            button.playTouch()
            button.clicked()
            if (button.confirm !== "") button.confirmRequested()
            else button.perform()
        }
    }
}
