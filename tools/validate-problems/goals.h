#pragma once
#include <optional>

#include "Assets/Script/catalogue/catalogue.h"

// What a problem's answer must achieve; each problem's row in layouts/problems/catalogue.txt
// names its goal (layouts/problems/README.md, the goal table).
namespace seki::validate {

enum class Goal {
    CaptureHidden,    // captures exactly the hidden stones
    TakeKo,           // captures the hidden stone, and White may not retake at once
    Escape,           // the marked black string escapes (attack fails)
    Connect,          // the two marked black strings connect (disconnect fails)
    Cut,              // the two marked white strings are cut (connect fails)
    DoubleAtari,      // two or more white strings put in atari, new stone safe from atari
    Unsavable,        // defend on the marked white string fails
    TouchAtari,       // the touched white string is the only one in atari
    LiveOrKill,       // owl_attack on a marked black group or owl_defend on a white one fails
    CountLiberties,   // liberties of the marked black and white strings
    WinRace,          // the marked white string cannot be saved
    TouchRaceWinner,  // touch the stones of the race's winner
    TouchSuicide,     // touch the one point where Black may not play
    Liberties,        // mark every liberty of the marked stone
    MostLiberties,    // the move that gives the marked black string the most liberties
    Territory,        // Black's territory
    FillLiberties,    // fill every liberty of the hidden white stones
};

// The goal the problem's catalogue row names; none for a name the validator does not know.
std::optional<Goal> GoalOf(const Problem& problem);

}  // namespace seki::validate
