import QtQuick
import Seki

// Main's ways on through the course: Continue (the next unsolved problem
// after the last one worked on) and Review (the problems due again), each
// shown only while it has somewhere to go; and the progress screen.
Column {
    id: entries
    spacing: Theme.gap

    Behaviour {
        id: continueEntry
        className: "ContinueEntry"
        fields: ({ Entry: continueButton, Caption: continueButton })
    }
    Behaviour {
        id: reviewEntry
        className: "ReviewEntry"
        fields: ({ Entry: reviewButton, Caption: reviewButton })
    }

    ActionButton {
        id: continueButton
        objectName: "Continue"
        visible: false
        width: entries.width
        primary: true
        behaviour: continueEntry
        operation: "Continue"
    }
    Behaviour { id: nav; className: "GotoPageName" }

    ActionButton {
        id: reviewButton
        objectName: "Review"
        visible: false
        width: entries.width
        behaviour: reviewEntry
        operation: "Review"
    }
    ActionButton {
        objectName: "Your progress"
        width: entries.width
        text: qsTr("Your progress")
        behaviour: nav
        operation: "MANU_ACTION_GotoPage"
        argument: "Progress"
    }
}
