pragma ComponentBehavior: Bound
import QtQuick
import Seki
import "keys.js" as KeyPress

// The consent SDK's form: the question and its choices, over the whole
// window (the banner included) until the user answers or leaves it; the back
// key leaves it as "Decide later" does, deciding nothing.
// The keyboard stays on its choices while it shows, the first one focused;
// the focus goes back where it was when it closes.
Rectangle {
    id: form
    objectName: "Consent form"
    color: Theme.shade
    readonly property bool coversScreen: true
    function close() { SdkScreens.leaveConsentForm() }
    property Item returnFocus: null

    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Seki asks for your consent")
    Component.onCompleted: {
        returnFocus = Window.activeFocusItem
        if (choices.itemAt(0)) choices.itemAt(0).forceActiveFocus()
    }
    Component.onDestruction: if (returnFocus) returnFocus.forceActiveFocus()

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 360 * Theme.u)
        height: column.height + 2 * Theme.margin
        radius: Theme.radius
        color: "white"

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin
            Text {
                width: parent.width
                text: qsTr("Seki asks for your consent")
                font.family: Theme.sans
                font.pixelSize: Theme.heading
                font.bold: true
                color: "#202124"
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: qsTr("Seki is free because it shows ads. With your consent, ads and measurement may "
                           + "use data such as a device identifier. You can decline and still get ads "
                           + "that use no personal data.")
                font.family: Theme.sans
                font.pixelSize: Theme.body
                color: "#3c4043"
                wrapMode: Text.WordWrap
                lineHeight: 1.15
            }
            Column {
                width: parent.width
                spacing: Theme.gap
                Repeater {
                    id: choices
                    model: [
                        { name: "Consent", label: qsTr("Consent"), primary: true },
                        { name: "Do not consent", label: qsTr("Do not consent"), primary: false },
                        { name: "Manage later", label: qsTr("Decide later"), primary: false }
                    ]
                    delegate: Rectangle {
                        id: choice
                        required property var modelData
                        required property int index
                        function choose() {
                            if (choice.modelData.name === "Consent") SdkScreens.giveConsent()
                            else if (choice.modelData.name === "Do not consent") SdkScreens.declineConsent()
                            else form.close()
                        }
                        objectName: "Consent form " + modelData.name
                        activeFocusOnTab: true
                        onActiveFocusChanged: KeyboardFocus.mark(choice, activeFocus)
                        Keys.onTabPressed: choices.itemAt((choice.index + 1) % choices.count).forceActiveFocus()
                        Keys.onBacktabPressed: choices.itemAt((choice.index + choices.count - 1) % choices.count).forceActiveFocus()
                        Accessible.role: Accessible.Button
                        Accessible.name: choice.modelData.label
                        Accessible.focusable: true
                        Accessible.onPressAction: choice.choose()
                        Keys.onPressed: (event) => { if (KeyPress.activates(event)) choice.choose() }
                        width: parent.width
                        height: Theme.touch
                        radius: Theme.radius
                        color: modelData.primary ? "#1a73e8" : "white"
                        border.color: modelData.primary ? "#1a73e8" : "#dadce0"
                        Text {
                            anchors.centerIn: parent
                            text: choice.modelData.label
                            font.family: Theme.sans
                            font.pixelSize: Theme.body
                            font.bold: choice.modelData.primary
                            color: choice.modelData.primary ? "white" : "#1a73e8"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: choice.choose()
                        }
                    }
                }
            }
        }
    }
}
