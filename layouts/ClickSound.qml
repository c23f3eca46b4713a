import QtQml
import QtMultimedia
import Seki

// Loaded by SoundPlayer only once sound is on, so that Qt Multimedia is not
// loaded at all while the app is silent.
SoundEffect {
    id: effect
    required property SoundPlayer player
    source: player.source
    property Connections sounds: Connections {
        target: effect.player
        function onSounded() { effect.play() }
    }
}
