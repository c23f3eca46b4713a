import QtMultimedia

// Loaded by SoundPlayer only once sound is on, so that Qt Multimedia is not
// loaded at all while the app is silent.
SoundEffect {}
