#pragma once

#include "app/command_line.h"

namespace seki::qt {

// `seki --check-problems PATH...`: the listing on standard output; status 0
// when at least one problem reads, else 1.
int CheckProblems(const CommandLine& options);

}  // namespace seki::qt
