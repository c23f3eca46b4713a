import QtQuick

// Where the board's points lie in its own units and how its stones look: the
// first shown column and row, a point's size and the stones' size (their
// pictures come from the engine's "stones" images).
QtObject {
    property real cell: 48
    property int firstColumn: 0
    property int firstRow: 0
    readonly property real stoneSize: cell * 0.94

    // The centre of a point, from its board coordinates.
    function centreX(column: int): real { return (column - firstColumn + 0.5) * cell }
    function centreY(row: int): real { return (row - firstRow + 0.5) * cell }
}
