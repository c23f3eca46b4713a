import QtQuick

// A stone with a light shading: lit from the upper left, a soft rim for white.
Rectangle {
    property bool black: true
    // A stone the question talks about carries a triangle.
    property bool marked: false

    radius: width / 2
    border.width: black ? 0 : Math.max(1, width * 0.03)
    border.color: "#8c8578"
    gradient: Gradient {
        GradientStop { position: 0.0; color: black ? "#5a5a5a" : "#ffffff" }
        GradientStop { position: 0.45; color: black ? "#262626" : "#f4f2ec" }
        GradientStop { position: 1.0; color: black ? "#0a0a0a" : "#d2cec4" }
    }

    Text {
        anchors.centerIn: parent
        visible: parent.marked
        text: "\u25B2"
        font.pixelSize: parent.width * 0.4
        color: parent.black ? "white" : "#2b2118"
    }
}
