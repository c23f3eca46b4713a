import QtQuick

// Where the board's points lie in its own units and how its stones look: the
// first shown column and row, a point's size, the stones' size and shading
// (lit from the top; one gradient serves all stones of a colour).
QtObject {
    property real cell: 48
    property int firstColumn: 0
    property int firstRow: 0
    readonly property real stoneSize: cell * 0.94

    readonly property Gradient blackShade: Gradient {
        GradientStop { position: 0.0; color: "#5a5a5a" }
        GradientStop { position: 0.45; color: "#262626" }
        GradientStop { position: 1.0; color: "#0a0a0a" }
    }
    readonly property Gradient whiteShade: Gradient {
        GradientStop { position: 0.0; color: "#ffffff" }
        GradientStop { position: 0.45; color: "#f4f2ec" }
        GradientStop { position: 1.0; color: "#d2cec4" }
    }

    // The centre of a point, from its board coordinates.
    function centreX(column: int): real { return (column - firstColumn + 0.5) * cell }
    function centreY(row: int): real { return (row - firstRow + 0.5) * cell }
}
