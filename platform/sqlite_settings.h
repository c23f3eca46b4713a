#pragma once
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/sqlite_rows.h"

// The settings table of a progress file: key TEXT PRIMARY KEY, value TEXT NOT NULL.
namespace seki::sqlite {

inline constexpr const char* kCreateSettings =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// The prefs key the board-coordinates switch was kept under before the
// settings had a table of their own.
inline constexpr const char* kOldCoordinatesKey = "Coordinates";

using Settings = std::map<std::string, std::string>;

// One setting's upsert; SQLITE_OK once written.
int WriteSetting(sqlite3* db, const std::string& key, const std::string& value);

// In the open transaction: a Coordinates row of prefs becomes the
// coordinates setting and leaves prefs.
int MoveCoordinates(sqlite3* db);

// The same move for rows read into memory (a file that takes no write).
void MoveCoordinates(Values& prefs, Settings& settings);

// Every row of the table; rows before a fault stay in `settings`. Past the
// key's index, when `past_index` (a damaged file).
int ReadSettings(sqlite3* db, Settings& settings, bool past_index = false);

}  // namespace seki::sqlite

namespace seki {

// The settings table as the app sees it: every row is read when the store
// opens, a write is one upsert on the store's connection. Without one (a
// file that takes no write) a write changes the value for the session and
// costs one error line.
class SqliteSettings : public SettingsStore {
public:
    explicit SqliteSettings(Log& log) : log_(log) {}

    // What the file holds, and the connection later writes go to, which
    // must outlive this (none: writes stay in memory).
    void Use(sqlite::Settings values, sqlite3* db) {
        values_ = std::move(values);
        db_ = db;
    }

    std::optional<std::string> Read(const std::string& key) const override;
    // A value the store has written itself, in a change of its own.
    void Remember(const std::string& key, const std::string& value) { values_.insert_or_assign(key, value); }
    void Write(const std::string& key, const std::string& value) override;

private:
    Log& log_;
    sqlite::Settings values_;
    sqlite3* db_ = nullptr;
};

}  // namespace seki
