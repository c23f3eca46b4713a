/*
 * Walks one ordered list of table names and CREATE statements for both creation and the
 * completeness check, so the two cannot disagree about which tables exist. ReadStored needs that
 * check to pass before it reads settings and history, while Salvage takes whatever it can get.
 * Both finish by moving the old Coordinates value in memory, which leaves the file unchanged.
 */
#include "platform/sqlite_schema.h"

#include "platform/sqlite_history.h"
#include "platform/sqlite_library.h"
#include "platform/sqlite_rows.h"
#include "platform/sqlite_settings.h"

namespace seki::sqlite {
namespace {

constexpr Table kTables[] = {
    {"settings", kCreateSettings},
    {"attempts", kCreateAttempts},
    {"review", kCreateReview},
    {"library_collections", kCreateLibraryCollections},
    {"library_problems", kCreateLibraryProblems},
    {"library_progress", kCreateLibraryProgress},
};

}  // namespace

std::span<const Table> Tables() { return kTables; }

int CreateTables(sqlite3* db) {
    for (const Table& table : kTables)
        if (const int code = Exec(db, table.create); code != SQLITE_OK) return code;
    return SQLITE_OK;
}

int HasEveryTable(sqlite3* db, bool& every) {
    every = false;
    Statement count;
    int code = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                                  &count.handle(), nullptr);
    for (const Table& table : kTables) {
        // Catches a failed prepare on the first pass and a failed reset on later ones.
        if (code != SQLITE_OK) return code;
        sqlite3_bind_text(count.get(), 1, table.name, -1, SQLITE_STATIC);
        if ((code = sqlite3_step(count.get())) != SQLITE_ROW) return code;
        const bool there = sqlite3_column_int(count.get(), 0) == 1;
        // Without the reset, SQLite would refuse to bind the next name to the still active
        // statement.
        code = sqlite3_reset(count.get());
        // A missing table is no fault: the caller gets SQLITE_OK with `every` still false.
        if (!there) return code;
    }
    every = code == SQLITE_OK;
    return code;
}

int ReadStored(sqlite3* db, Stored& stored) {
    int code = ReadRows(db, "SELECT key, value FROM prefs", stored.prefs, stored.skipped);
    bool every = false;
    if (code == SQLITE_OK) code = HasEveryTable(db, every);
    if (code == SQLITE_OK && every) code = ReadSettings(db, stored.settings);
    if (code == SQLITE_OK && every) code = ReadHistory(db, stored.history);
    MoveCoordinates(stored.prefs, stored.settings);
    return code;
}

Stored Salvage(sqlite3* db) {
    Stored stored;
    stored.prefs = SalvageRows(db);
    // Return codes are dropped, so a fault in settings does not stop history from being tried.
    ReadSettings(db, stored.settings, true);
    ReadHistory(db, stored.history, true);
    MoveCoordinates(stored.prefs, stored.settings);
    return stored;
}

}  // namespace seki::sqlite
