/*
 * Wraps the SQLite calls the store needs and passes faults on as result codes instead of throwing.
 * QueryText and ReadRows hold their prepared statement in a Statement, which finalizes it on
 * whichever path they return. ReadRows turns rows into map entries through IntegerValue, and
 * SalvageRows runs the same loop but drops the result code. IsDamage and IsRefusedByDisk sort
 * codes for callers that must choose a reaction.
 */
#include "platform/sqlite_rows.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace seki::sqlite {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

int QueryText(sqlite3* db, const char* sql, std::string& text) {
    Statement statement;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    // A failed prepare leaves the text as it was; from here on, no row and a NULL column both give
    // "" with SQLITE_OK.
    text.clear();
    if (code == SQLITE_ROW) {
        const unsigned char* first = sqlite3_column_text(statement.get(), 0);
        if (first) text = reinterpret_cast<const char*>(first);
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::optional<std::int32_t> IntegerValue(sqlite3_stmt* statement, int column) {
    std::int64_t value = 0;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            value = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(statement, column);
            // The range is tested before the cast, since converting a double too large for 64 bits
            // is undefined. 2147483648.0 is refused by the range, 2.5 because it differs from its
            // truncation 2.
            if (!(real >= kMin && real <= kMax) || real != std::trunc(real)) return std::nullopt;
            value = static_cast<std::int64_t>(real);
            break;
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const char* end = text + sqlite3_column_bytes(statement, column);
            const auto [stop, error] = std::from_chars(text, end, value);
            // The number must use up the whole text: "12a" stops at the a, while " 7", "+7" and
            // empty text fail to parse.
            if (error != std::errc() || stop != end) return std::nullopt;
            break;
        }
        default:
            return std::nullopt;
    }
    if (value < kMin || value > kMax) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

int ReadRows(sqlite3* db, const char* sql, Values& values, int& skipped) {
    Statement rows;
    int code = sqlite3_prepare_v2(db, sql, -1, &rows.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        const std::optional<std::int32_t> value = IntegerValue(rows.get(), 1);
        if (!key || !value) {
            ++skipped;
            continue;
        }
        // The byte count keeps a key with an embedded NUL whole. If a key comes twice, the later
        // row wins.
        values.insert_or_assign(std::string(key, sqlite3_column_bytes(rows.get(), 0)), *value);
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

Values SalvageRows(sqlite3* db) {
    Values values;
    int skipped = 0;
    // NOT INDEXED keeps SQLite off the key's index, so the rows come from the table itself. An
    // error midway still leaves the earlier rows in the map.
    ReadRows(db, "SELECT key, value FROM prefs NOT INDEXED", values, skipped);
    return values;
}

bool IsDamage(int code) {
    // Extended codes carry the primary one in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsRefusedByDisk(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

}  // namespace seki::sqlite
