#pragma once
#include <sqlite3.h>

#include <string>

#include "platform/sqlite_rows.h"

// The prefs table of a progress file: key TEXT PRIMARY KEY, value INTEGER NOT NULL.
namespace seki::sqlite {

inline constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

struct TableOutcome {
    int code = SQLITE_OK;  // a fault of the file or its disk
    int system_errno = 0;  // what the system said of that fault
    // A prefs table of another shape from which no value reads: the file is
    // of no use to the store and should be moved aside.
    bool unreadable = false;
    // A table of another shape whose values were carried into a new one.
    bool migrated = false;
    std::string note;  // what was done or found, or the fault, for the log
};

// Makes sure the file has a prefs table of the right shape, leaving every
// other table alone. A table of another shape is renamed to a name no table
// has, and the values that read as 32-bit integers move to a new prefs table.
// Runs inside the caller's immediate transaction, which a fault must undo.
TableOutcome EnsurePrefsTable(sqlite3* db, const std::string& stamp);

// Upserts every value; the first fault's code, or SQLITE_OK.
int InsertPrefs(sqlite3* db, const Values& values);

// Whether the file has a prefs table of the right shape (checked without writing).
int HasOurPrefsTable(sqlite3* db, bool& ours);

}  // namespace seki::sqlite
