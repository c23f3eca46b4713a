import QtQuick
import Seki

// The root of every screen: fills the screen area on a paper background.
// `soundEffect` is the screen's sound-effect object, played by its buttons;
// `spokenName` is what a screen reader hears for the screen. The screen takes the
// keyboard focus when it opens, so that Tab starts at its first control.
Rectangle {
    property var soundEffect: null
    property string spokenName: ""
    anchors.fill: parent
    color: Theme.paper

    Accessible.role: Accessible.Pane
    Accessible.name: spokenName
    Component.onCompleted: forceActiveFocus()
}
