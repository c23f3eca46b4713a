pragma Singleton
import QtQuick
import Seki

// The look shared by every screen: a paper and wood palette, light or dark,
// two faces and a scale unit that follows the window (405 by 720 logical pixels is 1): by its
// width, unless it is too low for that (a window turned landscape).
QtObject {
    property real windowWidth: 405
    property real windowHeight: 720
    readonly property real u: Math.max(0.8, Math.min(2.2, windowWidth / 405, windowHeight / 720))

    // Light or dark, as the user chose on Main or the desktop prefers.
    readonly property bool dark: Appearance.dark

    readonly property color paper: dark ? "#1c1916" : "#f3ead8"
    readonly property color paperDeep: dark ? "#2a251f" : "#e8dcc2"
    readonly property color card: dark ? "#2a251f" : "#fbf7ee"
    // Under a message over the board: the card, nearly opaque.
    readonly property color cardVeil: dark ? "#f02a251f" : "#f0fbf7ee"
    // The board's wood, a chapter's disc and what is drawn on them in ink
    // stay light in both, so that the board reads the same.
    readonly property color wood: dark ? "#c9a25c" : "#d9b066"
    readonly property color woodDeep: dark ? "#a07a3a" : "#b98a3e"
    readonly property color woodInk: "#2b2118"
    readonly property color woodInkSoft: "#45362a"
    // Under the white text of a primary button.
    readonly property color woodDark: "#7a5526"
    readonly property color woodDarker: "#5e4019"
    readonly property color line: dark ? "#4a4036" : "#d6c4a0"
    readonly property color ink: dark ? "#eee6d8" : "#2b2118"
    // As text too, for rich text's markup: a colour value turned into text in
    // a binding can be collected by the garbage collector halfway (Qt 6.4's
    // compiled bindings), so markup takes this text, never the colour.
    readonly property string inkSoftText: dark ? "#b9aa93" : "#6e5c47"
    readonly property color inkSoft: inkSoftText
    // A filled mark (solved, a found point) under white; as text, sealText.
    readonly property color seal: dark ? "#b3473a" : "#a33b2b"
    readonly property color sealText: dark ? "#ef8e7c" : "#a33b2b"
    readonly property color sealSoft: dark ? "#4a2620" : "#f1d9cf"
    readonly property color pine: dark ? "#a3c98a" : "#4f6b3a"
    readonly property color shade: dark ? "#b0000000" : "#80201810"
    readonly property color focus: dark ? "#7aa7ff" : "#1d5fd1"    // the keyboard focus ring and the board cursor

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
