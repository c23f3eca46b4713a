pragma ComponentBehavior: Bound
import QtQuick
import Seki

// The board's coordinates along its edges, as Go players write them: column
// letters (without I) under the lowest shown row, row numbers (counted from
// the bottom) left of the first shown column. Drawn in the board's own
// units, in the space `space` (in points) outside the wood.
Item {
    id: labels

    property int size: 19
    property int firstColumn: 0
    property int firstRow: 0
    property int columns: 0
    property int rows: 0
    property real cell: 48
    property real woodMargin: 0
    readonly property real space: 0.5

    Repeater {
        model: labels.columns
        Text {
            required property int index
            x: index * labels.cell
            y: labels.rows * labels.cell + labels.woodMargin
            width: labels.cell
            height: labels.space * labels.cell
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "ABCDEFGHJKLMNOPQRST".charAt(labels.firstColumn + index)
            font.family: Theme.sans
            font.pixelSize: labels.cell * 0.3
            color: Theme.woodInkSoft
            Accessible.ignored: true
        }
    }
    Repeater {
        model: labels.rows
        Text {
            required property int index
            x: -labels.woodMargin - width
            y: index * labels.cell
            width: labels.space * labels.cell
            height: labels.cell
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: labels.size - labels.firstRow - index
            font.family: Theme.sans
            font.pixelSize: labels.cell * 0.3
            color: Theme.woodInkSoft
            Accessible.ignored: true
        }
    }
}
