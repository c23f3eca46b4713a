.pragma library

// Whether a key press activates the focused control: Enter, Return or Space.
// Such a press is taken either way; a held key's repeats activate nothing.
function activates(event) {
    const key = event.key
    if (key !== Qt.Key_Return && key !== Qt.Key_Enter && key !== Qt.Key_Space) return false
    event.accepted = true
    return !event.isAutoRepeat
}

// A control's text as a screen reader says it: line breaks and the blanks
// around them read as one space.
function spoken(text) {
    return text.replace(/\s+/g, " ").trim()
}

// Scrolls the nearest Flickable holding the item so that all of it is in
// view, with `margin` to spare: a control reached with Tab is never hidden.
function reveal(item, margin) {
    for (let view = item.parent; view; view = view.parent) {
        if (view.contentY === undefined || view.contentItem === undefined) continue
        const top = item.mapToItem(view.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        const lowest = Math.max(0, view.contentHeight - view.height)
        if (top < view.contentY) view.contentY = Math.max(0, top)
        else if (bottom > view.contentY + view.height) view.contentY = Math.min(lowest, bottom - view.height)
        return
    }
}

// Moves the focus between the tiles of a grid made by `repeater`, `columns`
// to a row: the arrow keys to a neighbour (Left and Right on along the rows,
// Up and Down to the row above or below, a short last row's last tile
// included), Home and End to the first and last tile. True when the press
// was such a key.
function moveInGrid(event, repeater, columns) {
    const count = repeater.count
    let at = -1
    for (let i = 0; i < count; ++i) if (repeater.itemAt(i) && repeater.itemAt(i).activeFocus) at = i
    if (at < 0) return false
    const lastRow = Math.floor((count - 1) / columns)
    let to
    switch (event.key) {
    case Qt.Key_Left: to = Math.max(0, at - 1); break
    case Qt.Key_Right: to = Math.min(count - 1, at + 1); break
    case Qt.Key_Up: to = at >= columns ? at - columns : at; break
    case Qt.Key_Down: to = Math.floor(at / columns) < lastRow ? Math.min(count - 1, at + columns) : at; break
    case Qt.Key_Home: to = 0; break
    case Qt.Key_End: to = count - 1; break
    default: return false
    }
    event.accepted = true
    repeater.itemAt(to).forceActiveFocus()
    return true
}
