/*
 * Finds one problem again by reading its whole copied file and taking the first problem whose id
 * matches; each failure returns no problem and a text that names the folder and file.
 */
#include "library/stored_problem.h"

#include "library/import.h"
#include "library/problem_reading.h"

namespace seki::library {

StoredProblem ReadStoredProblem(const std::filesystem::path& library_dir, const std::string& folder,
                                const std::string& file, const std::string& id) {
    // Both names come from the store; only names the import gives are read.
    if (!IsCollectionFolder(folder) || file.find('/') != std::string::npos || file.starts_with("."))
        return {std::nullopt, "not a file of the library: " + folder + "/" + file};
    FileOutcome outcome = ReadProblemFile(library_dir / folder / file);
    if (!outcome.skipped.empty()) return {std::nullopt, folder + "/" + file + ": " + outcome.skipped.English()};
    // Entries without a problem are passed over, so they don't hide a later match.
    for (auto& read : outcome.problems)
        if (read.problem && read.problem->id == id) return {std::move(read.problem), {}};
    return {std::nullopt, folder + "/" + file + ": no problem " + id + " in it"};
}

}  // namespace seki::library
