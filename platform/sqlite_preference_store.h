#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/log.h"
#include "platform/preference_store.h"

namespace seki {

// The preference store on one SQLite file, progress.sqlite in the data folder.
//
// Every row is loaded when the store opens, so a read is a hash-map lookup
// that never touches the disk. A write is one upsert in WAL mode with
// synchronous=NORMAL: once Write returns the value is in the write-ahead log
// and survives the process being killed.
//
// Faults never throw and never stop the session. A damaged file is moved
// aside (renamed progress.sqlite.corrupt-<UTC time>, with its -wal and -shm)
// and the store starts empty. A folder or file that cannot be opened for
// writing costs one error line, and the progress its file holds is still
// read; each write the disk refuses costs one error line, and the value still
// changes in memory. Stored values that are no 32-bit integer are skipped.
//
// Not thread-safe: only the UI thread may use a store, one call at a time.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* kFileName = "progress.sqlite";

    // Creates the folder when it is missing.
    SqlitePreferenceStore(const std::filesystem::path& folder, Log& log);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t Read(const std::string& key) const override;
    void Write(const std::string& key, std::int32_t value) override;

private:
    struct Connection;
    // Why a file could not be opened; only a damaged one is moved aside.
    struct OpenFault {
        bool damaged;
        std::string message;
    };

    std::optional<OpenFault> Open(const std::filesystem::path& file);

    Log& log_;
    std::unordered_map<std::string, std::int32_t> values_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace seki
