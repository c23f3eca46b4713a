#pragma once
#include <string>

#include "go/sgf.h"
#include "library/problem.h"
#include "library/skip_reason.h"

namespace seki::library {

// Reads the moves below the SGF node `root` into problem.nodes (setup, size and
// to_play already set): nodes without a move fold into the move before them,
// each end is judged right or wrong, every move is checked against the rules.
// Returns why the tree makes no problem, or nothing.
Reason ReadProblemTree(const go::SgfCollection& sgf, int root, LibraryProblem& problem);

}  // namespace seki::library
