#pragma once
#include <functional>
#include <optional>
#include <string>

#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// What a reading chapter's goal asks of GNU Go about a problem's marked strings.
namespace seki::validate {

// One reading of the goal. Where a tactical and a life-and-death reading both answer the
// question (a string to capture or to save), disagreement names the two that differ.
struct Verdict {
    bool holds = false;
    std::string disagreement;  // "defend 1, owl_defend 0"; empty when they agree or only one applies
};

// compare: also ask the second reading and fill disagreement (it costs an owl search).
using ReadingQuery = std::function<std::optional<Verdict>(Referee&, bool compare)>;

struct Reading {
    std::string goal;  // "save the marked black string (attack fails)"
    std::string kept;  // the goal with Black to play: "save the marked black string (defend fails)"
    // After Black's move, White to play: the goal is reached.
    ReadingQuery reached;
    // Black to play again, after White's reply: Black can still reach or keep the goal.
    ReadingQuery still_holds;
    // In the setup, White to play: the goal would be lost without Black's move (empty: not asked).
    ReadingQuery in_danger = {};
};

// Empty for goals that the rules decide; reports marks that do not fit the goal.
std::optional<Reading> ReadingFor(const Subject& subject, Findings& findings);

// Plays colour's move (a pass when there is none), asks, takes the move back; empty when the
// engine failed or refused the move (the referee's Error says which).
std::optional<Verdict> VerdictAfter(Referee& referee, go::Colour colour, std::optional<go::Point> move,
                                    const ReadingQuery& query, bool compare);

}  // namespace seki::validate
