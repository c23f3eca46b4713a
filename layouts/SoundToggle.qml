import QtQuick
import Seki
import "touch.js" as Touch

// One position of the sound switch, drawn as a switch in that position; a
// touch runs `operation` of `behaviour` (SoundOn from off, SoundOff from on).
Item {
    id: toggle
    property Behaviour behaviour: null
    property string operation: ""
    property bool on: false
    readonly property string text: on ? qsTr("On") : qsTr("Off")

    implicitWidth: Theme.touch * 1.25
    implicitHeight: Theme.touch

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: Theme.touch * 1.1
        height: Theme.touch * 0.6
        radius: height / 2
        color: toggle.on ? Theme.woodDeep : Theme.paperDeep
        border.color: toggle.on ? Theme.woodDark : Theme.line
        Rectangle {
            x: toggle.on ? parent.width - width - 3 * Theme.u : 3 * Theme.u
            anchors.verticalCenter: parent.verticalCenter
            width: parent.height - 6 * Theme.u
            height: width
            radius: width / 2
            color: toggle.on ? "white" : Theme.card
            border.color: toggle.on ? Theme.woodDark : Theme.line
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            Touch.playFor(toggle)
            toggle.behaviour.run(toggle.operation)
        }
    }
}
