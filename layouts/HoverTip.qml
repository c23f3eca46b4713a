import QtQuick
import Seki

// The tip of the control the pointer rests on (Hover), shown after a short
// rest under the control, or over it near the window's bottom; kept inside
// the window. The window holds one.
Rectangle {
    id: tip
    readonly property Item item: Hover.item
    property bool due: false

    parent: Window.window?.contentItem ?? null
    visible: due && item !== null && Hover.text !== ""
    z: 40
    width: Math.min(label.implicitWidth + 2 * Theme.gap, (parent?.width ?? 0) - 2 * Theme.gap)
    height: label.implicitHeight + Theme.gap
    radius: Theme.radius / 2
    color: Theme.ink
    onItemChanged: {
        due = false
        if (item) rest.restart()
        else rest.stop()
        if (!item) return
        const at = item.mapToItem(parent, 0, 0)
        const below = at.y + item.height + Theme.gap / 2
        y = below + height <= parent.height ? below : at.y - height - Theme.gap / 2
        x = Math.max(Theme.gap, Math.min(parent.width - width - Theme.gap, at.x + (item.width - width) / 2))
    }

    Timer { id: rest; interval: 600; onTriggered: tip.due = true }

    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        text: Hover.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.sans
        font.pixelSize: Theme.small
        color: Theme.paper
        Accessible.ignored: true
    }
}
