pragma Singleton
import QtQuick

// The look shared by every screen: a paper and wood palette, two faces and a
// scale unit that follows the window (405 by 720 logical pixels is 1): by its
// width, unless it is too low for that (a window turned landscape).
QtObject {
    property real windowWidth: 405
    property real windowHeight: 720
    readonly property real u: Math.max(0.8, Math.min(2.2, windowWidth / 405, windowHeight / 720))

    readonly property color paper: "#f3ead8"
    readonly property color paperDeep: "#e8dcc2"
    readonly property color card: "#fbf7ee"
    readonly property color wood: "#d9b066"
    readonly property color woodDeep: "#b98a3e"
    readonly property color woodDark: "#7a5526"
    readonly property color line: "#d6c4a0"
    readonly property color ink: "#2b2118"
    // As text too, for rich text's markup: a colour value turned into text in
    // a binding can be collected by the garbage collector halfway (Qt 6.4's
    // compiled bindings), so markup takes this text, never the colour.
    readonly property string inkSoftText: "#6e5c47"
    readonly property color inkSoft: inkSoftText
    readonly property color seal: "#a33b2b"
    readonly property color sealSoft: "#f1d9cf"
    readonly property color pine: "#4f6b3a"
    readonly property color shade: "#80201810"
    readonly property color focus: "#1d5fd1"    // the keyboard focus ring and the board cursor

    // Without CJK characters: app/languages.cpp names the Noto CJK faces as their fallback.
    readonly property string serif: "DejaVu Serif"
    readonly property string sans: "DejaVu Sans"

    readonly property real touch: 48 * u     // smallest touch target
    readonly property real gap: 10 * u
    readonly property real margin: 16 * u
    readonly property real radius: 10 * u
    readonly property real small: 12 * u
    readonly property real body: 15 * u
    readonly property real heading: 20 * u
    readonly property real title: 34 * u
}
