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

// A read-only URI of the file that still reads its log (a damaged file's rows).
std::string ReadOnlyUri(const std::filesystem::path& absolute_file);

// Beside the file: where a salvaged store is built, and where it waits,
// complete, to be put in the damaged file's place. A start that finds a
// waiting one finishes the move a killed start began.
std::filesystem::path BuildingPath(const std::filesystem::path& file);
std::filesystem::path SalvagedPath(const std::filesystem::path& file);

// Moves the file (and its -wal and -shm) aside as MoveAside does and renames
// `salvaged` into its place, so that at every moment one of the two is
// found: the damaged file, the salvaged one waiting, or the salvaged one in place.
std::error_code PutInPlace(const std::filesystem::path& salvaged, const std::filesystem::path& file,
                           std::filesystem::path& moved);

}  // namespace seki::store_file
