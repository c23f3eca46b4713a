/*
 * Copies problem files into the library and reports the problems each copy holds. ImportProblems
 * walks every path first, then reads file by file, and makes a collection folder only once a file
 * has yielded a problem. A copy is written and synced before its problems enter the report, so the
 * report names no file that failed to copy. Failures become skip lines and the import goes on.
 */
#include "library/import.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "library/folder_walk.h"
#include "library/limits.h"
#include "library/problem_reading.h"
#include "platform/small_file.h"

namespace seki::library {
namespace {

constexpr std::string_view kFolderPrefix = "collection-";

std::string CollectionName(const std::filesystem::path& path) {
    std::filesystem::path named = path;
    if (!named.has_filename()) named = named.parent_path();  // "folder/"
    // A folder keeps its full name and a file loses its extension: folder "set.v2" and file
    // "set.v2.sgf" are both named "set.v2". For "/" no name is left, and the path itself is used.
    const std::string name = std::filesystem::is_directory(named) ? named.filename().string() : named.stem().string();
    return name.empty() ? named.string() : name;
}

// A fresh folder below the library folder; "" when none can be made.
std::string MakeFolder(const std::filesystem::path& library_dir, Reason& why) {
    std::error_code error;
    std::filesystem::create_directories(library_dir, error);
    for (int n = 1; n < 1'000'000; ++n) {
        std::string name = std::string(kFolderPrefix) + std::to_string(n);
        // Returns false without an error when the folder exists already, and the loop tries the
        // next number. Making the folder is itself the test, so two imports cannot both take the
        // same one.
        if (std::filesystem::create_directory(library_dir / name, error)) return name;
        if (error) break;
    }
    why = {SEKI_TEXT("Behaviours", "cannot make a folder in %1: %2"), {library_dir.string(), error.message()}};
    return {};
}

bool Sync(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when fsync failed.
    return ::close(fd) == 0 && synced;
}

// Written whole and on the disk before its rows are: a crash leaves no half file under its name.
bool WriteCopy(const std::filesystem::path& to, const std::string& bytes) {
    const std::filesystem::path part = to.string() + ".part";
    // "x" refuses to open a file that exists, so a leftover part file is not overwritten.
    std::FILE* out = std::fopen(part.c_str(), "wbx");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first, as it hands the buffered bytes to the system; a sync before it could
    // miss them.
    if (std::fclose(out) != 0 || !written || !Sync(part, O_RDONLY)) return false;
    std::error_code error;
    // The final name appears only now, when the bytes are on the disk.
    std::filesystem::rename(part, to, error);
    return !error;
}

}  // namespace

// Accepts just the form MakeFolder gives: "collection-12" passes, "collection-" and
// "collection-1a" do not.
bool IsCollectionFolder(const std::string& folder) {
    if (!folder.starts_with(kFolderPrefix) || folder.size() == kFolderPrefix.size()) return false;
    for (char c : std::string_view(folder).substr(kFolderPrefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

ImportReport ImportProblems(const std::vector<std::filesystem::path>& paths, const std::filesystem::path& library_dir,
                            const ImportProgress& progress) {
    ImportReport report;
    std::vector<FolderWalk> walks;
    int total = 0;
    for (const auto& path : paths) {
        // Each path is walked alone because it becomes a collection of its own, and all are walked
        // before reading so that progress gets the full total from its first call.
        walks.push_back(FindProblemFiles({path}));
        total += static_cast<int>(walks.back().files.size());
        for (auto& line : walks.back().skipped) report.skipped.push_back(std::move(line));
    }
    bool going = true;
    for (std::size_t i = 0; i < paths.size() && going; ++i) {
        ImportedCollection collection{CollectionName(paths[i]), {}, {}};
        int copies = 0;
        for (const auto& found : walks[i].files) {
            if (!going) break;
            ++report.files;
            const SmallFile file = ReadSmallFile(found.path, kMaxFileBytes);
            FileOutcome outcome;
            if (file.text)
                outcome = ReadProblemText(*file.text, found.path.filename().string());
            else
                outcome.skipped = Unread(file);
            if (!outcome.skipped.empty()) report.skipped.push_back({found.shown, 0, outcome.skipped});
            // A file added alone is named as it names itself.
            if (walks[i].files.size() == 1 && found.path == paths[i] && !outcome.title.empty())
                collection.name = outcome.title;
            // Held back until the copy is written; if that fails they are dropped with one skip
            // line for the file.
            std::vector<ImportedProblem> problems;
            for (const auto& read : outcome.problems) {
                if (read.problem)
                    problems.push_back({read.problem->id, {}, read.problem->name});
                else
                    report.skipped.push_back({found.shown, read.number, read.skipped});
            }
            if (!problems.empty()) {
                Reason why;
                if (collection.folder.empty()) collection.folder = MakeFolder(library_dir, why);
                // The number goes up even when the copy fails, so a name is not tried twice in a
                // folder.
                const std::string copy = std::to_string(++copies) + ".sgf";
                // Dereferencing file.text is sound here: problems were found, so the text was
                // read.
                if (collection.folder.empty() || !WriteCopy(library_dir / collection.folder / copy, *file.text)) {
                    // why is already set when MakeFolder failed, and that more exact reason is
                    // kept.
                    if (why.empty()) why = {SEKI_TEXT("Behaviours", "cannot copy it into the library"), {}};
                    report.skipped.push_back({found.shown, 0, why});
                } else {
                    for (auto& problem : problems) {
                        problem.file = copy;
                        collection.problems.push_back(std::move(problem));
                    }
                }
            }
            // Asked after each file. On false the rest is left out, but what was copied so far is
            // still finished and reported below.
            if (progress) going = progress(report.files, total);
        }
        if (collection.folder.empty()) continue;
        std::error_code error;
        if (collection.problems.empty()) {
            // The folder was made but no copy succeeded: it goes, along with any part files in it.
            std::filesystem::remove_all(library_dir / collection.folder, error);
            continue;
        }
        // Syncing a file does not secure its name; the renames are entries of the folder, which
        // needs a sync of its own.
        Sync(library_dir / collection.folder, O_RDONLY | O_DIRECTORY);
        report.collections.push_back(std::move(collection));
    }
    return report;
}

}  // namespace seki::library
