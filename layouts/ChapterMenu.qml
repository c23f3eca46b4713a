pragma ComponentBehavior: Bound
import QtQuick
import Seki
import "keys.js" as KeyPress

// One chapter's menu, the same for every chapter: the way to its lesson, a
// button per problem with its solved mark, the completion line, the reset
// (after a confirmation) and the way back to Main, which first shows the interstitial and leaves once
// the user has closed it (leaving the screen would end the ad with it).
Page {
    id: page
    // Filled from the catalogue.
    property string chapter: ""
    property string title: ""
    property string menuClass: ""
    property var problems: []
    property string endClass: ""
    property bool leavingAfterAd: false

    spokenName: qsTr("Chapter %1, %2").arg(chapter).arg(title)
    mainControl: marks.count > 0 ? marks.itemAt(0) : null
    backControl: back
    asking: confirmation.visible

    Behaviour {
        id: menu
        className: page.menuClass
        fields: {
            let bound = { CountSub: completion }
            for (let i = 0; i < marks.count; ++i) {
                const button = marks.itemAt(i)
                if (button) bound[i === 0 ? "Ok" : "Ok" + i] = button.mark
            }
            return bound
        }
    }
    Behaviour { id: interstitial; className: "AdScreen" }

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
                id: back
                objectName: "Back to Main"
                anchors.left: parent.left
                text: qsTr("‹ Main")
                accessibleName: qsTr("Back to Main")
                tip: qsTr("Back to Main (Alt+Left, Backspace)")
                behaviour: menu
                operation: "MANU_ACTION_GotoPage"
                argument: "Main"
                alsoBehaviour: interstitial
                alsoOperation: "ShowInterstitialAd"
                holdMain: page.leavingAfterAd
                onMainDue: page.leavingAfterAd = SdkScreens.interstitialOnScreen()
            }
            Connections {
                target: SdkScreens
                function onChanged() {
                    if (page.leavingAfterAd && !SdkScreens.interstitialShown) {
                        page.leavingAfterAd = false
                        back.runMain()
                    }
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touch
                height: width
                radius: width / 2
                color: Theme.wood
                border.color: Theme.woodDeep
                Text {
                    anchors.centerIn: parent
                    text: page.chapter
                    font.family: Theme.serif
                    font.pixelSize: Theme.heading
                    font.bold: true
                    color: Theme.woodInk
                }
            }
        }
        Text {
            objectName: "Chapter title"
            width: parent.width
            text: qsTr("Chapter %1 · %2").arg(page.chapter).arg(page.title)
            font.family: Theme.serif
            font.pixelSize: Theme.heading * 1.2
            font.bold: true
            color: Theme.ink
            wrapMode: Text.WordWrap
        }
        Text {
            id: completion
            objectName: "Completion"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            text: ""
            font.family: Theme.sans
            font.pixelSize: Theme.body
            color: Theme.inkSoft
        }
        ChapterEndMoment { width: parent.width; endClass: page.endClass }
        LessonEntry {
            width: parent.width
            chapter: page.chapter
            behaviour: menu
        }
        MorePractice { width: parent.width; chapter: page.chapter; behaviour: menu }
        Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }
        anchors.topMargin: Theme.gap
        contentHeight: grid.height + Theme.gap
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: grid
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            columns: Math.max(3, Math.floor(width / (130 * Theme.u)))
            spacing: Theme.gap
            readonly property real cell: (width - (columns - 1) * spacing) / columns
            Keys.onPressed: (event) => KeyPress.moveInGrid(event, marks, columns)

            Repeater {
                id: marks
                model: page.problems
                delegate: ActionButton {
                    id: problemButton
                    required property string modelData
                    required property int index
                    property alias mark: solved
                    objectName: "Problem " + modelData
                    width: grid.cell
                    height: Theme.touch * 1.5
                    text: index + 1
                    textSize: Theme.heading
                    detail: modelData
                    accessibleName: (solved.visible ? qsTr("Problem %1, %2, solved") : qsTr("Problem %1, %2")).arg(index + 1).arg(modelData)
                    behaviour: menu
                    operation: "MANU_ACTION_GotoPage"
                    argument: modelData

                    Rectangle {
                        id: solved
                        visible: false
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
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.touch + 2 * Theme.margin
        ActionButton {
            id: resetButton
            objectName: "Reset chapter"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: qsTr("Reset chapter %1").arg(page.chapter)
            behaviour: menu
            operation: "Reset"
            confirm: qsTr("Reset chapter %1? Every solved mark of this chapter is cleared.").arg(page.chapter)
            onConfirmRequested: confirmation.ask(resetButton)
        }
    }

    ConfirmDialog { id: confirmation }
}
