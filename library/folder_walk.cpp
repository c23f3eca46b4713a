/*
 * Collects problem files below the given paths without recursion. Visit sorts each path into a
 * file, a folder to list later or a skip line, and List feeds a folder's entries back to Visit.
 * Between them stands folders_, a stack whose last element is listed next. Because Walk visits the
 * given paths before it lists a folder, files named directly come first in the result.
 */
#include "library/folder_walk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>
#include <utility>

namespace seki::library {
namespace {

bool IsSgfName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // Only ASCII letters are lowered, whatever the locale, so ".SGF" and ".Sgf" match too.
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".sgf";
}

std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return SEKI_TEXT("Behaviours", "a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return SEKI_TEXT("Behaviours", "a device, not a file");
    if (S_ISSOCK(mode)) return SEKI_TEXT("Behaviours", "a socket, not a file");
    return SEKI_TEXT("Behaviours", "not a regular file");
}

class Walker {
public:
    FolderWalk Walk(const std::vector<std::filesystem::path>& paths) {
        for (const auto& path : paths) Visit(path, path.string(), true);
        // The stack is taken from its end, so it is reversed to list the folder named first before
        // the others.
        std::reverse(folders_.begin(), folders_.end());
        while (!folders_.empty()) {
            // Moved out before the pop, since List pushes onto the same vector and would
            // invalidate a reference into it.
            auto [folder, shown] = std::move(folders_.back());
            folders_.pop_back();
            List(folder, shown);
        }
        // Leaves the walker empty, so a Walker serves for one Walk.
        return std::move(walk_);
    }

private:
    void Skip(const std::string& shown, Reason why) { walk_.skipped.push_back({shown, 0, std::move(why)}); }

    // named: the learner named the path itself, so its name need not end in .sgf.
    void Visit(const std::filesystem::path& path, const std::string& shown, bool named) {
        // stat follows links, so a link to a file or folder is treated as what it points to.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            // Saved at once, because the lstat below may overwrite errno.
            const int error = errno;
            struct stat link {};
            if (error == ELOOP || (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)))
                Skip(shown, {error == ELOOP ? SEKI_TEXT("Behaviours", "a cycle of symbolic links")
                                            : SEKI_TEXT("Behaviours", "a symbolic link to nothing"),
                             {}});
            else
                Skip(shown, AsGiven(std::strerror(error)));
            return;
        }
        if (S_ISDIR(status.st_mode)) {
            // Device and inode identify a folder whatever path leads to it. Each is queued at most
            // once, which is what ends the walk when links form a cycle.
            if (!seen_.insert({status.st_dev, status.st_ino}).second) {
                Skip(shown, {SEKI_TEXT("Behaviours", "a folder seen before (a cycle of symbolic links)"), {}});
                return;
            }
            // Only queued here: listing it at once would nest calls as deep as the folders go.
            folders_.emplace_back(path, shown);
        } else if (!S_ISREG(status.st_mode)) {
            Skip(shown, {KindOf(status.st_mode), {}});
        } else if (named || IsSgfName(path)) {  // a folder's other files are none of ours
            walk_.files.push_back({path, shown});
        }
    }

    void List(const std::filesystem::path& folder, const std::string& shown) {
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        if (error) {
            Skip(shown, AsGiven(error.message()));
            return;
        }
        std::vector<std::filesystem::path> names;
        // Gathered before any visit so that they can be sorted; a directory's own order is
        // unspecified.
        for (const auto& entry : entries) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        // Later folders are listed first: push them in reverse to walk in name order.
        const std::size_t folders_before = folders_.size();
        for (const auto& name : names) Visit(folder / name, (std::filesystem::path(shown) / name).string(), false);
        // Only this folder's additions are turned round. Subfolders a and b are pushed as a, b and
        // become b, a, so a is taken next, ahead of folders queued earlier.
        std::reverse(folders_.begin() + static_cast<std::ptrdiff_t>(folders_before), folders_.end());
    }

    FolderWalk walk_;
    std::vector<std::pair<std::filesystem::path, std::string>> folders_;
    std::set<std::pair<dev_t, ino_t>> seen_;
};

}  // namespace

FolderWalk FindProblemFiles(const std::vector<std::filesystem::path>& paths) { return Walker().Walk(paths); }

}  // namespace seki::library
