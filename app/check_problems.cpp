#include "app/check_problems.h"

#include <iostream>

#include "library/check_listing.h"

namespace seki::qt {

int CheckProblems(const CommandLine& options) {
    std::vector<std::filesystem::path> paths;
    for (const auto& path : options.paths) paths.emplace_back(path.toStdString());
    return library::WriteCheckListing(paths, {}, std::cout) > 0 ? 0 : 1;
}

}  // namespace seki::qt
