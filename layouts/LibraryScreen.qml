pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Seki

// The learner's own problems: each collection with its name and how many of
// its problems are solved; a collection opens as tiles, like a chapter's menu.
// Problems come in from files and folders, read off the UI thread; what was
// left out is listed with its reason.
Page {
    id: page
    readonly property bool inCollection: Library.shown !== 0
    property bool showingSkipped: false
    readonly property var collection: {
        for (const c of Library.shelves)
            if (c.id === Library.shown) return c
        return null
    }

    soundEffect: sound
    spokenName: qsTr("Your problems")

    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "EscapeMain" }
    SoundPlayer { id: sound }

    // The names come from the files: shown as they are written, never as markup
    // (escaped in styled text, and with no tag a text could be taken as rich text).
    function plain(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function untagged(text: string): string { return text.replace(/</g, "\u2039").replace(/>/g, "\u203a") }

    Column {
        id: header
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Theme.touch
            ActionButton {
                objectName: "Back to Main"
                visible: !page.inCollection
                anchors.left: parent.left
                text: qsTranslate("ChapterMenu", "‹ Main")
                accessibleName: qsTranslate("ChapterMenu", "Back to Main")
                behaviour: nav
                operation: "MANU_ACTION_GotoPage"
                argument: "Main"
            }
            ActionButton {
                objectName: "Back to your problems"
                visible: page.inCollection
                anchors.left: parent.left
                text: qsTr("‹ Your problems")
                accessibleName: qsTr("Back to your problems")
                onClicked: Library.shown = 0
            }
        }
        Text {
            objectName: "Library title"
            width: parent.width
            text: page.collection ? page.collection.name : qsTr("Your problems")
            textFormat: Text.PlainText
            font.family: Theme.serif
            font.pixelSize: Theme.heading * 1.2
            font.bold: true
            color: Theme.ink
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
        Text {
            objectName: "Library status"
            width: parent.width
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: Library.busy ? qsTr("Reading problem files: %1 of %2").arg(Library.filesDone).arg(Library.filesTotal)
                  : page.collection ? qsTr("%1 of %2 solved").arg(page.collection.solved).arg(page.collection.problems)
                  : Library.collections.length === 0 ? qsTr("No problems yet: add a problem file (SGF) or a folder of them.")
                  : qsTr("Collections: %1").arg(Library.collections.length)
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
            wrapMode: Text.WordWrap
        }
        Rectangle {
            visible: Library.busy
            width: parent.width
            height: Theme.gap * 0.6
            radius: height / 2
            color: Theme.paperDeep
            Rectangle {
                width: Library.filesTotal > 0 ? parent.width * Library.filesDone / Library.filesTotal : 0
                height: parent.height
                radius: parent.radius
                color: Theme.pine
            }
        }
        Row {
            visible: !page.inCollection
            width: parent.width
            spacing: Theme.gap
            ActionButton {
                objectName: "Add problems"
                width: (parent.width - parent.spacing) / 2
                primary: true
                text: qsTr("Add problems…")
                onClicked: files.open()
            }
            ActionButton {
                objectName: "Add a folder"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Add a folder…")
                onClicked: folders.open()
            }
        }
        Text {
            objectName: "Last add"
            visible: !page.inCollection && !Library.busy && (Library.lastAdded > 0 || Library.lastSkipped.length > 0)
            width: parent.width
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            text: qsTr("Problems added: %1. Left out: %2.").arg(Library.lastAdded).arg(Library.lastSkipped.length)
            font.family: Theme.sans
            font.pixelSize: Theme.body
            font.bold: true
            color: Library.lastSkipped.length > 0 ? Theme.seal : Theme.pine
            wrapMode: Text.WordWrap
        }
        ActionButton {
            objectName: "Why left out"
            visible: !page.inCollection && !Library.busy && Library.lastSkipped.length > 0
            width: parent.width
            text: page.showingSkipped ? qsTr("Show the collections") : qsTr("Why were problems left out?")
            onClicked: page.showingSkipped = !page.showingSkipped
        }
        Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }
    }

    // The collections.
    ListView {
        id: collections
        objectName: "Collections"
        visible: !page.inCollection && !page.showingSkipped
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.margins: Theme.margin
        spacing: Theme.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The learner's collections, then the practice sets, which cannot be removed (negative ids).
        model: Library.shelves
        delegate: Item {
            id: row
            required property var modelData
            width: collections.width
            height: Theme.touch * 1.4
            ActionButton {
                objectName: "Collection " + row.modelData.name
                anchors { left: parent.left; right: remove.visible ? remove.left : parent.right }
                anchors.rightMargin: remove.visible ? Theme.gap : 0
                height: parent.height
                text: page.plain(row.modelData.name)
                detail: qsTr("%1 of %2 solved").arg(row.modelData.solved).arg(row.modelData.problems)
                accessibleName: qsTr("%1, %2 of %3 solved").arg(row.modelData.name).arg(row.modelData.solved)
                                .arg(row.modelData.problems)
                onClicked: Library.shown = row.modelData.id
            }
            ActionButton {
                id: remove
                objectName: "Remove " + row.modelData.name
                visible: row.modelData.id > 0
                anchors.right: parent.right
                height: parent.height
                text: qsTr("Remove")
                accessibleName: qsTr("Remove %1").arg(row.modelData.name)
                confirm: qsTr("Remove %1 (problems: %2) from your problems? What you solved stays solved if you add them again.")
                         .arg(page.untagged(row.modelData.name)).arg(row.modelData.problems)
                onConfirmRequested: confirmation.ask(remove)
                onMainDue: Library.remove(row.modelData.id)
            }
        }
    }

    // Why files and problems of the last add were left out: one line each.
    ListView {
        id: skipped
        objectName: "Left out"
        visible: !page.inCollection && page.showingSkipped
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.margins: Theme.margin
        spacing: Theme.gap / 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: visible ? Library.lastSkipped : []
        delegate: Text {
            required property string modelData
            width: skipped.width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.sans
            font.pixelSize: Theme.small
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // A collection's problems as tiles; only the tiles in view are made.
    GridView {
        id: tiles
        objectName: "Collection problems"
        visible: page.inCollection
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        anchors.margins: Theme.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        readonly property int columns: Math.max(3, Math.floor(width / (130 * Theme.u)))
        cellWidth: width / columns
        cellHeight: Theme.touch * 1.5 + Theme.gap
        model: page.inCollection ? Library.shownProblems : []
        delegate: ActionButton {
            id: tile
            required property var modelData
            objectName: "Problem " + modelData.number
            width: tiles.cellWidth - Theme.gap
            height: Theme.touch * 1.5
            text: modelData.number
            textSize: Theme.heading
            detail: page.plain(modelData.name)
            accessibleName: (modelData.solved ? qsTranslate("ChapterMenu", "Problem %1, %2, solved") : qsTranslate("ChapterMenu", "Problem %1, %2"))
                            .arg(modelData.number).arg(modelData.name)
            behaviour: nav
            operation: "MANU_ACTION_GotoPage"
            argument: modelData.id
            Rectangle {
                visible: tile.modelData.solved
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.gap * 0.5
                width: Theme.body * 1.4
                height: width
                radius: width / 2
                color: Theme.seal
                Text {
                    anchors.centerIn: parent
                    text: "✓"
                    font.pixelSize: Theme.body
                    font.bold: true
                    color: "white"
                }
            }
        }
    }

    FileDialog {
        id: files
        title: qsTr("Add problems")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Problem files (*.sgf *.SGF)"), qsTr("All files (*)")]
        onAccepted: Library.add(selectedFiles)
    }
    FolderDialog {
        id: folders
        title: qsTr("Add a folder of problems")
        onAccepted: Library.add([selectedFolder])
    }
    ConfirmDialog { id: confirmation; acceptText: qsTr("Remove") }
}
