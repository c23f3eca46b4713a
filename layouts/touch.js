.pragma library

// The sound of a touch: the nearest screen's sound-effect object plays it
// (and stays silent while hidden).
function playFor(item) {
    for (let it = item; it; it = it.parent) {
        if (it.soundEffect !== undefined) {
            if (it.soundEffect) it.soundEffect.play()
            return
        }
    }
}
