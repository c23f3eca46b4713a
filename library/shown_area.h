#pragma once
#include <optional>

#include "boards/problem_board.h"
#include "library/problem.h"

namespace seki::library {

// The part of the board a problem shows: `view` (the file's VW) when given,
// else every stone and every move of the tree with a margin of two points,
// reaching the edge where it comes within two points of it.
boards::BoardArea ShownArea(const LibraryProblem& problem, const std::optional<boards::BoardArea>& view);

}  // namespace seki::library
