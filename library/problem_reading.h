#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/problem.h"
#include "library/skip_reason.h"

// Problem files as found in the wild: one problem or a collection of game
// trees in one file, in UTF-8 or a legacy encoding. Each problem either reads
// or is skipped with the reason; one bad problem never stops the others.
namespace seki::library {

struct ReadOutcome {
    int number = 0;  // in the file, from 1
    std::optional<LibraryProblem> problem;
    Reason skipped;  // why there is no problem
};

struct FileOutcome {
    std::vector<ReadOutcome> problems;
    Reason skipped;  // why nothing of the file reads (then `problems` is empty)
    // What the file calls itself: a wrapper's GN or EV, else the first tree's EV; "" when it says nothing.
    std::string title;
};

// name: the file's name without its folder, for problems without GN.
FileOutcome ReadProblemText(std::string_view bytes, std::string_view name);
// The file at path, if it is a regular file within the size limit.
FileOutcome ReadProblemFile(const std::filesystem::path& path);

}  // namespace seki::library
