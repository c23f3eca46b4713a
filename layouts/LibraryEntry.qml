import QtQuick
import Seki

// Main's way to the learner's own problems, below the chapters.
ActionButton {
    objectName: "Your problems"
    text: qsTr("Your problems")
    detail: qsTr("Problem files you add")
    operation: "MANU_ACTION_GotoPage"
    argument: "Library"
}
