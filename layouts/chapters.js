.pragma library

// What each chapter teaches, as shown on the main screen and the menus.
var titles = {
    A: "Capture", B: "Escape", C: "Capture to save", D: "Connect", E: "Cut",
    F: "Double atari", G: "Ladder", H: "Net", I: "Atari", J: "Ko", K: "Snapback",
    L: "Make two eyes", M: "Vital point", N: "Real and false eyes", O: "Liberties and races",
    P: "Capturing races", Q: "Forbidden points", R: "Review", S: "Find the liberties",
    T: "Territory", X: "Fill the liberties"
}

function title(letter) { return titles[letter] || "" }
