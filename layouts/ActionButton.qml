import QtQuick
import Seki
import "touch.js" as Touch
import "keys.js" as KeyPress

// A button that runs an operation of a behaviour of its screen:
//     ActionButton { text: "Main"; behaviour: nav; operation: "MANU_ACTION_GotoPage"; argument: "Main" }
// `alsoBehaviour`/`alsoOperation` run first (e.g. the interstitial before
// leaving); a handler of mainDue() may then set `holdMain` to hold the main
// operation back until the screen calls runMain(); with `confirm` set the
// screen is asked to confirm first (confirmRequested), and perform() runs
// once it agrees.
// Tab reaches it and Enter or Space presses it, as a touch does; a screen
// reader hears `accessibleName`, or else its text.
Rectangle {
    id: button

    property Behaviour behaviour: null
    property string operation: ""
    property string argument: ""
    property Behaviour alsoBehaviour: null
    property string alsoOperation: ""
    property string confirm: ""
    property bool holdMain: false

    property string text: ""
    property string detail: ""
    property bool primary: false
    property real textSize: Theme.body
    property string accessibleName: ""
    property int accessibleRole: Accessible.Button
    // Shown while the pointer rests on it and read as its description: what
    // it does and its keys ("Next problem (N, Page Down)").
    property string tip: ""

    signal confirmRequested()
    signal clicked()
    signal mainDue()

    function perform() {
        if (alsoBehaviour && alsoOperation !== "") alsoBehaviour.run(alsoOperation)
        mainDue()
        if (!holdMain) runMain()
    }
    function press() {
        Hover.mark(button, false, "")
        Touch.playFor(button)
        button.clicked()
        if (button.confirm !== "") button.confirmRequested()
        else button.perform()
    }
    function runMain() {
        if (!behaviour || operation === "") return
        if (argument !== "") behaviour.run(operation, argument)
        else behaviour.run(operation)
    }

    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.touch
    radius: Theme.radius
    color: primary ? (area.pressed ? Theme.woodDarker : Theme.woodDark) : (area.pressed ? Theme.paperDeep : Theme.card)
    border.color: primary ? Theme.woodDarker : Theme.line
    border.width: Math.max(1, Theme.u)

    activeFocusOnTab: true
    onActiveFocusChanged: KeyboardFocus.mark(button, activeFocus)
    Accessible.role: accessibleRole
    Accessible.name: accessibleName !== "" ? accessibleName : KeyPress.spoken(text)
    Accessible.description: tip
    Accessible.focusable: true
    Accessible.onPressAction: press()
    Keys.onPressed: (event) => { if (KeyPress.activates(event)) press() }

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        horizontalAlignment: Text.AlignHCenter
        // One text item for both lines: a detail goes under the text, smaller.
        textFormat: button.detail === "" ? Text.PlainText : Text.StyledText
        text: button.detail === "" ? button.text
                                   : button.text + "<br><font size=\"2\" color=\"" + Theme.inkSoftText + "\">"
                                     + button.detail + "</font>"
        font.family: Theme.sans
        font.pixelSize: button.textSize
        font.bold: button.primary
        color: button.primary ? "white" : Theme.ink
        // A long word (German, Russian) shrinks a little to the button rather than spill out of
        // it; not below 85 % of its size, where a layout must give it room or a shorter word.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.ceil(button.textSize * 0.85)
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: button.tip !== ""
        onClicked: button.press()
        onContainsMouseChanged: Hover.mark(button, containsMouse, button.tip)
    }
}
