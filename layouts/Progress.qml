pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Seki

// How the learner is doing: per chapter, solved now and solved at the first
// try (bars); the problems solved on each of the last eight weeks' days (a
// chart); the days in a row. Every bar and day has its words for a screen
// reader. Below them, the progress exported to a file or merged from one.
Page {
    id: page
    property var facts: ProgressFacts.summary()
    readonly property var days: facts.days || []
    readonly property int most: Math.max(1, ...days)

    spokenName: qsTr("Your progress")

    Behaviour { id: nav; className: "GotoPageName" }
    Behaviour { className: "EscapeMain" }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // At most a comfortable reading width, centred in a large window.
        Column {
            id: content
            width: Math.min(parent.width - 2 * Theme.margin, 720 * Theme.u)
            x: (parent.width - width) / 2
            y: Theme.margin
            spacing: Theme.gap

            ActionButton {
                objectName: "Back to Main"
                text: qsTr("‹ Main")
                accessibleName: qsTr("Back to Main")
                behaviour: nav
                operation: "MANU_ACTION_GotoPage"
                argument: "Main"
            }
            Text {
                width: parent.width
                text: qsTr("Your progress")
                font.family: Theme.serif
                font.pixelSize: Theme.heading * 1.2
                font.bold: true
                color: Theme.ink
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "Streak"
                width: parent.width
                text: qsTr("Days in a row with a problem solved: %1").arg(page.facts.streak || 0)
                font.family: Theme.sans
                font.pixelSize: Theme.body
                color: Theme.ink
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            // The last eight weeks, a column a day, today on the right.
            Text {
                text: qsTr("Problems solved per day, last eight weeks")
                width: parent.width
                wrapMode: Text.WordWrap
                font.family: Theme.sans
                font.pixelSize: Theme.small
                color: Theme.inkSoft
            }
            Row {
                id: chart
                objectName: "Days chart"
                width: parent.width
                height: 90 * Theme.u
                readonly property real column: width / Math.max(1, page.days.length)
                Repeater {
                    model: page.days.length
                    delegate: Item {
                        id: day
                        required property int index
                        readonly property int solved: page.days[index]
                        readonly property date when: new Date(page.facts.today - (page.days.length - 1 - index) * 86400000)
                        width: chart.column
                        height: chart.height
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("%1: %2 solved").arg(day.when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)).arg(day.solved)
                        Rectangle {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.max(1, parent.width - Math.max(1, Theme.u))
                            height: day.solved > 0 ? Math.max(2, parent.height * day.solved / page.most) : Math.max(1, Theme.u)
                            color: day.solved > 0 ? Theme.pine : Theme.line
                        }
                    }
                }
            }

            Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }

            Row {
                spacing: Theme.gap
                Rectangle { width: Theme.small; height: width; color: Theme.woodDeep; anchors.verticalCenter: parent.verticalCenter }
                Text { text: qsTr("solved now"); font.family: Theme.sans; font.pixelSize: Theme.small; color: Theme.inkSoft }
                Rectangle { width: Theme.small; height: width; color: Theme.pine; anchors.verticalCenter: parent.verticalCenter }
                Text { text: qsTr("at the first try"); font.family: Theme.sans; font.pixelSize: Theme.small; color: Theme.inkSoft }
            }
            Repeater {
                // The chapters, then the practice sets beside them (a set has no letter).
                model: (page.facts.chapters || []).concat(page.facts.sets || [])
                // The chapter's name over its bar, so that a long title in any language stays whole.
                delegate: Column {
                    id: row
                    required property var modelData
                    readonly property bool practice: modelData.letter === undefined
                    objectName: (practice ? "Practice " + modelData.title : "Chapter " + modelData.letter) + " bar"
                    width: content.width
                    spacing: Theme.gap / 4
                    Accessible.role: Accessible.StaticText
                    Accessible.name: practice
                        ? qsTr("Practice, %1: %2 of %3 solved, %4 at the first try")
                            .arg(modelData.title).arg(modelData.solvedNow).arg(modelData.total).arg(modelData.solvedFirst)
                        : qsTr("Chapter %1, %2: %3 of %4 solved, %5 at the first try")
                            .arg(modelData.letter).arg(modelData.title).arg(modelData.solvedNow)
                            .arg(modelData.total).arg(modelData.solvedFirst)
                    Text {
                        width: parent.width
                        text: (row.practice ? qsTranslate("PracticeEntry", "Practice") : row.modelData.letter)
                              + " · " + row.modelData.title
                        wrapMode: Text.WordWrap
                        font.family: Theme.sans
                        font.pixelSize: Theme.small
                        color: Theme.ink
                        Accessible.ignored: true
                    }
                    Item {
                        width: parent.width
                        height: count.height
                        Rectangle {
                            anchors { left: parent.left; right: count.left; rightMargin: Theme.gap / 2 }
                            anchors.verticalCenter: parent.verticalCenter
                            height: Theme.small
                            radius: height / 4
                            color: Theme.paperDeep
                            Rectangle {
                                width: parent.width * row.modelData.solvedNow / Math.max(1, row.modelData.total)
                                height: parent.height
                                radius: parent.radius
                                color: Theme.woodDeep
                            }
                            Rectangle {
                                width: parent.width * row.modelData.solvedFirst / Math.max(1, row.modelData.total)
                                height: parent.height / 2
                                anchors.bottom: parent.bottom
                                radius: parent.radius
                                color: Theme.pine
                            }
                        }
                        Text {
                            id: count
                            anchors.right: parent.right
                            text: row.modelData.solvedNow + "/" + row.modelData.total
                            font.family: Theme.sans
                            font.pixelSize: Theme.small
                            color: Theme.inkSoft
                            Accessible.ignored: true
                        }
                    }
                }
            }

            Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }

            Text {
                id: outcome
                objectName: "Import outcome"
                width: parent.width
                visible: text !== ""
                wrapMode: Text.WordWrap
                font.family: Theme.sans
                font.pixelSize: Theme.body
                color: Theme.ink
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            ActionButton {
                objectName: "Export progress"
                width: parent.width
                text: qsTr("Export progress")
                onClicked: saveDialog.open()
            }
            ActionButton {
                id: importButton
                objectName: "Import progress"
                width: parent.width
                text: qsTr("Import progress")
                onClicked: openDialog.open()
            }
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "Export chooser"
        title: qsTr("Export progress")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("Progress files (*.json)")]
        onAccepted: {
            const why = ProgressFacts.exportTo(selectedFile)
            outcome.text = why === "" ? qsTr("The progress is saved in the file.") : qsTr("The progress could not be saved: %1").arg(why)
        }
    }
    FileDialog {
        id: openDialog
        objectName: "Import chooser"
        title: qsTr("Import progress")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Progress files (*.json)")]
        onAccepted: page.preview(selectedFile)
    }

    // What an import would change, asked before it is written.
    function preview(file) {
        const plan = Object.assign({}, ProgressFacts.previewImport(file))
        const faults = {
            unreadable: qsTr("The file cannot be read. Nothing was changed."),
            foreign: qsTr("This is not a Seki progress file. Nothing was changed."),
            newer: qsTr("This file comes from a newer Seki. Nothing was changed."),
            damaged: qsTr("This progress file is damaged. Nothing was changed.")
        }
        if (plan.fault !== "") {
            outcome.text = faults[plan.fault]
            return
        }
        if (plan.changes === 0) {
            outcome.text = qsTr("The file holds nothing that is not here already.")
            return
        }
        importChoice.confirm = qsTr("Import this progress? Problems newly solved: %1. Attempts added to the history: %2. Review boxes changed: %3. Settings changed: %4. Nothing solved here is lost.")
            .arg(plan.newlySolved).arg(plan.attemptsAdded).arg(plan.reviewChanged).arg(plan.settingsChanged)
        confirmation.ask(importChoice)
    }
    Item {
        id: importChoice
        property string confirm: ""
        function perform() {
            outcome.text = ProgressFacts.applyImport() ? qsTr("The progress is imported.") : qsTr("The import could not be saved. Nothing was changed.")
            page.facts = ProgressFacts.summary()
        }
    }
    ConfirmDialog { id: confirmation; acceptText: qsTr("Import") }
}
