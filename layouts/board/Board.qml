import QtQuick
import Seki

// The shown part of a Go board, scaled to the space it is given: wood, grid,
// star points, the setup stones, the objects of the solution and the marks
// of the question. One input area maps a touch to its board point.
//
// `model` is a ProblemModel; `stoneAt(i)` and `answerAt(i)` give the items
// of its stones and answers for binding; `touched(x, y)` reports a touch.
Item {
    id: board

    property var model: null
    property real maxWidth: 0
    property real maxHeight: 0
    // The index of the solution's object shown last, for its marker.
    property int lastAnswer: -1

    readonly property int columns: model ? model.columns : 0
    readonly property int rows: model ? model.rows : 0
    readonly property int firstColumn: model ? model.left : 0
    readonly property int firstRow: model ? model.top : 0
    // A small corner of the board is not drawn larger than a 6-point-wide one.
    // The wood reaches a fifth of a cell beyond the outer points.
    readonly property real cell: columns > 0
        ? Math.floor(Math.min(maxWidth / (Math.max(columns, 6) + 0.4), maxHeight / (rows + 0.4))) : 0
    // The items exist once these are non-zero; bindings that look items up depend on them.
    readonly property int stoneCount: stones.count
    readonly property int answerCount: answers.count

    signal touched(int x, int y)

    function stoneAt(i) { return stones.itemAt(i) }
    function answerAt(i) { return answers.itemAt(i) }
    // The centre of a board point, in this item's coordinates.
    function centre(x, y) { return Qt.point((x - firstColumn + 0.5) * cell, (y - firstRow + 0.5) * cell) }

    function answerShown(i, shown) {
        if (shown) { lastAnswer = i; return }
        if (lastAnswer !== i) return
        lastAnswer = -1
        for (let j = answers.count - 1; j >= 0; --j)
            if (answers.itemAt(j) && answers.itemAt(j).visible) { lastAnswer = j; return }
    }

    width: columns * cell
    height: rows * cell

    Rectangle {
        id: wood
        anchors.fill: parent
        anchors.margins: -board.woodMargin
        radius: board.cell * 0.12
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#e2bd74" }
            GradientStop { position: 1.0; color: Theme.wood }
        }
        border.color: Theme.woodDeep
        border.width: Math.max(1, Theme.u)
    }

    // Lines stop at the board's own edge and run on to the wood's where the view cuts the board.
    readonly property real line: Math.max(1, Math.round(cell / 28))
    readonly property real woodMargin: cell * 0.2
    Repeater {
        model: board.columns
        Rectangle {
            required property int index
            readonly property int at: board.firstColumn + index
            x: (index + 0.5) * board.cell - width / 2
            y: board.firstRow === 0 ? board.cell / 2 : -board.woodMargin
            width: at === 0 || at === board.model.size - 1 ? board.line * 2 : board.line
            height: (board.firstRow + board.rows === board.model.size ? board.height - board.cell / 2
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
            height: at === 0 || at === board.model.size - 1 ? board.line * 2 : board.line
            width: (board.firstColumn + board.columns === board.model.size ? board.width - board.cell / 2
                                                                          : board.width + board.woodMargin) - x
            color: Theme.ink
        }
    }
    Repeater {
        model: board.model ? board.model.starPoints : []
        Rectangle {
            required property var modelData
            width: board.cell * 0.2
            height: width
            radius: width / 2
            color: Theme.ink
            x: board.centre(modelData.x, modelData.y).x - width / 2
            y: board.centre(modelData.x, modelData.y).y - height / 2
        }
    }

    Repeater {
        id: stones
        model: board.model ? board.model.stones : []
        Stone {
            required property var modelData
            objectName: "Stone " + modelData.x + "," + modelData.y
            black: modelData.black
            marked: modelData.marked
            width: board.cell * 0.94
            height: width
            x: board.centre(modelData.x, modelData.y).x - width / 2
            y: board.centre(modelData.x, modelData.y).y - height / 2
        }
    }

    // The solution: stones, or for points found without playing, marks. Hidden until solved.
    Repeater {
        id: answers
        model: board.model ? board.model.answers : []
        Item {
            id: answer
            required property var modelData
            required property int index
            objectName: "Answer " + modelData.field
            visible: false
            width: board.cell * 0.94
            height: width
            x: board.centre(modelData.x, modelData.y).x - width / 2
            y: board.centre(modelData.x, modelData.y).y - height / 2
            onVisibleChanged: board.answerShown(index, visible)

            Stone {
                anchors.fill: parent
                visible: !answer.modelData.mark
            }
            // The last stone played carries a ring, so that the answer is seen at once.
            Rectangle {
                anchors.centerIn: parent
                visible: !answer.modelData.mark && board.lastAnswer === answer.index
                width: parent.width * 0.42
                height: width
                radius: width / 2
                color: "transparent"
                border.color: "#f2f2f2"
                border.width: Math.max(2, parent.width * 0.07)
            }
            // A found point that is not a stone: a seal-coloured square on the empty point.
            Rectangle {
                anchors.centerIn: parent
                visible: answer.modelData.mark
                width: parent.width * 0.5
                height: width
                rotation: 45
                radius: width * 0.12
                color: Theme.seal
                border.color: "white"
                border.width: Math.max(1, parent.width * 0.04)
            }
        }
    }

    // Empty points the question talks about.
    Repeater {
        model: board.model ? board.model.markedPoints : []
        Text {
            required property var modelData
            text: "\u25B2"
            font.pixelSize: board.cell * 0.38
            color: Theme.seal
            x: board.centre(modelData.x, modelData.y).x - width / 2
            y: board.centre(modelData.x, modelData.y).y - height / 2
        }
    }

    MouseArea {
        objectName: "Board input"
        anchors.fill: parent
        onClicked: (mouse) => board.touched(board.firstColumn + Math.floor(mouse.x / board.cell),
                                            board.firstRow + Math.floor(mouse.y / board.cell))
    }
}
