#pragma once
#include <string>

#include "library/problem.h"

namespace seki::library {

// "sgf:" and 16 hex digits: a hash of the size, who plays, the setup (in any
// order) and the tree's moves and ends, so that the same problem in two files,
// or added again, is one problem. Names and comments do not count.
std::string ProblemId(const LibraryProblem& problem);

}  // namespace seki::library
