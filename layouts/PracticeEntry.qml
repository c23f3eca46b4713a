import QtQuick
import Seki

// Main's way to the practice sets: the library's screen lists them after the learner's own.
ActionButton {
    objectName: "Practice"
    text: qsTr("Practice")
    detail: qsTr("New problems for the chapters' themes")
    operation: "MANU_ACTION_GotoPage"
    argument: "Library"
    onMainDue: Library.shown = 0
}
