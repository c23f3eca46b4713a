#pragma once
#include <string>
#include <vector>

#include "tools/referee/referee.h"
#include "tools/validate-problems/findings.h"

// Checks problem files against their catalogue rows and the checks of layouts/problems/README.md.
namespace seki::validate {

// The problem's setup stones on a board, as written.
go::Board SetupBoard(const go::ProblemFile& file);

// Every check for one file, named <NAME>.sgf after its catalogue row.
std::vector<Violation> CheckFile(const std::string& path, Referee& referee);
// The checks of one problem after its file was read: the same for a file and for a position
// changed in memory.
void CheckProblem(const Subject& subject, Referee& referee, Findings& findings);

// A problem folder measured against the catalogue (row-has-file, has-catalogue-row).
struct FolderListing {
    std::vector<std::string> files;  // paths of the rows' files that exist, in catalogue order
    std::vector<Violation> missing;  // rows without a file
    std::vector<Violation> extra;    // .sgf files without a row
};
FolderListing ListFolder(const std::string& folder);

}  // namespace seki::validate
