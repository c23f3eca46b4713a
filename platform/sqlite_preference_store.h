#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/progress_import.h"
#include "platform/settings_store.h"
#include "platform/sqlite_history.h"
#include "platform/sqlite_library.h"
#include "platform/sqlite_schema.h"
#include "platform/sqlite_settings.h"
#include "platform/store_opening.h"

namespace seki {

// The preference store on one SQLite file, progress.sqlite in the data folder.
//
// The open is one immediate transaction: it checks the file, creates what is
// missing (prefs and every table of the schema list), mends a prefs table of
// another shape and moves the old Coordinates key to the settings, so that
// two processes opening one folder at once find it whole.
//
// Every row is loaded when the store opens, so a read is a hash-map lookup
// that never touches the disk. A write is one upsert in WAL mode with
// synchronous=NORMAL: once Write returns the value is in the write-ahead log
// and survives the process being killed. WriteAll is one transaction. While
// another program holds the file's write lock, a write waits for it up to the
// busy timeout.
//
// Faults never throw and never stop the session; Opening() tells what the
// user should know. A file that is no database or is damaged is moved aside
// (renamed progress.sqlite.corrupt-<UTC time>, with its -wal and -shm) and
// every row that still reads goes into a fresh store. A prefs table of
// another shape is replaced by one of the right shape holding the values it
// had, or, when none of them reads, the file is moved aside too. A folder or
// file that takes no write (found out at the start with a write that is
// rolled back) costs one error line and the progress it holds still reads;
// each write the disk refuses costs one error line, and the value still
// changes in memory. Stored values that are no 32-bit integer are skipped.
//
// Not thread-safe: only the UI thread may use a store, one call at a time.
class SqlitePreferenceStore : public PreferenceStore, public ProgressImporter {
public:
    static constexpr const char* kFileName = "progress.sqlite";
    static constexpr std::chrono::milliseconds kBusyTimeout{3000};

    // Creates the folder when it is missing.
    SqlitePreferenceStore(const std::filesystem::path& folder, Log& log,
                          std::chrono::milliseconds busy_timeout = kBusyTimeout);
    // Reads what the folder's file holds and writes nothing, not even a new
    // file: for a run beside the app that owns the folder. Writes stay in memory.
    struct ReadOnly {};
    SqlitePreferenceStore(const std::filesystem::path& folder, Log& log, ReadOnly);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t Read(const std::string& key) const override;
    void Write(const std::string& key, std::int32_t value) override;
    void WriteAll(const std::vector<PreferenceEntry>& entries) override;
    StoreOpening Opening() const override { return opening_; }
    // The settings table of the same file.
    SettingsStore& Settings() { return settings_; }
    // The history tables of the same file.
    HistoryStore& History() { return history_; }
    // Every table an import changes, in one transaction.
    bool Import(const ProgressChanges& changes) override;
    // The learner's own problems, in the same file.
    LibraryStore& Library() { return library_; }

private:
    // Every member in its state before a file is opened.
    SqlitePreferenceStore(Log& log, std::chrono::milliseconds busy_timeout);
    struct Connection;
    using Values = std::unordered_map<std::string, std::int32_t>;
    // Why a file could not be used; only a damaged one is moved aside.
    struct OpenFault {
        bool damaged;
        StoreOpening::Unsaved unsaved;
        std::string message;
        std::optional<sqlite::Stored> readable;  // what the file still gave, when it was read
    };

    std::optional<OpenFault> Open(const std::filesystem::path& file);
    std::optional<OpenFault> ReadWhileHeld(Connection& connection, sqlite::Stored& stored);
    void ReplaceDamaged(const std::filesystem::path& file, const OpenFault& fault);
    void FinishSalvage(const std::filesystem::path& file);
    // Takes what the file holds; writes go to the connection, if there is one.
    void Keep(sqlite::Stored stored, std::unique_ptr<Connection> connection);
    void SessionOnly(StoreOpening::Unsaved why, const std::string& line);

    Log& log_;
    std::chrono::milliseconds busy_timeout_;
    StoreOpening opening_;
    Values values_;
    std::unique_ptr<Connection> connection_;
    SqliteSettings settings_;  // writes on connection_
    SqliteHistory history_;    // writes on connection_
    SqliteLibrary library_;    // reads and writes on connection_
};

}  // namespace seki
