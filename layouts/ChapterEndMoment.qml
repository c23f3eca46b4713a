import QtQuick
import Seki

// The end of a chapter: a line of its own and the way on to the next
// chapter, shown by the behaviour once the chapter (on its menu) or its last
// problem (on that problem's screen) is solved.
Rectangle {
    id: moment
    // "ChapterDone A" on a menu, "NextChapter A" on a chapter's last problem.
    required property string endClass

    objectName: "Chapter end"
    visible: false
    // Implicit: a Loader that sizes it keeps it from being lost.
    implicitHeight: column.height + 2 * Theme.gap
    radius: Theme.gap / 2
    color: Theme.card
    border.color: Theme.woodDeep

    Behaviour {
        id: end
        className: moment.endClass
        fields: ({ Moment: moment, Caption: caption, Next: nextButton, NextCaption: nextButton })
    }

    Column {
        id: column
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap / 2
        Text {
            id: caption
            width: parent.width
            wrapMode: Text.WordWrap
            font.family: Theme.serif
            font.pixelSize: Theme.body
            font.bold: true
            color: Theme.ink
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ActionButton {
            id: nextButton
            objectName: "Next chapter"
            width: parent.width
            primary: true
            behaviour: end
            operation: "NextChapter"
        }
    }
}
