pragma Singleton
import QtQuick

// Which control's frame the window's one focus ring goes round: a control
// marks its frame as its active focus comes and goes. One ring for the whole
// window keeps every control light to create.
QtObject {
    property Item frame: null

    function mark(frame: Item, focused: bool) {
        if (focused) this.frame = frame
        else if (this.frame === frame) this.frame = null
    }
}
