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
        readonly property real stoneSize: cell * 0.94
        // Lit from the top; one gradient serves all stones of a colour.
        readonly property Gradient blackShade: Gradient {
            GradientStop { position: 0.0; color: "#5a5a5a" }
            GradientStop { position: 0.45; color: "#262626" }
            GradientStop { position: 1.0; color: "#0a0a0a" }
        }
        readonly property Gradient whiteShade: Gradient {
            GradientStop { position: 0.0; color: "#ffffff" }
            GradientStop { position: 0.45; color: "#f4f2ec" }
            GradientStop { position: 1.0; color: "#d2cec4" }
        }

        function spokenPoint(x: int, y: int): string {
            if (!frame.model || columns === 0) return ""
            let what = qsTranslate("Board", "empty")
            for (const stone of frame.model.stones)
                if (stone.x === x && stone.y === y) what = stone.black ? qsTranslate("Board", "black stone") : qsTranslate("Board", "white stone")
            return qsTranslate("Board", "%1, %2").arg("ABCDEFGHJKLMNOPQRST".charAt(x) + (size - y)).arg(what)
        }

        x: (0.2 + frame.labelSpace) * frame.shownCell
        y: 0.2 * frame.shownCell
        width: columns * cell
        height: rows * cell
        transformOrigin: Item.TopLeft
        scale: columns > 0 ? Math.max(0.01, Math.min(frame.maxWidth / (Math.max(columns, 6) + 0.4 + frame.labelSpace),
                                                     frame.maxHeight / (rows + 0.4 + frame.labelSpace)) / cell) : 1

        Rectangle {
            anchors.fill: parent
            anchors.margins: -board.woodMargin
            radius: board.cell * 0.12
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#e2bd74" }
                GradientStop { position: 1.0; color: Theme.wood }
            }
            border.color: Theme.woodDeep
            border.width: 1.5
        }

        // Lines stop at the board's edge and run on to the wood's where the shown area cuts the board.
        Repeater {
            model: board.columns
            Rectangle {
                required property int index
                readonly property int at: board.firstColumn + index
                x: (index + 0.5) * board.cell - width / 2
                y: board.firstRow === 0 ? board.cell / 2 : -board.woodMargin
                width: at === 0 || at === board.size - 1 ? board.line * 2 : board.line
                height: (board.firstRow + board.rows === board.size ? board.height - board.cell / 2
                                                                    : board.height + board.woodMargin) - y
                color: Theme.ink
            }
        }
        Repeater {
            model: board.rows
            Rectangle {
                required property int index
                readonly property int at: board.firstRow + index
                y: (index + 0.5) * board.cell - height / 2
                x: board.firstColumn === 0 ? board.cell / 2 : -board.woodMargin
                height: at === 0 || at === board.size - 1 ? board.line * 2 : board.line
                width: (board.firstColumn + board.columns === board.size ? board.width - board.cell / 2
                                                                         : board.width + board.woodMargin) - x
                color: Theme.ink
            }
        }
        Repeater {
            model: frame.model ? frame.model.starPoints : []
            Rectangle {
                required property var modelData
                width: board.cell * 0.2
                height: width
                radius: width / 2
                color: Theme.ink
                x: (modelData.x - board.firstColumn + 0.5) * board.cell - width / 2
                y: (modelData.y - board.firstRow + 0.5) * board.cell - height / 2
            }
        }

        Repeater {
            model: frame.model ? frame.model.stones : []
            Rectangle {
                required property var modelData
                objectName: "Stone " + modelData.x + "," + modelData.y
                width: board.stoneSize
                height: width
                radius: width / 2
                x: (modelData.x - board.firstColumn + 0.5) * board.cell - width / 2
                y: (modelData.y - board.firstRow + 0.5) * board.cell - height / 2
                gradient: modelData.black ? board.blackShade : board.whiteShade
                border.width: modelData.black ? 0 : Math.max(1, width * 0.03)
                border.color: "#8c8578"
                Rectangle {
                    visible: parent.modelData.last
                    anchors.centerIn: parent
                    width: parent.width * 0.42
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.color: parent.modelData.black ? "#f2f2f2" : Theme.ink
                    border.width: Math.max(2, board.stoneSize * 0.07)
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
