/*
 * Sorts what lies at a database path, moves a database aside with its log files, and puts a
 * salvaged one in its place. PutInPlace is the longest path: it looks at the file and its
 * companions, hands them to MoveAside if one exists, then renames the salvaged store to the freed
 * name and syncs the folder. Stores move by rename, so none is copied. No state is kept between
 * calls, and a failed rename comes back as an error code.
 */
#include "platform/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ctime>

namespace seki::store_file {
namespace fs = std::filesystem;
namespace {

constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: the first 16 bytes
// At 8 characters this is longer than "-wal" and "-shm", so a path that leaves room for it leaves
// room for those too.
constexpr const char* kLongestCompanion = "-journal";

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

}  // namespace

Kind Inspect(const fs::path& file) {
    // Non-blocking, so that a pipe at the path cannot hold the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Kind::Absent;
    struct stat status {};
    Kind kind = Kind::NotAFile;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        char header[sizeof kHeader] = {};
        // A regular file of 1 to 15 bytes gives a short read, and a failed read gives -1; both end
        // as NoDatabase.
        const ssize_t got = status.st_size == 0 ? 0 : ::pread(fd, header, sizeof header, 0);
        const bool ours = got == 0 || (got == sizeof header && std::memcmp(header, kHeader, sizeof header) == 0);
        kind = ours ? Kind::Database : Kind::NoDatabase;
    }
    ::close(fd);
    return kind;
}

bool FitsSqlite(const fs::path& file) {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // With a limit of 512, a path of 504 bytes passes and one of 505 does not. With no default VFS
    // there is no limit to compare, so the answer is yes.
    return !vfs || file.string().size() + std::strlen(kLongestCompanion) <= static_cast<std::size_t>(vfs->mxPathname);
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

std::error_code MoveAside(const fs::path& file, fs::path& target) {
    const std::string stamp = ".corrupt-" + UtcStamp();
    std::error_code error;
    target = WithSuffix(file, stamp);
    // The link itself is looked at, not its target, so a dangling link counts as taken. A second
    // move within one second gets "-2".
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n)
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    for (const char* companion : {"", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        // SQLite finds a log by the database's name, so each companion takes the new name plus its
        // own suffix and still belongs to the moved store.
        fs::rename(from, WithSuffix(target, companion), error);
        if (error) return error;
    }
    // `error` may still hold "not found" from an absent companion, so success is a fresh code.
    return {};
}

namespace {

std::string Uri(const fs::path& absolute_file, const char* parameters) {
    std::string uri = "file:";
    for (const unsigned char c : absolute_file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            // A "?" (0x3F) becomes "%3F". The loop takes unsigned bytes, as a negative one would
            // index outside kHex.
            uri += {'%', kHex[c >> 4], kHex[c & 0xf]};
        }
    }
    return uri + parameters;
}

// Makes a rename in the folder last a power cut too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ImmutableUri(const fs::path& absolute_file) { return Uri(absolute_file, "?immutable=1"); }

std::string ReadOnlyUri(const fs::path& absolute_file) { return Uri(absolute_file, "?mode=ro"); }

fs::path BuildingPath(const fs::path& file) { return WithSuffix(file, ".salvaging"); }

fs::path SalvagedPath(const fs::path& file) { return WithSuffix(file, ".salvaged"); }

std::error_code PutInPlace(const fs::path& salvaged, const fs::path& file, fs::path& moved) {
    moved.clear();
    std::error_code error;
    bool there = false;
    // A log without its database counts as well: left in place, it would lie under the salvaged
    // store's name.
    for (const char* companion : {"", "-wal", "-shm"})
        there = there || fs::exists(fs::symlink_status(WithSuffix(file, companion), error));
    if (there && (error = MoveAside(file, moved))) return error;
    fs::rename(salvaged, file, error);
    // The names moved aside lie in the same folder, so this one sync covers their renames too.
    if (!error) SyncFolder(file.parent_path());
    return error;
}

}  // namespace seki::store_file
