pragma ComponentBehavior: Bound
import QtQuick
import Seki

// A library problem's board: the shown area of the position as the model
// has it now, the last move ringed. A touch, or Enter on the keyboard's
// cursor, reports its board point; a screen reader hears the point as Go
// players write it and what is on it.
Item {
    id: frame

    property LibraryProblemModel model: null
    property real maxWidth: 0
    property real maxHeight: 0
    readonly property real shownCell: board.cell * board.scale
    readonly property real labelSpace: edgeLabels.visible ? edgeLabels.space : 0
    // The board's coordinates along its edges, shown while the setting is on (for binding).
    readonly property Item coordinates: edgeLabels

    signal touched(int x, int y)

    width: (board.columns + 0.4 + labelSpace) * shownCell
    height: (board.rows + 0.4 + labelSpace) * shownCell

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTranslate("Board", "Board")

    Item {
        id: board
        objectName: "Board points"
        readonly property real cell: 48
        readonly property int size: frame.model ? frame.model.size : 0
        readonly property int columns: frame.model ? frame.model.columns : 0
        readonly property int rows: frame.model ? frame.model.rows : 0
        readonly property int firstColumn: frame.model ? frame.model.left : 0
        readonly property int firstRow: frame.model ? frame.model.top : 0
        readonly property real woodMargin: cell * 0.2
        // Whole window pixels after scaling, so that every line has the same weight.
        readonly property real line: Math.max(1, Math.round(cell / 28 * scale)) / scale
        BoardLook {
            id: boardLook
            cell: board.cell
            firstColumn: board.firstColumn
            firstRow: board.firstRow
        }

        function spokenPoint(x: int, y: int): string {
            if (!frame.model || columns === 0) return ""
            let what = qsTranslate("Board", "empty")
            for (const stone of frame.model.stones)
                if (stone.x === x && stone.y === y) {
                    what = stone.black ? qsTranslate("Board", "black stone") : qsTranslate("Board", "white stone")
                    if (stone.marked) what = qsTranslate("Board", "%1, marked").arg(what)
                }
            return qsTranslate("Board", "%1, %2").arg("ABCDEFGHJKLMNOPQRST".charAt(x) + (size - y)).arg(what)
        }

        x: (0.2 + frame.labelSpace) * frame.shownCell
        y: 0.2 * frame.shownCell
        width: columns * cell
        height: rows * cell
        transformOrigin: Item.TopLeft
        scale: columns > 0 ? Math.max(0.01, Math.min(frame.maxWidth / (Math.max(columns, 6) + 0.4 + frame.labelSpace),
                                                     frame.maxHeight / (rows + 0.4 + frame.labelSpace)) / cell) : 1

        BoardGrid {
            look: boardLook
            size: board.size
            columns: board.columns
            rows: board.rows
            starPoints: frame.model ? frame.model.starPoints : []
            line: board.line
        }
        Repeater {
            model: frame.model ? frame.model.stones : []
            Stone {
                required property var modelData
                objectName: "Stone " + modelData.x + "," + modelData.y
                look: boardLook
                column: modelData.x
                row: modelData.y
                black: modelData.black
                ring: modelData.last
                // The stones the question talks about carry a triangle, as on the course's boards.
                Text {
                    objectName: "Mark " + parent.modelData.x + "," + parent.modelData.y
                    visible: parent.modelData.marked
                    anchors.centerIn: parent
                    text: "\u25B2"
                    font.pixelSize: board.cell * 0.36
                    color: parent.modelData.black ? "white" : Theme.woodInk
                    Accessible.ignored: true
                }
            }
        }

        EdgeLabels {
            id: edgeLabels
            objectName: "Board coordinates"
            visible: false
            size: board.size
            firstColumn: board.firstColumn
            firstRow: board.firstRow
            columns: board.columns
            rows: board.rows
            cell: board.cell
            woodMargin: board.woodMargin
        }

        BoardCursor {
            objectName: "Board cursor"
            columns: board.columns
            rows: board.rows
            cell: board.cell
            name: board.spokenPoint(board.firstColumn + column, board.firstRow + row)
            onPlayed: (column, row) => frame.touched(board.firstColumn + column, board.firstRow + row)
        }

        MouseArea {
            objectName: "Board input"
            anchors.fill: parent
            onClicked: (mouse) => frame.touched(board.firstColumn + Math.floor(mouse.x / board.cell),
                                                board.firstRow + Math.floor(mouse.y / board.cell))
        }
    }
}
