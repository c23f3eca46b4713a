#include "platform/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

namespace seki {
namespace {

namespace fs = std::filesystem;
using Values = std::unordered_map<std::string, std::int32_t>;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSessionOnly = "; progress is kept for this session only";

class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }
    sqlite3_stmt*& handle() { return handle_; }
    sqlite3_stmt* get() const { return handle_; }

private:
    sqlite3_stmt* handle_ = nullptr;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The first column of the first row, for pragmas that answer with one word.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
    Statement statement;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const unsigned char* first = sqlite3_column_text(statement.get(), 0);
        text = first ? reinterpret_cast<const char*>(first) : "";
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Rows whose value is not a 32-bit integer (written from outside the app) are
// counted in `skipped` and left out.
int LoadRows(sqlite3* db, Values& values, int& skipped) {
    Statement rows;
    int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool whole = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        const sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (!whole || !key || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            ++skipped;
            continue;
        }
        values.insert_or_assign(std::string(key, sqlite3_column_bytes(rows.get(), 0)), static_cast<std::int32_t>(value));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A read-only URI of the file that takes no locks and ignores any log: for
// reading what progress a folder we cannot write to still holds. Every byte
// outside a safe set is escaped, so no part of the path reads as a parameter.
std::string ImmutableUri(const fs::path& absolute_file) {
    std::string uri = "file:";
    for (const unsigned char c : absolute_file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 0xf]};
        }
    }
    return uri + "?immutable=1";
}

Values ReadOnlyRows(const fs::path& file) {
    Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        int skipped = 0;
        if (LoadRows(db, values, skipped) != SQLITE_OK) values.clear();
    }
    sqlite3_close(db);
    return values;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(fs::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

// Renames the file and its -wal and -shm to the first free
// "<file>.corrupt-<UTC time>[-n]", so that nothing is overwritten.
std::error_code MoveAside(const fs::path& file, fs::path& target) {
    const std::string stamp = ".corrupt-" + UtcStamp();
    std::error_code error;
    target = WithSuffix(file, stamp);
    for (int n = 2; fs::exists(fs::symlink_status(target, error)); ++n)
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    for (const char* companion : {"", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, companion);
        if (!fs::exists(fs::symlink_status(from, error))) continue;
        fs::rename(from, WithSuffix(target, companion), error);
        if (error) return error;
    }
    return {};
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder, Log& log) : log_(log) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Absolute, so that no folder name can read as a "file:" URI.
    const fs::path file = error ? fs::path() : fs::absolute(folder / kFileName, error);
    if (error) {
        log_.Error("progress store: cannot use folder " + folder.string() + ": " + error.message() + kSessionOnly);
        return;
    }
    const std::optional<OpenFault> fault = Open(file);
    if (!fault) return;
    if (!fault->damaged) {
        log_.Error("progress store: cannot open " + file.string() + ": " + fault->message + kSessionOnly);
        if (fs::is_regular_file(file, error)) values_ = ReadOnlyRows(file);
        return;
    }
    const std::string damaged = "progress store: " + file.string() + " is damaged (" + fault->message + ")";
    fs::path moved;
    if (const std::error_code move_error = MoveAside(file, moved)) {
        log_.Error(damaged + " and cannot be moved aside: " + move_error.message() + kSessionOnly);
        return;
    }
    if (const std::optional<OpenFault> fresh = Open(file))
        log_.Error(damaged + "; moved to " + moved.string() + ", but no new store opens: " + fresh->message + kSessionOnly);
    else
        log_.Error(damaged + "; moved to " + moved.string() + ", starting with an empty store");
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::optional<SqlitePreferenceStore::OpenFault> SqlitePreferenceStore::Open(const fs::path& file) {
    auto connection = std::make_unique<Connection>();
    sqlite3*& db = connection->db;
    const auto refuse = [&](bool damaged, std::string message) {
        // Leave a file we cannot use exactly as it is: no checkpoint on close.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return OpenFault{damaged, std::move(message)};
    };
    const auto fail = [&](int code) { return refuse(IsDamage(code), sqlite3_errmsg(db)); };
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return fail(code);

    std::string check;
    if ((code = QueryText(db, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(code);
    if (check != "ok") return refuse(true, check);
    std::string mode;
    if ((code = QueryText(db, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(code);
    if (mode != "wal") log_.Error("progress store: " + file.string() + " keeps journal mode " + mode + " instead of WAL");
    if ((code = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);
    if ((code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);

    Values values;
    int skipped = 0;
    if ((code = LoadRows(db, values, skipped)) != SQLITE_OK) return fail(code);
    code = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &connection->upsert, nullptr);
    if (code != SQLITE_OK) return fail(code);

    if (skipped > 0)
        log_.Error("progress store: skipped " + std::to_string(skipped) + " stored values that are no 32-bit integer");
    values_ = std::move(values);
    connection_ = std::move(connection);
    return std::nullopt;
}

std::int32_t SqlitePreferenceStore::Read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void SqlitePreferenceStore::Write(const std::string& key, std::int32_t value) {
    values_.insert_or_assign(key, value);
    const auto refused = [&](const char* why) {
        log_.Error("progress store: " + key + "=" + std::to_string(value) + " not saved: " + why);
    };
    if (!connection_) return refused("no database is open");
    sqlite3_stmt* upsert = connection_->upsert;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, value);
    if (sqlite3_step(upsert) != SQLITE_DONE) refused(sqlite3_errmsg(connection_->db));
    sqlite3_reset(upsert);
}

}  // namespace seki
