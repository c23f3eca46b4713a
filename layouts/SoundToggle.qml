import QtQuick
import Seki
import "touch.js" as Touch
import "keys.js" as KeyPress

// An on/off switch drawn in the position `on`, or one position of the sound
// switch; a touch runs `operation` of `behaviour` (SoundOn from off, SoundOff
// from on; CoordinatesOn or CoordinatesOff), and so do Enter and Space. A screen reader hears "`label`, on" or "..., off".
Item {
    id: toggle
    property Behaviour behaviour: null
    property string operation: ""
    property bool on: false
    property string label: ""
    // The other position, shown in this one's place after a press: it takes the focus on.
    property Item partner: null
    readonly property string text: on ? qsTr("On") : qsTr("Off")

    function flip() {
        Touch.playFor(toggle)
        toggle.behaviour.run(toggle.operation)
        if (toggle.activeFocus && !toggle.visible && toggle.partner) toggle.partner.forceActiveFocus()
    }

    implicitWidth: Theme.touch * 1.25
    implicitHeight: Theme.touch

    activeFocusOnTab: true
    onActiveFocusChanged: KeyboardFocus.mark(track, activeFocus)
    Accessible.role: Accessible.CheckBox
    Accessible.name: (on ? qsTr("%1, on") : qsTr("%1, off")).arg(label)
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.focusable: true
    Accessible.onPressAction: flip()
    Accessible.onToggleAction: flip()
    Keys.onPressed: (event) => { if (KeyPress.activates(event)) flip() }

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
        onClicked: toggle.flip()
    }
}
