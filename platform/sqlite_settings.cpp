/*
 * Keeps settings in a map that answers reads, with each write also going to the table as an upsert
 * when a connection is present. The old Coordinates value is converted by one rule in two places:
 * on the database rows, or on maps already read from a file. Both let the old value replace a
 * coordinates setting that is already there.
 */
#include "platform/sqlite_settings.h"

namespace seki::sqlite {
namespace {

constexpr const char* kUpsertSetting =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// The old rule: exactly 1 is on, anything else (2 included) is off.
const std::string& CoordinatesFrom(std::optional<std::int32_t> old) { return old == 1 ? setting::kOn : setting::kOff; }

}  // namespace

int WriteSetting(sqlite3* db, const std::string& key, const std::string& value) {
    Statement upsert;
    int code = sqlite3_prepare_v2(db, kUpsertSetting, -1, &upsert.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    // SQLITE_STATIC makes no copy, so both strings must stay unchanged until the step below has
    // run.
    sqlite3_bind_text(upsert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    code = sqlite3_step(upsert.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int MoveCoordinates(sqlite3* db) {
    Statement old;
    int code = sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &old.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    sqlite3_bind_text(old.get(), 1, kOldCoordinatesKey, -1, SQLITE_STATIC);
    code = sqlite3_step(old.get());
    // No old row means there is nothing to move, so running this again after a successful move
    // changes nothing.
    if (code == SQLITE_DONE) return SQLITE_OK;
    if (code != SQLITE_ROW) return code;
    // The setting is written before the old row is deleted. Only the caller's transaction makes
    // the pair atomic, so a code returned from here on must lead to a rollback.
    if ((code = WriteSetting(db, setting::kCoordinates, CoordinatesFrom(IntegerValue(old.get(), 0)))) != SQLITE_OK)
        return code;
    Statement remove;
    if ((code = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove.handle(), nullptr)) != SQLITE_OK)
        return code;
    sqlite3_bind_text(remove.get(), 1, kOldCoordinatesKey, -1, SQLITE_STATIC);
    code = sqlite3_step(remove.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void MoveCoordinates(Values& prefs, Settings& settings) {
    const auto old = prefs.find(kOldCoordinatesKey);
    if (old == prefs.end()) return;
    // The value is used before the erase, which invalidates `old`. For example, a stored 1 becomes
    // kOn, while 0, 2 or an empty optional becomes kOff.
    settings.insert_or_assign(setting::kCoordinates, CoordinatesFrom(old->second));
    prefs.erase(old);
}

int ReadSettings(sqlite3* db, Settings& settings, bool past_index) {
    Statement rows;
    const char* sql = past_index ? "SELECT key, value FROM settings NOT INDEXED" : "SELECT key, value FROM settings";
    int code = sqlite3_prepare_v2(db, sql, -1, &rows.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1));
        // SQLite allows NULL in a TEXT primary key, and building a std::string from a null pointer
        // is undefined, so such a row is skipped.
        if (!key || !value) continue;
        // The byte counts are taken after the text calls, so they measure the UTF-8 form and keep
        // embedded zero bytes. If a key turns up twice, the later row wins.
        settings.insert_or_assign(std::string(key, sqlite3_column_bytes(rows.get(), 0)),
                                  std::string(value, sqlite3_column_bytes(rows.get(), 1)));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace seki::sqlite

namespace seki {

std::optional<std::string> SqliteSettings::Read(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void SqliteSettings::Write(const std::string& key, const std::string& value) {
    // Memory changes first, so Read returns the new value for this session even when the save
    // fails.
    values_.insert_or_assign(key, value);
    const auto refused = [&](const char* why) {
        log_.Error("progress store: setting " + key + "=" + value + " not saved: " + why);
    };
    if (!db_) return refused("no database is open");
    if (sqlite::WriteSetting(db_, key, value) != SQLITE_OK) refused(sqlite3_errmsg(db_));
}

}  // namespace seki
