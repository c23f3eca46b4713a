#include "goals.h"

namespace seki::validate {

Goal GoalOf(const Problem& problem) {
    const char letter = problem.name[0];
    const char number = problem.name[2];
    switch (letter) {
        case 'A': case 'C': case 'J': return Goal::CaptureHidden;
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

const char* GoalName(Goal goal) {
    switch (goal) {
        case Goal::CaptureHidden: return "capture the hidden stones";
        case Goal::Escape: return "save the marked black string";
        case Goal::Connect: return "connect the marked black strings";
        case Goal::Cut: return "cut the marked white strings";
        case Goal::DoubleAtari: return "double atari";
        case Goal::Unsavable: return "leave the marked white string without defence";
        case Goal::TouchAtari: return "touch the white string in atari";
        case Goal::LiveOrKill: return "decide the life of the marked group";
        case Goal::CountLiberties: return "count the liberties of the marked strings";
        case Goal::WinRace: return "win the capturing race";
        case Goal::TouchRaceWinner: return "touch the winner of the race";
        case Goal::TouchSuicide: return "touch the point where Black may not play";
        case Goal::Liberties: return "mark every liberty of the marked stone";
        case Goal::MostLiberties: return "give the marked black string the most liberties";
        case Goal::Territory: return "count Black's territory";
        case Goal::FillLiberties: return "fill every liberty of the hidden white stones";
    }
    return "";
}

}  // namespace seki::validate
