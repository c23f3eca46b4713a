import QtQuick
import Seki

// One calm line about the progress file, on the first Main of a run: where a
// file that could not be used was kept, or why progress cannot be saved.
Rectangle {
    id: notice
    objectName: "Store notice"
    property alias text: line.text
    property var report: ({})

    Component.onCompleted: report = StoreReport.take()

    visible: line.text !== ""
    height: line.implicitHeight + 1.2 * Theme.gap
    radius: Theme.radius
    color: Theme.card
    border.color: Theme.line
    border.width: Math.max(1, Theme.u)

    // A screen reader hears it as a message of its own.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: line.text

    // A long path keeps its last name whole and the start and end of its folder.
    function shortPath(path) {
        const cut = path.lastIndexOf("/")
        const folder = path.slice(0, cut)
        return (folder.length <= 40 ? folder : folder.slice(0, 16) + "…" + folder.slice(-20)) + path.slice(cut)
    }
    function unsavedReason(kind) {
        switch (kind) {
        case "read-only": return qsTr("the folder or its progress file is read-only")
        case "disk-full": return qsTr("the disk is full")
        case "in-use": return qsTr("another program is using its progress file")
        case "path-too-long": return qsTr("its path is too long")
        case "refused": return qsTr("its progress file refuses changes")
        default: return qsTr("its progress file can’t be written")
        }
    }
    function sentence(r) {
        const parts = []
        if (r.keptAs)
            parts.push(r.carriedOver > 0
                       ? qsTr("Seki’s progress file was damaged; what could still be read is in a new one, and the old file is kept as %1.").arg(shortPath(r.keptAs))
                       : qsTr("Seki could not read its progress file and started a new one; the old file is kept as %1.").arg(shortPath(r.keptAs)))
        if (r.unsaved)
            parts.push(qsTr("Progress can’t be saved in %1 because %2; what you solve now lasts until you close Seki.")
                       .arg(shortPath(r.folder)).arg(unsavedReason(r.unsaved)))
        return parts.join(" ")
    }

    Text {
        id: line
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        text: notice.sentence(notice.report)
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.family: Theme.sans
        font.pixelSize: Theme.small
        color: Theme.inkSoft
        Accessible.ignored: true
    }
}
