/*
 * Turns the goal name in a catalogue row into the Goal value that the checks switch on. The lookup
 * is a linear search for an exact match in one constant table, so a new goal needs an entry there
 * as well as in the enum.
 */
#include "tools/validate-problems/goals.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace seki::validate {
namespace {

// The goal names of the catalogue table's goal cells (layouts/problems/catalogue.txt).
constexpr std::pair<std::string_view, Goal> kGoals[] = {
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

}  // namespace

std::optional<Goal> GoalOf(const Problem& problem) {
    const auto it = std::find_if(std::begin(kGoals), std::end(kGoals),
                                 [&](const auto& goal) { return goal.first == problem.goal; });
    // An unknown name is an ordinary result, left to the caller; the course check, for one, skips
    // such a problem.
    if (it == std::end(kGoals)) return std::nullopt;
    return it->second;
}

}  // namespace seki::validate
