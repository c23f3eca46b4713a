#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// `seki --check-problems PATH...`: one line per problem found and a total.
namespace seki::library {

// Whether the problem with this id is solved in a data folder; none: no folder asked.
using SolvedLookup = std::function<std::optional<bool>(const std::string& id)>;

// Returns how many problems read.
int WriteCheckListing(const std::vector<std::filesystem::path>& paths, const SolvedLookup& solved, std::ostream& out);

}  // namespace seki::library
