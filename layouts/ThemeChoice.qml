pragma ComponentBehavior: Bound
import QtQuick
import Seki

// Main's choice of look: follow the desktop's light or dark, light, or dark.
// The chosen one is drawn pressed and heard as chosen; the choice is kept.
Column {
    id: choice
    spacing: Theme.gap / 2

    Text {
        id: heading
        text: qsTr("Theme")
        font.family: Theme.sans
        font.pixelSize: Theme.body
        color: Theme.ink
        Accessible.ignored: true
    }
    Row {
        id: options
        width: choice.width
        spacing: Theme.gap / 2
        Repeater {
            model: [
                { value: "system", text: qsTr("As the system") },
                { value: "light", text: qsTr("Light") },
                { value: "dark", text: qsTr("Dark") }
            ]
            delegate: ActionButton {
                required property var modelData
                readonly property bool chosen: Appearance.choice === modelData.value
                objectName: "Theme " + modelData.value
                width: (options.width - 2 * options.spacing) / 3
                text: modelData.text
                textSize: Theme.small
                primary: chosen
                accessibleRole: Accessible.RadioButton
                accessibleName: (chosen ? qsTr("%1: %2, chosen") : qsTr("%1: %2")).arg(heading.text).arg(text)
                onClicked: Appearance.choice = modelData.value
            }
        }
    }
}
