#pragma once
#include <string>

#include "go/problem_file.h"

namespace seki::boards {

// A problem file from disk, read as a small regular file: a problem file is a
// few hundred bytes, and a pipe or a device at its path must neither hold the
// reader nor fill its memory.
go::ProblemFileResult ReadProblemFile(const std::string& path);

}  // namespace seki::boards
