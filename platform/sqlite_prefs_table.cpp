#include "platform/sqlite_prefs_table.h"

#include <strings.h>

#include "platform/sqlite_rows.h"

namespace seki::sqlite {
namespace {

constexpr const char* kSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

bool Same(const unsigned char* text, const char* expected) {
    return text && strcasecmp(reinterpret_cast<const char*>(text), expected) == 0;
}

// Exactly the two columns the store reads and writes, with their affinities
// and constraints.
int HasOurColumns(sqlite3* db, bool& ours) {
    ours = false;
    Statement columns;
    int code = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')", -1,
                                  &columns.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    int count = 0;
    bool matches = true;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = columns.get();
        const bool key = Same(sqlite3_column_text(row, 0), "key") && Same(sqlite3_column_text(row, 1), "TEXT") &&
                         sqlite3_column_int(row, 3) == 1;
        const bool value = Same(sqlite3_column_text(row, 0), "value") && Same(sqlite3_column_text(row, 1), "INTEGER") &&
                           sqlite3_column_int(row, 2) == 1 && sqlite3_column_int(row, 3) == 0;
        matches = matches && (count == 0 ? key : count == 1 && value);
        ++count;
    }
    if (code != SQLITE_DONE) return code;
    ours = matches && count == 2;
    return SQLITE_OK;
}

// The outcome of a statement: nothing to say when it went through.
TableOutcome Checked(sqlite3* db, int code) {
    TableOutcome outcome;
    if (code == SQLITE_OK) return outcome;
    outcome.code = code;
    outcome.system_errno = sqlite3_system_errno(db);
    outcome.note = sqlite3_errmsg(db);
    return outcome;
}

// The first name "prefs_before_<stamp>[_n]" no table or index has yet.
int FreeName(sqlite3* db, const std::string& stamp, std::string& name) {
    Statement taken;
    int code = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", -1,
                                  &taken.handle(), nullptr);
    for (int n = 1; code == SQLITE_OK; ++n) {
        name = "prefs_before_" + stamp + (n == 1 ? "" : "_" + std::to_string(n));
        sqlite3_bind_text(taken.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if ((code = sqlite3_step(taken.get())) != SQLITE_ROW) return code;
        const bool free = sqlite3_column_int(taken.get(), 0) == 0;
        code = sqlite3_reset(taken.get());
        if (free) return code;
    }
    return code;
}

// Read what the old table holds, keep it under another name and put a table
// of the right shape in its place; the caller's transaction makes it one change.
TableOutcome Migrate(sqlite3* db, const std::string& stamp) {
    TableOutcome outcome;
    // A damaged file, or one the disk refuses now, is the caller's to handle;
    // any other fault (no such column, a schema that does not take the
    // rename) makes the file one the store cannot use. The caller undoes
    // the transaction.
    const auto undo = [&](int code, const std::string& what) {
        TableOutcome failed;
        if (IsDamage(code) || IsRefusedByDisk(code))
            failed.code = code;
        else
            failed.unreadable = true;
        failed.system_errno = sqlite3_system_errno(db);
        failed.note = "its table prefs has another shape and " + what;
        return failed;
    };
    Values values;
    int skipped = 0;
    int code = ReadRows(db, "SELECT key, value FROM prefs", values, skipped);
    if (code != SQLITE_OK) return undo(code, std::string("cannot be read: ") + sqlite3_errmsg(db));
    if (values.empty() && skipped > 0) return undo(code, "none of its values is an integer");
    std::string kept;  // digits, letters and underscores only
    code = FreeName(db, stamp, kept);
    if (code == SQLITE_OK) code = Exec(db, ("ALTER TABLE prefs RENAME TO \"" + kept + "\"").c_str());
    if (code == SQLITE_OK) code = Exec(db, kSchema);
    if (code == SQLITE_OK) code = InsertPrefs(db, values);
    if (code != SQLITE_OK) return undo(code, std::string("cannot be replaced: ") + sqlite3_errmsg(db));
    outcome.migrated = true;
    outcome.note = "its table prefs had another shape; " + std::to_string(values.size()) +
                   " values moved to a new one, the old table is kept as " + kept;
    if (skipped > 0) outcome.note += " (" + std::to_string(skipped) + " values that are no 32-bit integer left there)";
    return outcome;
}

}  // namespace

int HasOurPrefsTable(sqlite3* db, bool& ours) {
    ours = false;
    std::string type;
    if (const int code = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", type))
        return code;
    return type == "table" ? HasOurColumns(db, ours) : SQLITE_OK;
}

int InsertPrefs(sqlite3* db, const Values& values) {
    Statement upsert;
    int code = sqlite3_prepare_v2(db, kUpsert, -1, &upsert.handle(), nullptr);
    for (const auto& [key, value] : values) {
        if (code != SQLITE_OK) break;
        sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert.get(), 2, value);
        code = sqlite3_step(upsert.get());
        code = code == SQLITE_DONE ? sqlite3_reset(upsert.get()) : code;
    }
    return code;
}

TableOutcome EnsurePrefsTable(sqlite3* db, const std::string& stamp) {
    std::string type;
    if (const int code = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE", type))
        return Checked(db, code);
    if (type.empty()) return Checked(db, Exec(db, kSchema));
    bool ours = false;
    if (const int code = HasOurPrefsTable(db, ours)) return Checked(db, code);
    if (ours) return {};
    return Migrate(db, stamp);
}

}  // namespace seki::sqlite
