#include "tools/validate-problems/goals.h"

namespace seki::validate {

Goal GoalOf(const Problem& problem) {
    const char letter = problem.name[0];
    const char number = problem.name[2];
    switch (letter) {
        case 'A': case 'C': return Goal::CaptureHidden;
        case 'J': return Goal::TakeKo;
        case 'B': return Goal::Escape;
        case 'D': return Goal::Connect;
        case 'E': return Goal::Cut;
        case 'F': return Goal::DoubleAtari;
        case 'G': case 'H': case 'K': case 'R': return Goal::Unsavable;
        case 'I': return Goal::TouchAtari;
        case 'L': case 'M': case 'N': return Goal::LiveOrKill;
        case 'O': return number <= 'F' ? Goal::CountLiberties : Goal::WinRace;
        case 'P': return number <= 'D' ? Goal::TouchRaceWinner : Goal::WinRace;
        case 'Q': return Goal::TouchSuicide;
        case 'S': return number == 'B' ? Goal::MostLiberties : Goal::Liberties;
        case 'T': return Goal::Territory;
        default: return Goal::FillLiberties;
    }
}

}  // namespace seki::validate
