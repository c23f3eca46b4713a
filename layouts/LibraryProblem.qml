import QtQuick
import Seki

// A problem of the learner's library, solved move by move: the learner plays,
// the tree answers at the course's line pace, and the line's end says right or
// wrong with the course's messages and sounds and the file's own comment.
Page {
    id: page
    // The problem's id ("sgf:..."), the screen's name.
    property string problem: ""
    // Opened by a review run: Next goes on with the run, the way back is to Main.
    property bool review: false
    // The neighbours in the collection the library shows ("" at the ends).
    readonly property var neighbours: {
        const list = Library.shownProblems
        for (let i = 0; i < list.length; ++i)
            if (list[i].id === problem)
                return { previous: i > 0 ? list[i - 1].id : "", next: i + 1 < list.length ? list[i + 1].id : "" }
        return { previous: "", next: "" }
    }

    soundEffect: sound
    spokenName: (position.solved ? qsTr("%1, solved") : "%1").arg(position.name)

    LibraryProblemModel {
        id: position
        problem: page.problem
        onAnswered: (right) => right ? rightSound.play() : wrongSound.play()
    }

    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "BoardCoordinates"; fields: ({ Coordinates: board.coordinates }) }
    Behaviour { className: "EscapeMain" }

    SoundPlayer { id: sound }
    SoundPlayer { id: rightSound; objectName: "Right sound"; visible: sound.visible; source: "sounds/correct.wav" }
    SoundPlayer { id: wrongSound; objectName: "Wrong sound"; visible: sound.visible; source: "sounds/wrong.wav" }

    // Lying down, the board takes the left square the window's height
    // allows; the text, the message and the buttons go right of it.
    readonly property real boardSide: Math.min(height - 2 * Theme.margin, width - 3 * Theme.margin - 200 * Theme.u)

    Item {
        id: header
        x: page.landscape ? 2 * Theme.margin + page.boardSide : Theme.margin
        y: Theme.margin
        width: parent.width - x - Theme.margin
        height: Theme.touch
        Text {
            objectName: "Problem name"
            anchors { left: parent.left; right: solvedMark.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            text: position.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: Theme.serif
            font.pixelSize: Theme.heading
            font.bold: true
            color: Theme.ink
        }
        Rectangle {
            id: solvedMark
            objectName: "Solved mark"
            visible: position.solved
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch * 0.85
            height: width
            radius: width / 2
            color: Theme.seal
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Solved")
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
        text: position.questionSaysWhoPlays ? position.question
              : (position.whitePlays ? qsTr("White to play.") : qsTr("Black to play."))
                + (position.question !== "" ? " " + position.question : "")
        textFormat: Text.PlainText
        maximumLineCount: 4
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.sans
        font.pixelSize: Theme.body
        color: Theme.ink
        wrapMode: Text.WordWrap
    }

    Item {
        id: boardSpace
        x: Theme.margin
        y: page.landscape ? Theme.margin : question.y + question.height + Theme.gap
        width: page.landscape ? page.boardSide : header.width
        height: page.landscape ? page.boardSide : buttons.y - Theme.gap - y
        // Standing, room for the message and the comment under the board, kept while they are hidden.
        readonly property real messageRoom: page.landscape ? 0 : Theme.gap + result.height + Theme.gap * 0.5
                                                                 + comment.height

        Text {
            anchors.centerIn: parent
            width: parent.width
            visible: position.error !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTranslate("ProblemScreen", "This problem cannot be shown.")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
        }

        Text {
            objectName: "Opening"
            anchors.centerIn: parent
            width: parent.width
            visible: position.loading
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Opening the problem…")
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
        }

        LibraryBoard {
            id: board
            objectName: "Board"
            visible: position.error === "" && !position.loading
            model: position
            maxWidth: boardSpace.width
            maxHeight: boardSpace.height - boardSpace.messageRoom
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.landscape ? (boardSpace.height - height) / 2 : 0
            onTouched: (x, y) => position.play(x, y)
        }
    }

    MessageCard {
        id: result
        objectName: position.state === LibraryProblemModel.Right ? "Right message" : "Wrong message"
        // Standing, under the board; lying down, under the question.
        x: page.landscape ? header.x + (header.width - width) / 2 : boardSpace.x + (boardSpace.width - width) / 2
        y: page.landscape ? question.y + question.height + Theme.gap : boardSpace.y + board.y + board.height + Theme.gap
        maxWidth: header.width
        visible: position.state === LibraryProblemModel.Right || position.state === LibraryProblemModel.Wrong
        accent: position.state === LibraryProblemModel.Right ? Theme.pine : Theme.seal
        text: position.state === LibraryProblemModel.Right ? qsTranslate("Behaviours", "That\u2019s correct~!")
                                                           : qsTranslate("Behaviours", "Try to think it through again~!")
    }
    // The file's comment on the last move, or why a touch played nothing.
    Text {
        id: comment
        objectName: "Comment"
        readonly property var notices: ({
            [LibraryProblemModel.Taken]: qsTr("That point is taken."),
            [LibraryProblemModel.Suicide]: qsTr("A stone there would have no liberty.")
        })
        x: header.x
        width: header.width
        y: result.y + result.height + Theme.gap * 0.5
        height: font.pixelSize * 4.2
        text: notices[position.notice] ?? position.comment
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        maximumLineCount: 3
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
        readonly property real cell: (width - 3 * spacing) / 4

        ActionButton {
            objectName: page.review ? "Back to Main" : "Back to your problems"
            width: buttons.cell
            textSize: Theme.small
            text: page.review ? qsTranslate("Progress", "‹ Main") : qsTr("Your\nproblems")
            accessibleName: page.review ? qsTranslate("Progress", "Back to Main") : qsTr("Back to your problems")
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.review ? "Main" : "Library"
        }
        ActionButton {
            objectName: "Again"
            width: buttons.cell
            textSize: Theme.small
            text: qsTranslate("Behaviours", "Solve \n again")
            accessibleName: qsTr("Solve again")
            onClicked: position.reset()
        }
        ActionButton {
            objectName: "Replay"
            width: buttons.cell
            textSize: Theme.small
            text: qsTranslate("ProblemScreen", "Replay")
            accessibleName: qsTr("Replay the right line")
            onClicked: position.replay()
        }
        ActionButton {
            objectName: "Next"
            width: buttons.cell
            textSize: Theme.small
            primary: true
            text: qsTranslate("Behaviours", "Next \n Question")
            accessibleName: qsTr("Next problem")
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: page.review ? "Review" : page.neighbours.next !== "" ? page.neighbours.next : "Library"
        }
    }
}
