import QtQuick
import Seki

// Every problem's screen: the position from the problem's file, the question,
// the board that takes the answer (or, for counting, the entry fields and a
// check), the two messages, the solved mark and the four buttons. The
// problem's behaviour binds its fields to the objects here by their names.
Page {
    id: page
    // Filled from the catalogue: the problem, its chapter's menu and its
    // neighbours in the chapter ("" at the ends, where the menu stands in).
    property string problem: ""
    property string menu: ""
    property string previous: ""
    property string next: ""
    // On a chapter's last problem: what its end offers ("NextChapter A"), else "".
    property string endClass: ""

    soundEffect: sound
    mainControl: (entries.item as CountingEntries)?.black ?? board.keyboardCursor
    backControl: mainButton
    spokenName: (solvedMark.visible ? qsTr("Problem %1, %2, solved") : qsTr("Problem %1, %2")).arg(number).arg(problem)

    ProblemModel { id: position; problem: page.problem; behaviour: problemBehaviour }

    Behaviour {
        id: problemBehaviour
        className: page.problem
        fields: {
            let bound = { SoundEffect: sound, Description: wrong, Good: right, Main: mainButton,
                          Next: nextButton, Again: againButton, Back: backButton, Ok: solvedMark }
            for (let i = 0; i < board.stoneCount; ++i) {
                const field = position.stones[i].field
                if (field !== "" && board.stoneAt(i)) bound[field] = board.stoneAt(i)
            }
            for (let i = 0; i < board.answerCount; ++i)
                if (board.answerAt(i)) bound[position.answers[i].field] = board.answerAt(i)
            if (entries.item) bound.Black = entries.item.black
            if (entries.item && position.entries.length > 1) bound.White = entries.item.white
            if (entries.item) bound.Hint = entries.item.hint
            // A problem whose file could not be read keeps its stones off the board.
            for (const field of position.stoneFields)
                if (!(field in bound)) bound[field] = spareStone
            return bound
        }
    }
    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "BoardCoordinates"; fields: ({ Coordinates: board.coordinates }) }
    Behaviour { className: "EscapeMain" }

    SoundPlayer { id: sound }
    // An answer on the board sounds right or wrong; both follow the sound setting.
    SoundPlayer { id: rightSound; objectName: "Right sound"; visible: sound.visible; source: "sounds/correct.wav" }
    SoundPlayer { id: wrongSound; objectName: "Wrong sound"; visible: sound.visible; source: "sounds/wrong.wav" }
    Item { visible: false; Item { id: spareStone } }

    readonly property int number: problem.length === 3 ? problem.charCodeAt(2) - 64 : 0

    // Left and Right step through the line on the board, wherever the focus
    // is but in a control that takes the arrows itself (the board's cursor, a box).
    Keys.onPressed: (event) => {
        if (!lineBar.visible) return
        if (event.key === Qt.Key_Left) lineBar.back()
        else if (event.key === Qt.Key_Right) lineBar.forward()
        else return
        event.accepted = true
    }

    // Next and previous from the keyboard, as the buttons go; letters typed
    // into a count's box stay in the box.
    Shortcut {
        sequences: ["N", "PgDown"]
        enabled: !page.covered
        onActivated: nextButton.press()
    }
    Shortcut {
        sequences: ["P", "PgUp"]
        enabled: !page.covered
        onActivated: backButton.press()
    }

    // The board takes the largest square the window leaves it: above the
    // messages and the buttons, or, in a window lying down, left of them.
    readonly property real edge: Math.min(Theme.margin, height / 80)  // above and below
    readonly property real boardSide: Math.min(height - 2 * edge, width - 3 * Theme.margin - 200 * Theme.u)
    // Where the heading, the question, the messages and the buttons go.
    Item {
        id: textColumn
        x: page.landscape ? 2 * Theme.margin + page.boardSide : Theme.margin
        y: page.edge
        width: page.width - x - Theme.margin
        height: page.height - 2 * page.edge
    }

    Item {
        id: header
        x: textColumn.x
        y: textColumn.y
        width: textColumn.width
        height: Math.max(chip.height, title.implicitHeight)
        Rectangle {
            id: chip
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch * 0.55
            height: width
            radius: width / 2
            color: Theme.wood
            border.color: Theme.woodDeep
            Text {
                anchors.centerIn: parent
                text: page.problem.charAt(0)
                font.family: Theme.serif
                font.pixelSize: Theme.heading
                font.bold: true
                color: Theme.woodInk
            }
        }
        Text {
            id: title
            anchors.left: chip.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Problem %1  ·  %2").arg(page.number).arg(page.problem)
            font.family: Theme.serif
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.ink
        }
        // The solved mark.
        Rectangle {
            id: solvedMark
            objectName: "Solved mark"
            visible: false
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: chip.width
            height: width
            radius: width / 2
            color: Theme.seal
            Text {
                anchors.centerIn: parent
                text: "\u2713"
                font.pixelSize: Theme.heading
                font.bold: true
                color: "white"
            }
        }
    }

    Text {
        id: question
        objectName: "Question"
        anchors { left: header.left; right: header.right; top: header.bottom; topMargin: Theme.gap * 0.5 }
        text: position.question
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.sans
        font.pixelSize: Theme.body
        color: Theme.ink
        wrapMode: Text.WordWrap
    }

    // Multi-point problems: how many points are found, under the question.
    Text {
        id: foundCount
        objectName: "Found count"
        anchors { left: header.left; right: header.right; top: question.bottom; topMargin: visible ? Theme.gap * 0.3 : 0 }
        visible: position.multiPoint
        height: visible ? implicitHeight : 0
        text: qsTr("%n of %1 found", "", board.found).arg(board.answerCount)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.sans
        font.pixelSize: Theme.small
        color: Theme.inkSoft
    }

    // Standing: what the question, the messages, the entries and the buttons
    // leave; lying down: the square left of them.
    Item {
        id: boardSpace
        x: Theme.margin
        y: page.landscape ? page.edge : foundCount.y + foundCount.height + Theme.gap * 0.5
        width: page.landscape ? page.boardSide : page.width - 2 * Theme.margin
        height: page.landscape ? page.boardSide
                               : (entries.item || chapterEnd.shown ? chapterEnd.y : buttons.y) - Theme.gap * 0.5 - y
        // Standing, room for the messages under the board, kept while they are
        // hidden, so that none covers the board and the board never moves.
        readonly property real messageRoom: page.landscape ? 0 : Theme.gap * 0.5 + messages.height

        Text {
            anchors.centerIn: parent
            width: parent.width
            visible: position.error !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This problem cannot be shown.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
        }

        Board {
            id: board
            objectName: "Board"
            model: position
            owner: problemBehaviour.className
            maxWidth: boardSpace.width
            maxHeight: boardSpace.height - boardSpace.messageRoom
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, (boardSpace.height - boardSpace.messageRoom - height) / (page.landscape ? 2 : 3))
            countedShown: right.visible
            moveNumbers: lineBar.numbers
            hintShown: !right.visible
            // The model runs the touch and says what it was; the screen sounds it.
            onTouched: (x, y) => {
                switch (position.touch(x, y)) {
                case ProblemModel.Wrong: wrongSound.play(); break
                case ProblemModel.Right: case ProblemModel.Again: rightSound.play(); break
                case ProblemModel.Found: sound.play(); break
                default: break
                }
            }
        }
    }

    // The messages: standing, in the room kept for them under the board;
    // lying down, under the question. Each has its own place: both show at
    // once after a wrong answer that follows the right one. Standing, the
    // room is three rows, so that a whole 19x19 board fits a small window:
    // the line's controls with Replay and Hint, the two messages side by
    // side, the caption. Lying down, a row for each, Replay and Hint beside
    // the right message.
    Item {
        id: messages
        readonly property real spacing: Theme.gap * 0.5
        x: page.landscape ? textColumn.x : boardSpace.x
        y: page.landscape ? foundCount.y + foundCount.height + Theme.gap
                          : boardSpace.y + board.y + board.height + Theme.gap * 0.5
        width: page.landscape ? textColumn.width : boardSpace.width
        height: caption.y + caption.height
        // Standing, each message has half the width, whether the other shows or not,
        // so that the row is as high with one as with both.
        readonly property real half: (width - rightRow.spacing) / 2
        // Room for the line's controls where the problem has lines to step through.
        Item {
            id: lineRoom
            x: page.landscape ? (messages.width - width) / 2
                              : (messages.width - width - tools.room - rightRow.spacing) / 2
            y: (toolRow.height - height) / 2
            visible: position.hasLines
            width: lineBar.width
            height: lineBar.height
            LineBar {
                id: lineBar
                objectName: "Line bar"
                model: position
                visible: position.lineSteps > 1
                maxCell: Theme.touch * (page.landscape ? 0.85 : 0.75)
                maxWidth: page.landscape ? messages.width : messages.width - tools.room - rightRow.spacing
            }
        }
        // Replay and Hint: standing, after the line's controls; lying down, after the right message.
        Row {
            id: tools
            x: page.landscape ? right.x + right.width + rightRow.spacing
                              : lineRoom.visible ? lineRoom.x + lineRoom.width + rightRow.spacing
                                                 : (messages.width - width) / 2
            y: page.landscape ? rightRow.y + (rightRow.height - height) / 2 : (toolRow.height - height) / 2
            height: childrenRect.height
            // Kept for the wider of the two, so that nothing moves when one shows.
            readonly property real room: Math.max(replayText.advanceWidth, hintText.advanceWidth) + 2 * Theme.margin
            TextMetrics { id: replayText; font.family: Theme.sans; font.pixelSize: Theme.small; text: qsTr("Replay") }
            TextMetrics { id: hintText; font.family: Theme.sans; font.pixelSize: Theme.small; text: qsTr("Hint") }
            // Plays the right answer's line again, from the answer; made
            // only while it can be used. A Loader keeps its last item's width
            // once inactive: hidden, the row leaves it out.
            Loader {
                id: replay
                height: toolRow.buttonHeight
                visible: active
                active: right.visible && position.hasProof
                sourceComponent: ActionButton {
                    objectName: "Replay"
                    textSize: Theme.small
                    text: qsTr("Replay")
                    accessibleName: qsTr("Replay the answer")
                }
                onLoaded: (item as ActionButton).clicked.connect(position.replay)
            }
            // After two wrong touches, until solved: where to look, then the idea.
            Loader {
                height: toolRow.buttonHeight
                visible: active
                active: position.hintReady && !right.visible
                sourceComponent: ActionButton {
                    objectName: "Hint"
                    textSize: Theme.small
                    text: qsTr("Hint")
                }
                onLoaded: {
                    const button = item as ActionButton
                    button.accessibleName = Qt.binding(() => position.hints === 0 ? qsTr("Hint: where to look")
                                                                                  : qsTr("Hint: the idea"))
                    button.clicked.connect(position.hint)
                }
            }
        }
        // Standing, the first row: the line's controls and the tools, kept while hidden.
        Item {
            id: toolRow
            width: messages.width
            height: page.landscape ? (lineRoom.visible ? lineRoom.height : 0) : buttonHeight
            readonly property real buttonHeight: page.landscape ? Theme.touch : lineBar.maxCell
        }
        Item {
            id: rightRow
            y: toolRow.height > 0 ? toolRow.height + messages.spacing : 0
            width: messages.width
            height: page.landscape ? Math.max(right.height, Theme.touch) : Math.max(right.height, wrong.height)
            readonly property real spacing: Theme.gap
            MessageCard {
                id: right
                objectName: "Right message"
                compact: !page.landscape
                x: page.landscape ? (messages.width - width - (tools.width > 0 ? tools.width + rightRow.spacing : 0)) / 2
                                  : wrong.visible ? messages.half - width : (messages.width - width) / 2
                anchors.verticalCenter: parent.verticalCenter
                maxWidth: page.landscape ? messages.width - (replay.item ? (replay.item as Item).width + rightRow.spacing : 0)
                                         : messages.half
                accent: Theme.pine
                text: ""
            }
        }
        MessageCard {
            id: wrong
            objectName: "Wrong message"
            compact: !page.landscape
            maxWidth: page.landscape ? messages.width : messages.half
            x: page.landscape || !right.visible ? (messages.width - width) / 2 : messages.half + rightRow.spacing
            y: page.landscape ? rightRow.y + rightRow.height + messages.spacing
                              : rightRow.y + (rightRow.height - height) / 2
            accent: Theme.sealText
            text: ""
        }
        // Why the wrong move fails, while its refutation is on the board, why
        // a touch wrote nothing, or a hint's idea; room for two lines is kept.
        Text {
            id: caption
            objectName: "Line caption"
            y: (page.landscape ? wrong.y + wrong.height : rightRow.y + rightRow.height) + messages.spacing
            readonly property var notices: ({
                [ProblemModel.Taken]: qsTr("That point is taken."),
                [ProblemModel.Suicide]: qsTr("Black may not play there: the stone would have no liberty.")
            })
            width: messages.width
            height: font.pixelSize * 2.4
            visible: text !== ""
            text: notices[position.notice] ?? (position.lineCaption !== "" || right.visible ? position.lineCaption
                                                                                             : position.hintIdea)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
            // Lines of one height whatever font draws them (the CJK fallbacks
            // stand taller), so that two always fit.
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.ink
        }
    }

    // Counting: what the user types, the check and the hint under them; made
    // only on counting screens, as high as they are.
    Loader {
        id: entries
        anchors { horizontalCenter: textColumn.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.gap }
        active: position.entries.length > 0
        Component.onCompleted: setSource("CountingEntries.qml", {
            behaviour: problemBehaviour, position: position, availableWidth: Qt.binding(() => header.width)
        })
    }

    // Once the chapter's last problem is solved: the way on to the next chapter.
    // The board's space ends above it while it shows.
    Loader {
        id: chapterEnd
        readonly property Item moment: item as Item
        readonly property bool shown: moment !== null && moment.visible
        anchors { left: header.left; right: header.right; bottom: entries.top; bottomMargin: shown ? Theme.gap : 0 }
        height: shown ? moment.implicitHeight : 0
        active: page.endClass !== ""
        Component.onCompleted: setSource("ChapterEndMoment.qml", { endClass: page.endClass })
    }

    Row {
        id: buttons
        anchors { left: header.left; right: header.right; bottom: parent.bottom; bottomMargin: page.edge }
        spacing: Theme.gap * 0.6
        readonly property real cell: (width - 3 * spacing) / 4

        ActionButton {
            id: backButton
            objectName: "Previous"
            width: buttons.cell
            textSize: Theme.small
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.previous !== "" ? page.previous : page.menu
            tip: page.previous !== "" ? qsTr("Previous problem (P, Page Up)") : qsTr("Back to the chapter (P, Page Up)")
        }
        ActionButton {
            id: mainButton
            objectName: "Main"
            width: buttons.cell
            textSize: Theme.small
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: "Main"
            tip: qsTr("Back to Main (Alt+Left, Backspace)")
        }
        ActionButton {
            id: againButton
            objectName: "Again"
            width: buttons.cell
            textSize: Theme.small
            behaviour: problemBehaviour
            operation: "Reset"
            onClicked: position.clearLine()
        }
        ActionButton {
            id: nextButton
            objectName: "Next"
            width: buttons.cell
            textSize: Theme.small
            primary: true
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.next !== "" ? page.next : page.menu
            tip: page.next !== "" ? qsTr("Next problem (N, Page Down)") : qsTr("Back to the chapter (N, Page Down)")
        }
    }
}
