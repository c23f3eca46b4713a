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
