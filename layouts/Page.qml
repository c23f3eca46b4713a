import QtQuick
import Seki

// The root of every screen: fills the screen area on a paper background.
// `soundEffect` is the screen's sound-effect object, played by its buttons;
// `spokenName` is what a screen reader hears for the screen. The screen takes
// the keyboard focus when it opens, so that Tab starts at its first control;
// opened by keyboard, it gives it to `mainControl` (the first tile, the board)
// instead. Alt+Left, and Backspace outside a text box, press `backControl`,
// the screen's own way back, unless something covers the screen.
Rectangle {
    id: page
    property var soundEffect: null
    property string spokenName: ""
    // Whether the window keeps the banner's strip under this screen.
    property bool carriesBanner: false
    property Item mainControl: null
    property ActionButton backControl: null
    // A question of the screen's own is open over it.
    property bool asking: false
    // Whether what the screen makes after its first frame is made (Main's
    // lower part); pictures of a screen and tests wait for it.
    property bool settled: true
    // Opened by keyboard: the main control takes the focus once it is made.
    property bool focusesMainControl: false
    readonly property bool covered: asking || SdkScreens.consentShown || SdkScreens.interstitialShown
    // A window lying down: a screen with a board puts it left of the text and the buttons.
    readonly property bool landscape: width >= height * 1.2

    anchors.fill: parent
    color: Theme.paper

    Accessible.role: Accessible.Pane
    Accessible.name: spokenName
    Component.onCompleted: {
        focusesMainControl = (Window.window as AppWindow)?.keyboardUsed ?? false
        if (focusesMainControl && mainControl) mainControl.forceActiveFocus()
        else forceActiveFocus()
    }
    // A grid's first tile is made after the screen.
    onMainControlChanged: if (focusesMainControl && mainControl && activeFocus) mainControl.forceActiveFocus()

    Shortcut {
        sequences: ["Alt+Left", "Backspace"]
        enabled: page.backControl !== null && !page.covered
        onActivated: page.backControl.press()
    }
}
