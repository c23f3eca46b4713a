pragma ComponentBehavior: Bound
import QtQuick
import Seki

// The shown part of a Go board, scaled to the space it is given: wood, grid,
// star points, the setup stones, the objects of the solution and the marks
// of the question. One input area maps a touch to its board point; the
// keyboard's cursor reports the point under it the same way.
//
// `model` is a ProblemModel; `stoneAt(i)` and `answerAt(i)` give the items
// of its stones and answers for binding; `touched(x, y)` reports a touch.
// The model's line (a refutation, a proving line) is laid over the drawn
// stones: its own stones on top, the stones it has taken faded out.
Item {
    id: frame

    property ProblemModel model: null
    // The class name of the behaviour a touch on a point runs, for the screen dump.
    property string owner: ""
    property real maxWidth: 0
    property real maxHeight: 0
    // Counting: whether the points the count is made of are marked.
    property bool countedShown: false
    // Whether the line's stones carry their move numbers.
    property bool moveNumbers: false
    // Whether the model's hint marks where the answer lies.
    property bool hintShown: false
    // How many objects of the solution are on the board.
    readonly property int found: board.found
    // The points' size on the window.
    readonly property real shownCell: board.cell * board.scale

    signal touched(int x, int y)

    function stoneAt(i) { return board.stoneAt(i) }
    function answerAt(i) { return board.answerAt(i) }
    readonly property int stoneCount: board.stoneCount
    readonly property int answerCount: board.answerCount

    // The board's coordinates along its edges, shown while the setting is on (for binding).
    readonly property Item coordinates: edgeLabels
    // What the keyboard plays the board with.
    readonly property Item keyboardCursor: cursor
    // The wood reaches a fifth of a cell beyond the outer points; the
    // coordinates take room of their own left of it and below it.
    readonly property real labelSpace: edgeLabels.visible ? edgeLabels.space : 0
    readonly property real woodColumns: board.columns + 0.4 + labelSpace
    readonly property real woodRows: board.rows + 0.4 + labelSpace
    width: woodColumns * shownCell
    height: woodRows * shownCell

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Board")

    // Drawn at a fixed size and scaled to fit, so that a change of the space
    // given moves one scale, not every stone. A small corner is not drawn
    // larger than a 6-point-wide one.
    Item {
        id: board
        objectName: "Board points"
        readonly property real cell: 48
        readonly property int columns: frame.model ? frame.model.columns : 0
        readonly property int rows: frame.model ? frame.model.rows : 0
        readonly property int firstColumn: frame.model ? frame.model.left : 0
        readonly property int firstRow: frame.model ? frame.model.top : 0
        readonly property ProblemModel model: frame.model
        // The index of the solution's object shown last, for its marker.
        property int lastAnswer: -1
        readonly property int stoneCount: stones.count
        readonly property int answerCount: answers.count
        property int found: 0
        // Whether the model's line has taken the drawn stone at the point away;
        // without a line on the board the stones read no more than `lineShown`.
        readonly property bool lineShown: frame.model !== null && frame.model.lineSteps > 0
        function gone(x: int, y: int): bool { return lineShown && frame.model.lineGone[x + "," + y] === true }
        BoardLook {
            id: boardLook
            cell: board.cell
            firstColumn: board.firstColumn
            firstRow: board.firstRow
        }

        // A point as a screen reader says it: "D4" (columns lettered without
        // I, rows counted from the bottom) and what is on it now.
        // While the model changes to another board, the repeaters may still hold the old one's items.
        function spokenPoint(x: int, y: int): string {
            if (!frame.model || columns === 0) return ""
            let what = qsTr("empty")
            for (let i = 0; i < stones.count; ++i) {
                const stone = frame.model.stones[i]
                if (stone && stone.x === x && stone.y === y && stones.itemAt(i) && stones.itemAt(i).visible)
                    what = stone.black ? qsTr("black stone") : qsTr("white stone")
            }
            for (let i = 0; i < answers.count; ++i) {
                const answer = frame.model.answers[i]
                if (answer && answer.x === x && answer.y === y && answers.itemAt(i) && answers.itemAt(i).visible)
                    what = answer.mark ? qsTr("%1, found").arg(what) : qsTr("black stone")
            }
            if (gone(x, y)) what = qsTr("empty")
            for (const stone of frame.model.lineStones)
                if (stone.x === x && stone.y === y) what = stone.black ? qsTr("black stone") : qsTr("white stone")
            for (let i = 0; i < marks.count; ++i) {
                const mark = marks.itemAt(i)
                const marked = frame.model.marks[i]
                if (mark && mark.visible && marked && marked.x === x && marked.y === y)
                    what = qsTr("%1, marked").arg(what)
            }
            if (frame.hintShown && frame.model.hintArea.some(p => p.x === x && p.y === y))
                what = qsTr("%1, where the hint points").arg(what)
            return qsTr("%1, %2").arg("ABCDEFGHJKLMNOPQRST".charAt(x) + (frame.model.size - y)).arg(what)
        }

        function stoneAt(i) { return stones.itemAt(i) }
        function answerAt(i) { return answers.itemAt(i) }
        function answerShown(i, shown) {
            found += shown ? 1 : -1
            if (shown) { lastAnswer = i; return }
            if (lastAnswer !== i) return
            lastAnswer = -1
            for (let j = answers.count - 1; j >= 0; --j)
                if (answers.itemAt(j) && answers.itemAt(j).visible) { lastAnswer = j; return }
        }

        x: (0.2 + frame.labelSpace) * frame.shownCell
        y: 0.2 * frame.shownCell
        width: columns * cell
        height: rows * cell
        transformOrigin: Item.TopLeft
        scale: columns > 0 ? Math.max(0.01, Math.min(frame.maxWidth / (Math.max(columns, 6) + 0.4 + frame.labelSpace),
                                                     frame.maxHeight / (rows + 0.4 + frame.labelSpace)) / cell) : 1

        // Whole window pixels after scaling, so that every line has the same weight.
        readonly property real line: Math.max(1, Math.round(cell / 28 * scale)) / scale
        readonly property real woodMargin: cell * 0.2
        BoardGrid {
            look: boardLook
            size: frame.model ? frame.model.size : 19
            columns: board.columns
            rows: board.rows
            starPoints: board.model ? frame.model.starPoints : []
            line: board.line
        }

        Repeater {
            id: stones
            model: board.model ? frame.model.stones : []
            Stone {
                required property var modelData
                objectName: "Stone " + modelData.x + "," + modelData.y
                look: boardLook
                column: modelData.x
                row: modelData.y
                black: modelData.black
                opacity: board.gone(modelData.x, modelData.y) ? 0 : 1
            }
        }

        // The solution, hidden until solved: black stones, or for points found
        // without playing there, seal-coloured diamonds on the empty points.
        // The last one shown carries a ring, so that the answer is seen at once
        // (a line playing out has its own).
        Repeater {
            id: answers
            model: board.model ? frame.model.answers : []
            Stone {
                id: answer
                required property var modelData
                required property int index
                readonly property bool mark: modelData.mark
                objectName: "Answer " + modelData.field
                visible: false
                look: boardLook
                column: modelData.x
                row: modelData.y
                disc: !mark
                ring: board.lastAnswer === index && board.model.lineStones.length === 0
                opacity: !mark && board.gone(modelData.x, modelData.y) ? 0 : 1
                onVisibleChanged: board.answerShown(index, visible)
                Rectangle {
                    visible: answer.mark
                    anchors.centerIn: parent
                    width: board.cell * 0.5
                    height: width
                    radius: width * 0.12
                    rotation: 45
                    color: Theme.seal
                    border.color: "white"
                    border.width: Math.max(1, width * 0.08)
                }
            }
        }

        // The stones and points the question talks about carry a triangle; a
        // stone's triangle goes with its stone.
        Repeater {
            id: marks
            model: board.model ? frame.model.marks : []
            BoardPoint {
                required property var modelData
                readonly property Item stone: modelData.stone >= 0 && board.stoneCount > 0 ? stones.itemAt(modelData.stone) : null
                look: boardLook
                column: modelData.x
                row: modelData.y
                width: triangle.implicitWidth
                height: triangle.implicitHeight
                visible: modelData.stone < 0 || (stone !== null && stone.visible && stone.opacity > 0)
                Text {
                    id: triangle
                    text: "\u25B2"
                    font.pixelSize: board.cell * (parent.modelData.stone < 0 ? 0.38 : 0.36)
                    color: parent.modelData.stone < 0 ? Theme.seal : parent.modelData.black ? "white" : Theme.woodInk
                }
            }
        }

        // The line's stones; its last move carries a ring.
        Repeater {
            model: board.model ? frame.model.lineStones : []
            Stone {
                required property var modelData
                objectName: "Line stone " + modelData.x + "," + modelData.y
                look: boardLook
                column: modelData.x
                row: modelData.y
                black: modelData.black
                ring: modelData.last
                number: frame.moveNumbers ? modelData.number : 0
            }
        }

        // The point a wrong touch touched: a seal-coloured cross, on a stone or not.
        Repeater {
            model: board.model ? frame.model.lineTouch : []
            BoardPoint {
                id: cross
                required property var modelData
                objectName: "Touched point"
                look: boardLook
                column: modelData.x
                row: modelData.y
                width: board.cell * 0.46
                height: width
                Repeater {
                    model: [45, -45]
                    Rectangle {
                        required property int modelData
                        anchors.centerIn: parent
                        rotation: modelData
                        width: cross.width
                        height: Math.max(3, board.cell * 0.09)
                        radius: height / 2
                        color: Theme.seal
                        border.color: "white"
                        border.width: Math.max(1, height * 0.2)
                    }
                }
            }
        }

        // A hint: the points where the answer lies, softly shaded.
        Repeater {
            model: frame.hintShown && board.model ? frame.model.hintArea : []
            BoardPoint {
                required property var modelData
                objectName: "Hint " + modelData.x + "," + modelData.y
                look: boardLook
                column: modelData.x
                row: modelData.y
                width: board.cell
                height: board.cell
                Rectangle {
                    anchors.fill: parent
                    color: Theme.seal
                    opacity: 0.22
                }
            }
        }

        // Counting, once the count is right: territory as squares, liberties as small dots.
        Repeater {
            model: frame.countedShown && board.model ? frame.model.counted : []
            BoardPoint {
                required property var modelData
                readonly property bool territory: frame.model.countedTerritory
                objectName: "Counted " + modelData.x + "," + modelData.y
                look: boardLook
                column: modelData.x
                row: modelData.y
                width: board.cell * (territory ? 0.36 : 0.24)
                height: width
                Rectangle {
                    anchors.fill: parent
                    radius: parent.territory ? 0 : width / 2
                    color: Theme.pine
                    border.color: "white"
                    border.width: Math.max(1, width * 0.1)
                }
            }
        }

        EdgeLabels {
            id: edgeLabels
            objectName: "Board coordinates"
            visible: false
            size: frame.model ? frame.model.size : 19
            firstColumn: board.firstColumn
            firstRow: board.firstRow
            columns: board.columns
            rows: board.rows
            cell: board.cell
            woodMargin: board.woodMargin
        }

        BoardCursor {
            id: cursor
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
            // Every point of the input area, where it lies and what a touch there runs.
            function touchTargets() {
                const targets = []
                for (let row = 0; row < board.rows; ++row) {
                    for (let column = 0; column < board.columns; ++column) {
                        const x = board.firstColumn + column
                        const y = board.firstRow + row
                        const operation = frame.model.operationAt(x, y)
                        targets.push({
                            name: "point " + String.fromCharCode(97 + x, 97 + y),
                            x: column * board.cell, y: row * board.cell, width: board.cell, height: board.cell,
                            operation: operation === "" ? "" : frame.owner + "." + operation
                        })
                    }
                }
                return targets
            }
            onClicked: (mouse) => frame.touched(board.firstColumn + Math.floor(mouse.x / board.cell),
                                                board.firstRow + Math.floor(mouse.y / board.cell))
        }
    }
}
