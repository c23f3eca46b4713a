#pragma once
#include <string>
#include <vector>

#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// Checks that read beyond Black's first move, and the check across the whole folder.
namespace seki::validate {

// one-reply-deeper: after the answer, every White reply in the shown area and a pass leave
// Black, to play again, still reaching the goal. readings-agree: where a tactical and a
// life-and-death reading answer the same question, they give the same answer.
void CheckOneReplyDeeper(const Subject& subject, Referee& referee, Findings& findings);

// race-winner-reads: the touched side of a race wins by reading with Black to play.
void CheckRaceWinnerReads(const Subject& subject, Referee& referee, Findings& findings);

// only-capture-saves: where the question says the marked black stones are saved by
// capturing, the answer saves them and no move that captures nothing saves them too.
void CheckOnlyCaptureSaves(const Subject& subject, Referee& referee, Findings& findings);

// no-shape-twice: no two problems hold the same stones within three lines of their answer
// points (or their marked stones), under the board's eight symmetries and a colour swap.
std::vector<Violation> CheckNoShapeTwice(const std::vector<std::string>& paths);
// The shape no-shape-twice compares: the same text for every turn, mirror and colour swap of it.
std::string ShapeKey(const go::ProblemFile& file);

}  // namespace seki::validate
