import QtQuick

// A screen's sound-effect object: while shown it plays a short sound on each
// touch; hidden, it is silent. The audio device is opened only once the
// object is first shown, so a silent app never loads Qt Multimedia.
Item {
    id: player
    property url source: "sounds/tap.wav"
    property int played: 0
    // What the loaded effect plays on.
    signal sounded()

    visible: false
    width: 0
    height: 0

    function play() {
        if (!visible) return
        played += 1
        sounded()
    }

    // By file name, so that nothing here names a type of Qt Multimedia.
    Loader {
        id: effect
        active: player.visible
        asynchronous: true
        Component.onCompleted: setSource("ClickSound.qml", { player: player })
    }
}
