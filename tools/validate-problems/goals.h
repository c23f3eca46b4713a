#pragma once
#include "Assets/Script/catalogue/catalogue.h"

// What each problem's answer must achieve (layouts/problems/README.md, the goal table).
namespace seki::validate {

enum class Goal {
    CaptureHidden,    // A, C: captures exactly the hidden stones
    TakeKo,           // J: captures the hidden stone, and White may not retake at once
    Escape,           // B: the marked black string escapes (attack fails)
    Connect,          // D: the two marked black strings connect (disconnect fails)
    Cut,              // E: the two marked white strings are cut (connect fails)
    DoubleAtari,      // F: two or more white strings put in atari, new stone safe from atari
    Unsavable,        // G, H, K, R: defend on the marked white string fails
    TouchAtari,       // I: the touched white string is the only one in atari
    LiveOrKill,       // L, M, N: owl_attack on a marked black group or owl_defend on a white one fails
    CountLiberties,   // OAA-OAF: liberties of the marked black and white strings
    WinRace,          // OAG-OAL, PAE-PAH: the marked white string cannot be saved
    TouchRaceWinner,  // PAA-PAD: touch the stones of the race's winner
    TouchSuicide,     // Q: touch the one point where Black may not play
    Liberties,        // SAA, SAC, SAD: mark every liberty of the marked stone
    MostLiberties,    // SAB: the move that gives the marked black string the most liberties
    Territory,        // T: Black's territory
    FillLiberties,    // X: fill every liberty of the hidden white stones
};

Goal GoalOf(const Problem& problem);

}  // namespace seki::validate
