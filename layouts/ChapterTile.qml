import QtQuick
import Seki
import "touch.js" as Touch
import "keys.js" as KeyPress

// One chapter on the main screen: its letter, title and count; a touch
// opens its menu through `behaviour`, and so do Enter and Space.
Rectangle {
    id: tile
    property Behaviour behaviour: null
    property string operation: "MANU_ACTION_GotoPage"
    required property string letter
    required property string title
    // The behaviour class that shows the chapter's count.
    required property string counter
    // The chapter's menu, which a touch opens.
    required property string argument
    // What the counter shows for a full chapter, in the catalogue section of the behaviours' texts.
    readonly property string allClear: qsTranslate("Behaviours", "All clear")

    function open() {
        Touch.playFor(tile)
        tile.behaviour.run(tile.operation, tile.argument)
    }
    // "3/14" reads "3 of 14 solved", a full chapter "all clear".
    function spokenCount(shown: string): string {
        if (shown === tile.allClear) return qsTr("all clear")
        const parts = shown.split("/")
        return parts.length === 2 ? qsTr("%n of %1 solved", "", Number(parts[0])).arg(parts[1]) : shown
    }

    radius: Theme.radius
    color: area.pressed ? Theme.paperDeep : Theme.card
    border.color: Theme.line
    border.width: Math.max(1, Theme.u)

    activeFocusOnTab: true
    onActiveFocusChanged: KeyboardFocus.mark(tile, activeFocus)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Chapter %1, %2, %3").arg(letter).arg(title).arg(spokenCount(count.text))
    Accessible.focusable: true
    Accessible.onPressAction: open()
    Keys.onPressed: (event) => { if (KeyPress.activates(event)) open() }

    Behaviour { className: tile.counter; fields: ({ CountSub: count }) }

    Rectangle {
        id: disc
        x: Theme.gap
        y: Theme.gap
        width: Theme.body * 1.9
        height: width
        radius: width / 2
        color: Theme.wood
        border.color: Theme.woodDeep
        Text {
            Accessible.ignored: true
            anchors.centerIn: parent
            text: tile.letter
            font.family: Theme.serif
            font.pixelSize: Theme.body * 1.1
            font.bold: true
            color: Theme.woodInk
        }
    }
    Text {
        Accessible.ignored: true
        id: count
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: disc.verticalCenter
        text: ""
        font.family: Theme.sans
        font.pixelSize: Theme.small
        font.bold: text === tile.allClear
        color: text === tile.allClear ? Theme.sealText : Theme.inkSoft
    }
    Text {
        Accessible.ignored: true
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        objectName: "Title " + tile.letter
        text: tile.title
        font.family: Theme.sans
        font.pixelSize: Theme.small
        color: Theme.ink
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: tile.open()
    }
}
