/*
 * Takes a problem file from its path to a list of violations, and compares a folder with the
 * catalogue. CheckFile finds the row, reads the file and builds the Subject, which CheckProblem
 * then puts through the checks in order, each adding to the same Findings. The early steps are
 * gates: without a row, a readable file or a sound setup, the later checks do not run. ListFolder
 * works apart from these and looks only at file names.
 */
#include "tools/validate-problems/validator.h"

#include <algorithm>
#include <filesystem>

#include "boards/problem_file_reading.h"
#include "tools/validate-problems/line_checks.h"
#include "tools/validate-problems/line_truth.h"
#include "tools/validate-problems/practice.h"
#include "tools/validate-problems/referee_checks.h"
#include "tools/validate-problems/reply_checks.h"

namespace seki::validate {
namespace fs = std::filesystem;

go::Board SetupBoard(const go::ProblemFile& file) {
    go::Board board(file.size);
    for (go::Point p : file.black) board.Set(p, go::Colour::Black);
    for (go::Point p : file.white) board.Set(p, go::Colour::White);
    return board;
}

std::vector<Violation> CheckFile(const std::string& path, Referee& referee) {
    const std::string name = fs::path(path).stem().string();
    Findings findings(name);
    const RowSource source = RowSourceOf(path);
    const PracticeTheme* theme = source.theme;
    if (!source.Found()) {
        findings.Add("has-catalogue-row", "the file " + fs::path(path).filename().string() + " has no catalogue row");
        return findings.Take();
    }
    // A file that cannot be read ends the check with the reader's own description as its one
    // finding. The two tests after it add a finding and go on, so a wrong name does not hide
    // faults in the position.
    const go::ProblemFileResult read = boards::ReadProblemFile(path);
    if (!read.problem) {
        findings.Add("file-readable", read.error->Describe());
        return findings.Take();
    }
    const go::ProblemFile& file = *read.problem;
    if (file.name != name)
        findings.Add("name-matches-file", "GN[" + file.name + "] names another problem than the file");
    // A practice problem asks its theme's question, in the course's words the catalogues translate.
    if (theme && theme->AskedBy(file.question).empty())
        findings.Add("practice-question", "the question is not the " + std::string(theme->folder) + " theme's");

    CheckProblem({file, source.RowFor(name, file), SetupBoard(file)}, referee, findings);
    return findings.Take();
}

// Also run by the stone check on copies with one stone removed, where an empty Findings means the
// problem still passes. Anything added here therefore also decides whether a stone is needed.
void CheckProblem(const Subject& subject, Referee& referee, Findings& findings) {
    if (!CheckSetup(subject, findings)) return;
    const bool shown_ok = CheckShownPosition(subject, findings);
    if (shown_ok) {
        CheckPoints(subject, findings);
        CheckCounts(subject, findings);
        CheckCutNotCapture(subject, findings);
        CheckCaptureNotKo(subject, findings);
        if (subject.row.goal == Goal::Territory) CheckNoDeadStones(subject, referee, findings);
        CheckOneAnswer(subject, referee, findings);
        // The two are alternatives: a race whose winner is touched gets its own reading in place
        // of the deeper reply.
        if (subject.row.goal == Goal::TouchRaceWinner)
            CheckRaceWinnerReads(subject, referee, findings);
        else
            CheckOneReplyDeeper(subject, referee, findings);
        CheckOnlyCaptureSaves(subject, referee, findings);
        CheckLines(subject, referee, findings);
        if (subject.row.goal == Goal::WinRace || subject.row.goal == Goal::TouchRaceWinner)
            CheckRaceClosed(subject, findings);
    }
    // Runs even when the shown position failed, but not after a failed setup.
    CheckAgreement(subject, referee, findings);
}

FolderListing ListFolder(const std::string& folder) {
    FolderListing listing;
    for (const auto& chapter : Chapters())
        for (const auto& problem : chapter.problems) {
            const fs::path path = fs::path(folder) / (problem.name + ".sgf");
            if (fs::exists(path))
                listing.files.push_back(path.string());
            else
                listing.missing.push_back({problem.name, "row-has-file", "no file " + path.string()});
        }
    // With the error code, a folder that cannot be opened gives no extra files instead of an
    // exception; its problems are already listed as missing.
    std::error_code error;
    std::vector<std::string> extra;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".sgf") continue;
        const std::string stem = entry.path().stem().string();
        const Problem* row = FindProblem(stem);
        // The row found must bear exactly this name, or the file still counts as extra.
        if (!row || row->name != stem) extra.push_back(stem);
    }
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(extra.begin(), extra.end());
    for (const auto& stem : extra)
        listing.extra.push_back({stem, "has-catalogue-row", "the file " + stem + ".sgf has no catalogue row"});
    return listing;
}

}  // namespace seki::validate
