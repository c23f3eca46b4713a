#include "platform/sqlite_salvage.h"

#include <sqlite3.h>

#include "platform/sqlite_prefs_table.h"
#include "platform/sqlite_schema.h"
#include "platform/store_file.h"

namespace seki::sqlite {
namespace {

// Copies the rows of one table that read, stopping at the first that does
// not; a table the damaged file lacks or cannot show gives nothing.
int CopyRows(sqlite3* db, const Table& table) {
    Statement rows;
    const std::string select = std::string("SELECT * FROM damaged.\"") + table.name + "\" NOT INDEXED";
    if (sqlite3_prepare_v2(db, select.c_str(), -1, &rows.handle(), nullptr) != SQLITE_OK) return SQLITE_OK;
    const int columns = sqlite3_column_count(rows.get());
    std::string insert = std::string("INSERT OR IGNORE INTO main.\"") + table.name + "\" VALUES (";
    for (int i = 0; i < columns; ++i) insert += i == 0 ? "?" : ", ?";
    Statement copy;
    // Columns that no longer match the table: nothing of it carries over.
    if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &copy.handle(), nullptr) != SQLITE_OK) return SQLITE_OK;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) sqlite3_bind_value(copy.get(), i + 1, sqlite3_column_value(rows.get(), i));
        const int code = sqlite3_step(copy.get());
        sqlite3_reset(copy.get());
        // A row the table refuses (a NOT NULL broken by the damage) is left out.
        if (code != SQLITE_DONE && (code & 0xff) != SQLITE_CONSTRAINT) return code;
    }
    return SQLITE_OK;
}

}  // namespace

int BuildSalvaged(const std::filesystem::path& target, const std::filesystem::path& damaged, const Values& prefs,
                  std::string& why) {
    sqlite3* db = nullptr;
    int code =
        sqlite3_open_v2(target.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    // The damaged file is only read: no checkpoint into it when it is detached.
    if (code == SQLITE_OK) code = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool attached = false;
    if (code == SQLITE_OK) {
        Statement attach;
        const std::string uri = store_file::ReadOnlyUri(damaged);
        if (sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS damaged", -1, &attach.handle(), nullptr) == SQLITE_OK) {
            sqlite3_bind_text(attach.get(), 1, uri.data(), static_cast<int>(uri.size()), SQLITE_STATIC);
            // A file SQLite cannot attach at all has nothing more to give.
            attached = sqlite3_step(attach.get()) == SQLITE_DONE;
        }
    }
    if (code == SQLITE_OK) code = Exec(db, "PRAGMA main.synchronous=FULL; BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = EnsurePrefsTable(db, store_file::UtcStamp()).code;
    if (code == SQLITE_OK) code = CreateTables(db);
    if (code == SQLITE_OK) code = InsertPrefs(db, prefs);
    for (const Table& table : Tables())
        if (code == SQLITE_OK && attached) code = CopyRows(db, table);
    if (code == SQLITE_OK) code = Exec(db, "COMMIT");
    if (code != SQLITE_OK) why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    sqlite3_close_v2(db);
    return code;
}

}  // namespace seki::sqlite
