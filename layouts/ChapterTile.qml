import QtQuick
import Seki
import "touch.js" as Touch

// One chapter on the main screen: its letter, title and count; a touch
// opens its menu through `behaviour`.
Rectangle {
    id: tile
    property Behaviour behaviour: null
    property string operation: "MANU_ACTION_GotoPage"
    property string argument: ""
    property string letter: ""
    property string title: ""
    property string counter: ""
    // What the counter shows for a full chapter, in the catalogue section of the behaviours' texts.
    readonly property string allClear: qsTranslate("Behaviours", "All clear")

    radius: Theme.radius
    color: area.pressed ? Theme.paperDeep : Theme.card
    border.color: Theme.line
    border.width: Math.max(1, Theme.u)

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
            anchors.centerIn: parent
            text: tile.letter
            font.family: Theme.serif
            font.pixelSize: Theme.body * 1.1
            font.bold: true
            color: Theme.ink
        }
    }
    Text {
        id: count
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: disc.verticalCenter
        text: ""
        font.family: Theme.sans
        font.pixelSize: Theme.small
        font.bold: text === tile.allClear
        color: text === tile.allClear ? Theme.seal : Theme.inkSoft
    }
    Text {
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
        onClicked: {
            Touch.playFor(tile)
            tile.behaviour.run(tile.operation, tile.argument)
        }
    }
}
