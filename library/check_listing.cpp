/*
 * Prints what can be read from the problem files below some paths, one line for each problem or
 * skip, then a total. FindProblemFiles picks the files, ReadProblemFile reads each in turn, and
 * the lines go straight to the stream in that order.
 */
#include "library/check_listing.h"

#include "library/folder_walk.h"
#include "library/problem_reading.h"

namespace seki::library {
namespace {

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A command-line tool's lines are English, as the log is.
std::string Skipped(const std::string& file, int number, const Reason& why) {
    // A number of 0 stands for the whole file, as in the call for outcome.skipped.
    return SkipLine{file, number, AsGiven("skipped: " + why.English())}.English();
}

}  // namespace

int WriteCheckListing(const std::vector<std::filesystem::path>& paths, const SolvedLookup& solved, std::ostream& out) {
    const FolderWalk walk = FindProblemFiles(paths);
    int read = 0;
    // Paths the walk itself refused count as skipped, beside files and single problems.
    int skipped = static_cast<int>(walk.skipped.size());
    for (const auto& line : walk.skipped) out << line.English() << "\n";
    for (const auto& file : walk.files) {
        const FileOutcome outcome = ReadProblemFile(file.path);
        if (!outcome.skipped.empty()) {
            out << Skipped(file.shown, 0, outcome.skipped) << "\n";
            ++skipped;
        }
        // Runs even after a skip line for the file, so problems that did read are still listed.
        for (const auto& found : outcome.problems) {
            if (!found.problem) {
                out << Skipped(file.shown, found.number, found.skipped) << "\n";
                ++skipped;
                continue;
            }
            const LibraryProblem& p = *found.problem;
            ++read;
            out << SkipLine{file.shown, found.number, AsGiven(p.id)}.English() << ": " << p.size << "x" << p.size
                << ", " << (p.to_play == go::Colour::Black ? "Black" : "White") << " plays, "
                << Plural(p.right_ends, "right line", "right lines") << ", "
                << Plural(p.wrong_ends, "wrong line", "wrong lines");
            // Tests whether there is an answer, not what it is: false still prints "unsolved",
            // while an empty function or no answer prints nothing.
            if (const auto state = solved ? solved(p.id) : std::nullopt)
                out << ", " << (*state ? "solved" : "unsolved");
            out << "\n";
        }
    }
    out << Plural(read, "problem", "problems") << " read, " << skipped << " skipped, from "
        << Plural(static_cast<int>(walk.files.size()), "file", "files") << "\n";
    return read;
}

}  // namespace seki::library
