import QtQuick
import Seki

// A chapter's way to its practice set, where it has one: the set opens on the library's screen,
// and Back there leads to Main as from any collection.
ActionButton {
    id: button
    required property string chapter
    readonly property int practiceSet: Library.practiceFor(chapter)
    objectName: "More practice"
    visible: practiceSet !== 0
    text: qsTr("More practice")
    accessibleName: qsTr("More practice for chapter %1").arg(chapter)
    operation: "MANU_ACTION_GotoPage"
    argument: "Library"
    onMainDue: Library.shown = practiceSet
}
