pragma Singleton
import QtQuick

// Which control the pointer rests on and the tip it shows there, for the
// window's one HoverTip: a control marks itself as the pointer comes and goes.
QtObject {
    property Item item: null
    property string text: ""

    function mark(item: Item, hovered: bool, text: string) {
        if (hovered) {
            this.item = item
            this.text = text
        } else if (this.item === item) {
            this.item = null
            this.text = ""
        }
    }
}
