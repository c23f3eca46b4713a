#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library/skip_reason.h"

// Adding problems: the files below each added path are read, and each file
// that holds a problem is copied into a folder of its own below the library
// folder (<data>/library/), so that the originals may move or go. Runs on
// any thread; touches nothing but the files and the library folder.
namespace seki::library {

struct ImportedProblem {
    std::string id;
    std::string file;  // the copy, below the collection's folder
    std::string name;
};

// One added path: a folder, or a file.
struct ImportedCollection {
    std::string name;    // the folder's or the file's name
    std::string folder;  // below the library folder
    std::vector<ImportedProblem> problems;
};

struct ImportReport {
    std::vector<ImportedCollection> collections;  // only those with a problem
    std::vector<SkipLine> skipped;                // one line per file or problem left out
    int files = 0;                                // the files read
};

// After each file read: how many of how many; false stops the add there
// (what was copied so far still comes in).
using ImportProgress = std::function<bool(int done, int total)>;

ImportReport ImportProblems(const std::vector<std::filesystem::path>& paths, const std::filesystem::path& library_dir,
                            const ImportProgress& progress);

// Whether `folder` is a name ImportProblems gives, so that removing one can never reach elsewhere.
bool IsCollectionFolder(const std::string& folder);

}  // namespace seki::library
