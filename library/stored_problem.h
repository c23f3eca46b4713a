#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "library/problem.h"

namespace seki::library {

struct StoredProblem {
    std::optional<LibraryProblem> problem;
    std::string problem_text;  // why there is none
};

// The problem with this id from its copy below the library folder.
StoredProblem ReadStoredProblem(const std::filesystem::path& library_dir, const std::string& folder,
                                const std::string& file, const std::string& id);

}  // namespace seki::library
