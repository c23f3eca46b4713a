import QtQuick

// A screen's sound-effect object: while shown it plays a short sound on each
// touch; hidden, it is silent. The audio device is opened only once the
// object is first shown, so a silent app never loads Qt Multimedia.
Item {
    id: player
    property url source: "sounds/tap.wav"
    property int played: 0

    visible: false
    width: 0
    height: 0

    function play() {
        if (!visible) return
        played += 1
        if (effect.item) effect.item.play()
    }

    Loader {
        id: effect
        active: player.visible
        source: "ClickSound.qml"
        onLoaded: item.source = player.source
    }
}
