import QtQuick
import Seki

// A chapter menu's way to its lesson, "How it works". The first time the
// menu opens, before any problem, the lesson is offered: a line saying where
// to start, and the button drawn as the one to press. That it was offered is
// kept in the settings (lesson_offered/<letter>), so it is offered once.
Column {
    id: entry

    required property string chapter
    required property Behaviour behaviour
    readonly property string offeredKey: "lesson_offered/" + chapter
    property bool offering: false
    // The button, for the menu's Tab order.
    readonly property alias button: howItWorks

    spacing: Theme.gap * 0.5

    Component.onCompleted: {
        offering = UserSettings.value(offeredKey) === ""
        if (offering) UserSettings.setValue(offeredKey, "yes")
    }

    Text {
        objectName: "Lesson offer"
        width: entry.width
        visible: entry.offering
        text: qsTr("New here? See how it works before the first problem.")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        font.family: Theme.sans
        font.pixelSize: Theme.body
        color: Theme.ink
        wrapMode: Text.WordWrap
    }
    ActionButton {
        id: howItWorks
        objectName: "How it works"
        text: qsTr("How it works")
        accessibleName: qsTr("How it works, the lesson of chapter %1").arg(entry.chapter)
        primary: entry.offering
        behaviour: entry.behaviour
        operation: "MANU_ACTION_GotoPage"
        argument: "Lesson " + entry.chapter
    }
}
