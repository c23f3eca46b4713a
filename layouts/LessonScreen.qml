pragma ComponentBehavior: Bound
import QtQuick
import Seki

// A chapter's lesson, the same for every chapter: a few sentences and a small
// board whose line shows the idea, stepped as every line is (back, Play,
// forward, Left and Right), with why it ends as it does under the board. A
// lesson of two boards shows one at a time. Its ways out: back to the
// chapter's menu, and on to the chapter's first problem.
Page {
    id: page
    // Filled from the catalogue and the lessons' folder.
    property string chapter: ""
    property string title: ""
    property var boards: []
    property string menu: ""
    property string first: ""
    // Which of the boards is shown.
    property int shown: 0

    spokenName: qsTr("Lesson %1, %2").arg(chapter).arg(title)
    backControl: backButton
    mainControl: lineBar

    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "BoardCoordinates"; fields: ({ Coordinates: board.coordinates }) }
    Behaviour { className: "EscapeMain" }

    // Each board's line plays once the board is shown: the first once the
    // screen (its line's player among it) is made, the others as they come.
    ProblemModel {
        id: lesson
        lesson: page.boards.length > page.shown ? page.boards[page.shown] : ""
        onChanged: replay()
    }
    Component.onCompleted: lesson.replay()

    // Left and Right step through the line, wherever the focus is but in the
    // board, whose cursor takes the arrows itself.
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Left) lineBar.back()
        else if (event.key === Qt.Key_Right) lineBar.forward()
        else return
        event.accepted = true
    }

    // Lying down, the board and its line's controls take the left, as high
    // as the window allows, and the text, the caption and the buttons go
    // right of them.
    readonly property real boardSide: Math.min(height - 2 * Theme.margin - Theme.gap - lineBar.maxCell, width * 0.45)

    Column {
        id: header
        x: page.landscape ? 2 * Theme.margin + page.boardSide : Theme.margin
        y: Theme.margin
        width: parent.width - x - Theme.margin
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.touch
            ActionButton {
                id: backButton
                objectName: "Back to the chapter"
                anchors.left: parent.left
                text: qsTr("‹ Chapter %1").arg(page.chapter)
                accessibleName: qsTr("Back to chapter %1").arg(page.chapter)
                tip: qsTr("Back to the chapter (Alt+Left, Backspace)")
                behaviour: nav
                operation: "MANU_ACTION_GotoPage"
                argument: page.menu
            }
            Text {
                objectName: "Board count"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: page.boards.length > 1
                text: qsTr("Board %1 of %2").arg(page.shown + 1).arg(page.boards.length)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.family: Theme.sans
                font.pixelSize: Theme.small
                color: Theme.inkSoft
            }
        }
        Text {
            objectName: "Lesson title"
            width: parent.width
            text: qsTr("How it works · %1").arg(page.title)
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.family: Theme.serif
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.ink
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "Lesson text"
            width: parent.width
            text: lesson.question
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.ink
            wrapMode: Text.WordWrap
        }
    }

    // Standing, the board takes what the text, the line's controls, its
    // caption and the buttons leave; lying down, the square left of them.
    Item {
        id: boardSpace
        x: Theme.margin
        y: page.landscape ? Theme.margin : header.y + header.height + Theme.gap
        width: page.landscape ? page.boardSide : header.width
        height: page.landscape ? page.boardSide : buttons.y - Theme.gap - y
        readonly property real underBoard: page.landscape ? 0 : Theme.gap + lineBar.height + Theme.gap * 0.5
                                                                  + caption.height

        Text {
            anchors.centerIn: parent
            width: parent.width
            visible: lesson.error !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This board cannot be shown.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
        }

        Board {
            id: board
            objectName: "Board"
            model: lesson
            maxWidth: boardSpace.width
            maxHeight: boardSpace.height - boardSpace.underBoard
            anchors.horizontalCenter: parent.horizontalCenter
            moveNumbers: lineBar.numbers
        }
    }

    LineBar {
        id: lineBar
        objectName: "Line bar"
        model: lesson
        maxWidth: boardSpace.width
        x: boardSpace.x + (boardSpace.width - width) / 2
        y: boardSpace.y + board.y + board.height + Theme.gap
    }
    // Why the line ends as it does, once it has played to its end; room
    // for two lines is kept, three in the narrower column lying down.
    Text {
        id: caption
        objectName: "Line caption"
        x: header.x
        width: header.width
        y: page.landscape ? header.y + header.height + Theme.gap : lineBar.y + lineBar.height + Theme.gap * 0.5
        height: font.pixelSize * (maximumLineCount + 0.8)
        visible: text !== ""
        text: lesson.lineCaption
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: page.landscape ? 3 : 2
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        font.family: Theme.sans
        font.pixelSize: Theme.body
        color: Theme.ink
    }

    Row {
        id: buttons
        anchors { left: header.left; right: header.right; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.gap * 0.6
        readonly property bool several: page.boards.length > 1
        readonly property real cell: several ? (width - spacing) / 2 : width

        ActionButton {
            objectName: page.shown + 1 < page.boards.length ? "Next board" : "First board"
            visible: buttons.several
            width: buttons.cell
            textSize: Theme.small
            text: page.shown + 1 < page.boards.length ? qsTr("Next board") : qsTr("First board")
            onClicked: page.shown = (page.shown + 1) % page.boards.length
        }
        ActionButton {
            objectName: "To the problems"
            width: buttons.cell
            textSize: Theme.small
            primary: true
            text: qsTr("To the problems")
            accessibleName: qsTr("To the problems of chapter %1").arg(page.chapter)
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.first
        }
    }
}
