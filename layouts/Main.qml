pragma ComponentBehavior: Bound
import QtQuick
import Seki
import "keys.js" as KeyPress

// The main screen: a button per chapter with its count, the sound switch,
// the links, the consent request and the banner.
Page {
    id: page
    // From the catalogue: one row per chapter, in its order.
    required property ChapterList chapters

    soundEffect: sound
    spokenName: qsTr("Seki, Go problems for beginners")
    carriesBanner: true
    // The other apps' store pages are for phones: off Android they say so.
    readonly property bool onDesktop: !((Window.window as AppWindow)?.android ?? true)
    mainControl: chapterTiles.count > 0 ? chapterTiles.itemAt(0) : null

    Behaviour { id: mainButton; className: "MainButton" }
    Behaviour {
        id: soundSwitch
        className: "SoundOnOff"
        fields: ({ AudioSound: soundLabel, AudioOn: soundOn, AudioOff: soundOff, SoundEffect: sound })
    }
    Behaviour { id: links; className: "Link" }
    Behaviour { id: coordinates; className: "BoardCoordinates"; fields: ({ Coordinates: coordinatesShown }) }
    Behaviour { id: review; className: "ReviewSetting"; fields: ({ Review: reviewShown }) }
    Behaviour { className: "UMPMessage" }
    Behaviour { id: privacy; className: "PrivacyChoices"; fields: ({ Entry: privacyChoices }) }
    Behaviour { className: "Ad2" }

    SoundPlayer { id: sound }
    Item { id: coordinatesShown; visible: false }  // the setting, as the switch draws it
    Item { id: reviewShown; visible: false }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Item {
                width: parent.width
                height: Math.max(titleColumn.height, soundRow.height)
                Column {
                    id: titleColumn
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        text: "Seki"
                        font.family: Theme.serif
                        font.pixelSize: Theme.title
                        font.bold: true
                        color: Theme.ink
                    }
                    Text {
                        text: qsTr("Go problems for beginners")
                        font.family: Theme.sans
                        font.pixelSize: Theme.small
                        color: Theme.inkSoft
                    }
                }
                Row {
                    id: soundRow
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.gap / 2
                    Text {
                        id: soundLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Sound effects")
                        font.family: Theme.sans
                        font.pixelSize: Theme.small
                        color: Theme.inkSoft
                    }
                    SoundToggle {
                        id: soundOn
                        objectName: "AudioOn"
                        behaviour: soundSwitch
                        operation: "SoundOn"
                        label: soundLabel.text
                        partner: soundOff
                    }
                    SoundToggle {
                        id: soundOff
                        objectName: "AudioOff"
                        visible: false
                        on: true
                        behaviour: soundSwitch
                        operation: "SoundOff"
                        label: soundLabel.text
                        partner: soundOn
                    }
                }
            }

            StoreNotice { width: parent.width }

            LearningEntries { width: parent.width }

            Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }

            Grid {
                id: grid
                width: parent.width
                columns: Math.max(3, Math.floor(width / (130 * Theme.u)))
                spacing: Theme.gap
                readonly property real cell: (width - (columns - 1) * spacing) / columns
                Keys.onPressed: (event) => KeyPress.moveInGrid(event, chapterTiles, columns)

                Repeater {
                    id: chapterTiles
                    model: page.chapters
                    // Each tile takes its letter, title, counter and menu from its row.
                    delegate: ChapterTile {
                        objectName: "Chapter " + letter
                        width: grid.cell
                        height: Theme.touch * 1.7
                        behaviour: mainButton
                    }
                }
            }

            LibraryEntry { width: parent.width; behaviour: mainButton }
            PracticeEntry { width: parent.width; behaviour: mainButton }

            Rectangle { width: parent.width; height: Math.max(1, Theme.u); color: Theme.line }

            Item {
                width: parent.width
                height: Theme.touch
                Text {
                    id: coordinatesLabel
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Board coordinates")
                    font.family: Theme.sans
                    font.pixelSize: Theme.body
                    color: Theme.ink
                    Accessible.ignored: true
                }
                SoundToggle {
                    objectName: "Coordinates switch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    on: coordinatesShown.visible
                    behaviour: coordinates
                    operation: on ? "CoordinatesOff" : "CoordinatesOn"
                    label: coordinatesLabel.text
                }
            }

            Item {
                width: parent.width
                height: Theme.touch
                Text {
                    id: reviewLabel
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Review missed problems")
                    font.family: Theme.sans
                    font.pixelSize: Theme.body
                    color: Theme.ink
                    Accessible.ignored: true
                }
                SoundToggle {
                    objectName: "Review switch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    on: reviewShown.visible
                    behaviour: review
                    operation: on ? "ReviewOff" : "ReviewOn"
                    label: reviewLabel.text
                }
            }

            ThemeChoice { width: parent.width }

            ActionButton {
                objectName: "Blog"
                width: parent.width
                text: qsTr("Read the blog")
                behaviour: links
                operation: "link"
                accessibleRole: Accessible.Link
            }
            Text {
                text: qsTr("More apps")
                font.family: Theme.sans
                font.pixelSize: Theme.small
                color: Theme.inkSoft
            }
            Grid {
                id: moreApps
                width: parent.width
                columns: 2
                spacing: Theme.gap
                Repeater {
                    model: [
                        { text: "Shogi Quest", operation: "link2" },
                        { text: "Renju Drill", operation: "link3" },
                        { text: "Chess Tactics", operation: "link4" },
                        { text: "Othello Lab", operation: "link5" }
                    ]
                    delegate: ActionButton {
                        required property var modelData
                        required property int index
                        objectName: "More apps " + (index + 1)
                        width: (moreApps.width - moreApps.spacing) / 2
                        text: modelData.text
                        detail: page.onDesktop ? qsTr("on Android") : ""
                        accessibleName: page.onDesktop ? qsTr("%1, on Android").arg(text) : ""
                        behaviour: links
                        operation: modelData.operation
                        accessibleRole: Accessible.Link
                    }
                }
            }

            // Where consent is asked for: the way back to the form, to change the decision.
            ActionButton {
                id: privacyChoices
                objectName: "Privacy choices"
                visible: false
                width: parent.width
                text: qsTr("Privacy choices")
                behaviour: privacy
                operation: "OpenConsentForm"
            }
        }
    }
}
