#pragma once
#include <filesystem>
#include <string>
#include <system_error>

// The progress file as a file: what lies at its path, and moving it aside.
namespace seki::store_file {

enum class Kind {
    Absent,      // nothing there yet (or it cannot be looked at: SQLite will say why)
    Database,    // a regular file that is empty or starts with SQLite's header
    NoDatabase,  // a regular file with other content
    NotAFile,    // a folder, a pipe, a device
};

// Looks at the path without blocking and without reading more than the header.
Kind Inspect(const std::filesystem::path& file);

// Whether SQLite can name the file and its journals: its unix layer refuses
// longer paths than its own buffer holds (about 500 bytes).
bool FitsSqlite(const std::filesystem::path& file);

// "YYYYMMDDTHHMMSSZ" for now.
std::string UtcStamp();

// Renames the file and its -wal and -shm to the first free
// "<file>.corrupt-<UTC time>[-n]", so that nothing is overwritten.
std::error_code MoveAside(const std::filesystem::path& file, std::filesystem::path& target);

// A read-only URI of the file that takes no locks and ignores any log: for
// reading what progress a folder we cannot write to still holds. Every byte
// outside a safe set is escaped, so no part of the path reads as a parameter.
std::string ImmutableUri(const std::filesystem::path& absolute_file);

}  // namespace seki::store_file
