#pragma once
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

// What a problem's answer achieves, named in each chapter's (or problem's) goal cell of
// layouts/problems/catalogue.txt. The catalogue's generator reads the names from this table
// at build time, so a name it does not list stops the build.
namespace seki {

enum class Goal {
    CaptureHidden,    // captures exactly the hidden stones
    TakeKo,           // captures the hidden stone, and White may not retake at once
    Escape,           // the marked black string escapes
    Connect,          // the two marked black strings connect
    Cut,              // the two marked white strings are cut
    DoubleAtari,      // two or more white strings put in atari, the new stone safe from atari
    Unsavable,        // the marked white string cannot be saved
    TouchAtari,       // the touched white string is the only one in atari
    LiveOrKill,       // the marked black group lives, or the marked white group dies
    CountLiberties,   // liberties of the marked black and white strings
    WinRace,          // the marked white string loses the race
    TouchRaceWinner,  // touch the stones of the race's winner
    TouchSuicide,     // touch the one point where Black may not play
    Liberties,        // mark every liberty of the marked stone
    MostLiberties,    // the move that gives the marked black string the most liberties
    Territory,        // Black's territory
    FillLiberties,    // fill every liberty of the hidden white stones
};

struct GoalName {
    std::string_view name;
    Goal goal;
};

inline constexpr GoalName kGoalNames[] = {
    {"capture-hidden", Goal::CaptureHidden},
    {"take-ko", Goal::TakeKo},
    {"escape", Goal::Escape},
    {"connect", Goal::Connect},
    {"cut", Goal::Cut},
    {"double-atari", Goal::DoubleAtari},
    {"unsavable", Goal::Unsavable},
    {"touch-atari", Goal::TouchAtari},
    {"live-or-kill", Goal::LiveOrKill},
    {"count-liberties", Goal::CountLiberties},
    {"win-race", Goal::WinRace},
    {"touch-race-winner", Goal::TouchRaceWinner},
    {"touch-suicide", Goal::TouchSuicide},
    {"liberties", Goal::Liberties},
    {"most-liberties", Goal::MostLiberties},
    {"territory", Goal::Territory},
    {"fill-liberties", Goal::FillLiberties},
};

// The goal of a catalogue cell; none for a name the table does not list.
constexpr std::optional<Goal> GoalNamed(std::string_view name) {
    const auto it = std::find_if(std::begin(kGoalNames), std::end(kGoalNames),
                                 [&](const GoalName& row) { return row.name == name; });
    if (it == std::end(kGoalNames)) return std::nullopt;
    return it->goal;
}

// The generated catalogue spells its goals by name; an unknown one does not compile.
consteval Goal GoalLiteral(std::string_view name) { return GoalNamed(name).value(); }

constexpr std::string_view NameOf(Goal goal) {
    const auto it = std::find_if(std::begin(kGoalNames), std::end(kGoalNames),
                                 [&](const GoalName& row) { return row.goal == goal; });
    return it == std::end(kGoalNames) ? std::string_view{} : it->name;
}

}  // namespace seki
