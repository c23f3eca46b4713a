import QtQuick
import Seki

// The root of every screen: fills the screen area on a paper background.
// `soundEffect` is the screen's sound-effect object, played by its buttons.
Rectangle {
    property var soundEffect: null
    anchors.fill: parent
    color: Theme.paper
}
