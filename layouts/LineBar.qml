import QtQuick
import Seki

// Steps through the line on the board: back, play or pause, forward, the
// move it stands at, the stones' move numbers and the pace of a played line.
// A new line plays at once; a step by hand stops it. The screen's Left and
// Right keys step too (back(), forward()).
Row {
    id: bar

    required property ProblemModel model
    property bool playing: false
    property bool numbers: false
    // The side of a control: as large as maxCell, smaller where maxWidth is
    // short (the controls below are 7.1 cells wide, with 5 spaces between).
    property real maxCell: Theme.touch * 0.85
    property real maxWidth: Infinity
    readonly property real cell: Math.min(maxCell, (maxWidth - 5 * spacing) / 7.1)

    function back() { playing = false; model.lineStep -= 1 }
    function forward() { playing = false; model.lineStep += 1 }
    function playOrPause() {
        if (playing) { playing = false; return }
        if (model.lineStep >= model.lineSteps) model.lineStep = 0
        playing = true
    }

    spacing: Theme.gap * 0.4
    height: cell

    Connections {
        target: bar.model
        function onLineStarted() { bar.playing = true }
    }
    // A move every `pace` ms while playing; it stops at the line's end, so
    // that no frame is drawn while nothing moves.
    Timer {
        objectName: "Line player"
        interval: bar.model.pace
        repeat: true
        running: bar.playing && bar.model.lineStep < bar.model.lineSteps
        onTriggered: {
            bar.model.lineStep += 1
            if (bar.model.lineStep >= bar.model.lineSteps) bar.playing = false
        }
    }

    ActionButton {
        objectName: "Line back"
        width: bar.cell
        height: bar.cell
        textSize: Theme.small
        text: "\u25C0"
        accessibleName: qsTr("Move back")
        onClicked: bar.back()
    }
    ActionButton {
        objectName: "Line play"
        width: bar.cell * 1.6
        height: bar.cell
        textSize: Theme.small
        text: bar.playing ? qsTr("Pause") : qsTr("Play")
        accessibleName: bar.playing ? qsTr("Pause the line") : qsTr("Play the line")
        onClicked: bar.playOrPause()
    }
    ActionButton {
        objectName: "Line forward"
        width: bar.cell
        height: bar.cell
        textSize: Theme.small
        text: "\u25B6"
        accessibleName: qsTr("Move forward")
        onClicked: bar.forward()
    }
    Text {
        objectName: "Line move"
        width: bar.cell * 1.1
        height: bar.cell
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("%1 / %2").arg(bar.model.lineStep).arg(bar.model.lineSteps)
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Move %1 of %2").arg(bar.model.lineStep).arg(bar.model.lineSteps)
        font.family: Theme.sans
        font.pixelSize: Theme.small
        color: Theme.inkSoft
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.small * 0.6)
    }
    ActionButton {
        objectName: "Move numbers"
        width: bar.cell
        height: bar.cell
        textSize: Theme.small
        primary: bar.numbers
        text: "#"
        accessibleRole: Accessible.CheckBox
        accessibleName: bar.numbers ? qsTr("Move numbers, on") : qsTr("Move numbers, off")
        onClicked: bar.numbers = !bar.numbers
    }
    ActionButton {
        objectName: "Line pace"
        width: bar.cell * 1.4
        height: bar.cell
        textSize: Theme.small
        text: qsTr("%1 s").arg(Number(bar.model.pace / 1000).toLocaleString(Qt.locale(), "f", 1))
        accessibleName: qsTr("Pace, %1 seconds a move").arg(Number(bar.model.pace / 1000).toLocaleString(Qt.locale(), "f", 1))
        onClicked: bar.model.nextPace()
    }
}
