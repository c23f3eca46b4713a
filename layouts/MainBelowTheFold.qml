pragma ComponentBehavior: Bound
import QtQuick
import Seki

// The lower part of Main, below the chapters: the ways to the learner's own
// problems and to practice, the settings and the links. Main makes it after
// its first frame; the behaviours it runs stay Main's.
Column {
    id: part
    required property Behaviour mainButton
    required property Behaviour coordinates
    required property Behaviour review
    required property Behaviour links
    required property bool coordinatesShown
    required property bool reviewShown
    required property bool onDesktop

    spacing: Theme.gap

    LibraryEntry { width: parent.width; behaviour: part.mainButton }
    PracticeEntry { width: parent.width; behaviour: part.mainButton }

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
            on: part.coordinatesShown
            behaviour: part.coordinates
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
            on: part.reviewShown
            behaviour: part.review
            operation: on ? "ReviewOff" : "ReviewOn"
            label: reviewLabel.text
        }
    }

    ThemeChoice { width: parent.width }

    ActionButton {
        objectName: "Blog"
        width: parent.width
        text: qsTr("Read the blog")
        behaviour: part.links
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
                detail: part.onDesktop ? qsTr("on Android") : ""
                accessibleName: part.onDesktop ? qsTr("%1, on Android").arg(text) : ""
                behaviour: part.links
                operation: modelData.operation
                accessibleRole: Accessible.Link
            }
        }
    }
}
