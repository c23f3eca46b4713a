#pragma once
#include <string>

#include "go/problem_file.h"
#include "platform/small_file.h"

namespace seki::boards {

// The bytes of a problem file from disk: a regular file of at most 1 MiB,
// read without blocking; anything else gives no text and why.
SmallFile ReadProblemText(const std::string& path);

// A problem file from disk, read as a small regular file: a problem file is a
// few hundred bytes, and a pipe or a device at its path must neither hold the
// reader nor fill its memory.
go::ProblemFileResult ReadProblemFile(const std::string& path);

}  // namespace seki::boards
