#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "library/skip_reason.h"

// The problem files below the paths a learner adds: each file named, and
// every *.sgf file of each folder and its subfolders. Nothing found there can
// hang the walk: symlinks are followed once (a cycle is a line), pipes and
// devices are never opened.
namespace seki::library {

struct FoundFile {
    std::filesystem::path path;
    std::string shown;  // the path as the learner knows it, for lines
};

struct FolderWalk {
    std::vector<FoundFile> files;   // in name order within each folder
    std::vector<SkipLine> skipped;  // each with its path as the learner knows it
};

FolderWalk FindProblemFiles(const std::vector<std::filesystem::path>& paths);

}  // namespace seki::library
