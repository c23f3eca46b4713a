import QtQuick
import Seki
import "../keys.js" as KeyPress

// The keyboard's place on the board: the arrow keys move it over the shown
// points, stopping at the edges; Enter or Space plays the point under it
// (`played`, what a touch there reports). It is drawn while it has the focus;
// a screen reader hears `name`, the point and what is on it. It starts in
// the middle of the shown area.
Item {
    id: cursor

    property int columns: 0
    property int rows: 0
    property real cell: 48
    property int column: Math.floor((columns - 1) / 2)
    property int row: Math.floor((rows - 1) / 2)
    property string name: ""

    signal played(int column, int row)

    function move(right: int, down: int) {
        column = Math.max(0, Math.min(columns - 1, column + right))
        row = Math.max(0, Math.min(rows - 1, row + down))
    }

    x: column * cell
    y: row * cell
    width: cell
    height: cell
    visible: columns > 0

    activeFocusOnTab: true
    Accessible.role: Accessible.Cell
    Accessible.name: name
    Accessible.focusable: true
    Accessible.onPressAction: played(column, row)
    Keys.onPressed: (event) => {
        const steps = { [Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [0, -1], [Qt.Key_Down]: [0, 1] }
        const step = steps[event.key]
        if (step) {
            event.accepted = true
            cursor.move(step[0], step[1])
        } else if (KeyPress.activates(event)) {
            cursor.played(cursor.column, cursor.row)
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: cursor.cell * 0.02
        visible: cursor.activeFocus
        radius: cursor.cell * 0.12
        color: "transparent"
        border.color: Theme.focus
        border.width: cursor.cell * 0.09
    }
}
