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
    settled: belowTheFold.status === Loader.Ready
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

            // What lies below the first screenful (the library, practice,
            // settings and links) is made after the first frame, so that a
            // start shows the chapters sooner.
            Loader {
                id: belowTheFold
                width: parent.width
                // Not empty while it loads: the column places it where it
                // goes, so the lower part never shows over the top, even for
                // the moment before the column places it again.
                height: (item as Item)?.implicitHeight ?? 1
                active: false
                asynchronous: true
                Component.onCompleted: setSource("MainBelowTheFold.qml", {
                    mainButton: mainButton, coordinates: coordinates, review: review, links: links,
                    coordinatesShown: Qt.binding(() => coordinatesShown.visible),
                    reviewShown: Qt.binding(() => reviewShown.visible),
                    onDesktop: Qt.binding(() => page.onDesktop)
                })
                Connections {
                    target: page.Window.window
                    enabled: !belowTheFold.active
                    // On the window's own thread, as the first frame is being
                    // made: the part is made in the idle time after it.
                    function onAfterAnimating() { belowTheFold.active = true }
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
