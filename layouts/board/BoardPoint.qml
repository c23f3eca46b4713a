import QtQuick

// Something drawn centred on one point of the board (`column`, `row` in
// board coordinates), at the size it is given.
Item {
    required property BoardLook look
    property int column: 0
    property int row: 0
    x: look.centreX(column) - width / 2
    y: look.centreY(row) - height / 2
}
