import QtQuick
import Seki

// A stone on a point, lit from the top; `ring` marks the last move played,
// and `number`, where it is not 0, the move that put it there, in place of
// the ring. `disc: false` leaves the place to what the stone's user draws instead.
BoardPoint {
    id: stone
    property bool black: true
    property bool ring: false
    property bool disc: true
    property int number: 0
    width: look.stoneSize
    height: width

    // One picture per colour for every stone of every board: four vertices
    // a stone, drawn in one batch with the others of its colour.
    Image {
        visible: stone.disc
        anchors.fill: parent
        source: stone.black ? "image://stones/black" : "image://stones/white"
        smooth: true
        mipmap: true
    }
    Rectangle {
        visible: stone.ring && stone.disc && stone.number === 0
        anchors.centerIn: parent
        width: parent.width * 0.42
        height: width
        radius: width / 2
        color: "transparent"
        border.color: stone.black ? "#f2f2f2" : Theme.woodInk
        border.width: Math.max(2, stone.width * 0.07)
    }
    Text {
        visible: stone.number > 0
        anchors.centerIn: parent
        text: stone.number
        font.family: Theme.sans
        font.pixelSize: stone.width * (stone.number > 9 ? 0.42 : 0.5)
        font.bold: true
        color: stone.black ? "white" : Theme.ink
        Accessible.ignored: true
    }
}
