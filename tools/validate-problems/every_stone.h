#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "go/board.h"
#include "go/problem_file.h"

// every-stone-matters: a setup stone matters when taking it away changes the answer, a
// refutation, a line or the pupil's choice; one that changes none of them goes. The course's
// check and the practice generator both judge stones here.
namespace seki::validate {

// What a position gives the pupil, as far as a stone can change it.
struct Outcome {
    bool passes = false;  // every check of the problem passes
    int plausible = 0;    // the points the pupil weighs
    std::string lines;    // the answer's line and the refutations, as the file writes them
    bool operator==(const Outcome&) const = default;
};

// The outcome of the position without the stone; empty when GNU Go failed.
using OutcomeWithout = std::function<std::optional<Outcome>(go::Point stone)>;

// Of stones, in order, those whose taking away leaves a passing problem's outcome as it is,
// at most `most` of them; empty when GNU Go failed.
std::optional<std::vector<go::Point>> NeedlessStones(const std::vector<go::Point>& stones, const Outcome& with,
                                                     const OutcomeWithout& without, std::size_t most);

// The setup stones worth that proof: none of them marked, on or next to (diagonals too) a point
// of the answers, the answer's line or White's moves in the wrong lines, or in a string such a
// point touches. Stones near the play change it too often to be worth a reading each; Black's
// wrong tries are left out, as they stand at every point round the fight.
std::vector<go::Point> StonesAwayFromPlay(const go::ProblemFile& file, const go::Board& setup);

// Every setup stone, Black's then White's.
std::vector<go::Point> SetupStones(const go::ProblemFile& file);

}  // namespace seki::validate
