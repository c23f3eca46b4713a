#pragma once
#include <sqlite3.h>

#include <span>

#include "platform/history_rows.h"
#include "platform/sqlite_rows.h"
#include "platform/sqlite_settings.h"

// The tables of a progress file besides prefs (whose shape the store checks
// and mends itself). Each one's statement lives with its table's SQL and is
// named here once; the store's open creates them all in its one immediate
// transaction, and a damaged file's rows of each are carried over.
namespace seki::sqlite {

struct Table {
    const char* name;    // letters, digits and underscores only
    const char* create;  // CREATE TABLE IF NOT EXISTS ...
};

std::span<const Table> Tables();

// Runs every table's statement; the first fault's code, or SQLITE_OK.
int CreateTables(sqlite3* db);

// Whether the file has every table already (checked without writing).
int HasEveryTable(sqlite3* db, bool& every);

// What the app reads of a file when it opens.
struct Stored {
    Values prefs;
    Settings settings;
    HistoryRows history;
    int skipped = 0;  // prefs values that are no 32-bit integer
};

// Reads prefs and, once the file has every table, the settings and the history; a file not
// yet moved on shows its old Coordinates key among the settings. Rows read
// before a fault stay in `stored`.
int ReadStored(sqlite3* db, Stored& stored);

// Every row of a damaged file that still reads, past broken indexes.
Stored Salvage(sqlite3* db);

}  // namespace seki::sqlite
