pragma ComponentBehavior: Bound
import QtQuick
import Seki

// The wood, the lines and the star points of the shown area, filling its
// parent (the board's points, in the board's own units). Lines stop at the
// board's own edge and run on to the wood's where the view cuts the board.
Item {
    id: grid
    required property BoardLook look
    property int size: 19
    property int columns: 0
    property int rows: 0
    property var starPoints: []
    // Whole window pixels after scaling, so that every line has the same weight.
    property real line: 1
    readonly property real woodMargin: look.cell * 0.2

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        anchors.margins: -grid.woodMargin
        radius: grid.look.cell * 0.12
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e2bd74" }
            GradientStop { position: 1.0; color: Theme.wood }
        }
        border.color: Theme.woodDeep
        border.width: 1.5
    }
    Repeater {
        model: grid.columns
        Rectangle {
            required property int index
            readonly property int at: grid.look.firstColumn + index
            x: (index + 0.5) * grid.look.cell - width / 2
            y: grid.look.firstRow === 0 ? grid.look.cell / 2 : -grid.woodMargin
            width: at === 0 || at === grid.size - 1 ? grid.line * 2 : grid.line
            height: (grid.look.firstRow + grid.rows === grid.size ? grid.height - grid.look.cell / 2
                                                                  : grid.height + grid.woodMargin) - y
            color: Theme.woodInk
        }
    }
    Repeater {
        model: grid.rows
        Rectangle {
            required property int index
            readonly property int at: grid.look.firstRow + index
            y: (index + 0.5) * grid.look.cell - height / 2
            x: grid.look.firstColumn === 0 ? grid.look.cell / 2 : -grid.woodMargin
            height: at === 0 || at === grid.size - 1 ? grid.line * 2 : grid.line
            width: (grid.look.firstColumn + grid.columns === grid.size ? grid.width - grid.look.cell / 2
                                                                       : grid.width + grid.woodMargin) - x
            color: Theme.woodInk
        }
    }
    Repeater {
        model: grid.starPoints
        BoardPoint {
            required property var modelData
            look: grid.look
            column: modelData.x
            row: modelData.y
            width: grid.look.cell * 0.2
            height: width
            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.woodInk }
        }
    }
}
