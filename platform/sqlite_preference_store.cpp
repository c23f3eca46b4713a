/*
 * Keeps the app's progress in a SQLite file and its values in memory: reads come from memory, and
 * a write changes memory first and then the file. The opening constructor finishes an interrupted
 * salvage and then calls Open. A damaged file is salvaged and replaced; after another fault the
 * store runs for the session only, on whatever could be read. Keep hands the loaded rows and the
 * connection to the settings, history and library, which share that one connection. Import differs
 * from the other writes: memory changes only after its commit.
 */
#include "platform/sqlite_preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/sqlite_prefs_table.h"
#include "platform/sqlite_rows.h"
#include "platform/sqlite_salvage.h"
#include "platform/sqlite_schema.h"
#include "platform/store_file.h"

namespace seki {
namespace {

namespace fs = std::filesystem;
using Unsaved = StoreOpening::Unsaved;

constexpr const char* kSessionOnly = "; progress is kept for this session only";
// A key the app never uses, for the write that is tried and undone at the start.
constexpr std::string_view kProbeKey = ".probe";

// An error without a case of its own, 0 included, counts as Unusable.
Unsaved ReasonForErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return Unsaved::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Unsaved::DiskFull;
        case ENAMETOOLONG:
            return Unsaved::PathTooLong;
        default:
            return Unsaved::Unusable;
    }
}

// The low byte is the primary result code: the extended code 517 & 0xff is 5, SQLITE_BUSY. Codes
// without a case here, such as SQLITE_CANTOPEN, say too little by themselves and are judged by the
// system's errno.
Unsaved ReasonFor(int code, int system_errno) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return Unsaved::ReadOnly;
        case SQLITE_FULL:
            return Unsaved::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Unsaved::InUse;
        case SQLITE_CONSTRAINT:
            return Unsaved::Refused;
        default:
            return ReasonForErrno(system_errno);
    }
}

bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// What a file that takes no write still holds.
sqlite::Stored ReadOnlyRows(const fs::path& file) {
    // A read that fails part-way is dropped whole, so the caller gets the full content or nothing.
    sqlite::Stored stored;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store_file::ImmutableUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK &&
        sqlite::ReadStored(db, stored) != SQLITE_OK)
        stored = {};
    sqlite3_close(db);
    return stored;
}

// Runs a query that SQLite refuses at once, busy handler or not, while
// another connection changes the journal mode or takes the lock first (it
// would deadlock otherwise); tried again until the busy timeout.
int WhenFree(sqlite3* db, std::chrono::milliseconds timeout, const char* sql, std::string& text) {
    // The wait is counted in pauses, not by the clock: a 10 ms timeout allows five pauses of 2 ms
    // and so six tries in all, and a timeout of 0 allows one. An error other than busy ends the
    // loop at once.
    constexpr int kPauseMs = 2;
    int code = sqlite::QueryText(db, sql, text);
    for (auto waited = std::chrono::milliseconds(0); IsBusy(code) && waited < timeout;
         waited += std::chrono::milliseconds(kPauseMs)) {
        sqlite3_sleep(kPauseMs);
        code = sqlite::QueryText(db, sql, text);
    }
    return code;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // sqlite3_close refuses while a statement is still open, so the upsert goes first. Both
        // calls accept null, which an opening that failed early leaves behind.
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    // One upsert, bound and stepped; the result code of the step.
    int Upsert(std::string_view key, std::int32_t value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, value);
        const int code = sqlite3_step(upsert);
        // The reset makes the statement ready to be bound again. The caller gets the step's own
        // code, so success here is SQLITE_DONE, not SQLITE_OK.
        sqlite3_reset(upsert);
        return code;
    }
    // A write that is undone: whether the file takes writes at all, and if
    // not, why.
    int Probe(std::string& why) {
        int code = sqlite::Exec(db, "BEGIN IMMEDIATE");
        if (code != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return code;
        }
        code = Upsert(kProbeKey, 0);
        // The message is copied before ROLLBACK can replace it. The trigger text counts only when
        // the step succeeds and yet no row changed, as when a trigger ignores the insert; that
        // becomes SQLITE_CONSTRAINT, which ReasonFor turns into Refused.
        why = code != SQLITE_DONE ? sqlite3_errmsg(db) : "a trigger swallows every new row";
        if (code == SQLITE_DONE) code = sqlite3_changes(db) == 1 ? SQLITE_OK : SQLITE_CONSTRAINT;
        sqlite::Exec(db, "ROLLBACK");
        return code;
    }
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
};

// The other constructors delegate here, so the settings, history and library exist, still without
// a connection, before a file is touched.
SqlitePreferenceStore::SqlitePreferenceStore(Log& log, std::chrono::milliseconds busy_timeout)
    : log_(log), busy_timeout_(busy_timeout), settings_(log), history_(log), library_(log) {}

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder, Log& log, std::chrono::milliseconds busy_timeout)
    : SqlitePreferenceStore(log, busy_timeout) {
    opening_.folder = folder.string();
    std::error_code error;
    fs::create_directories(folder, error);
    // Absolute, so that no folder name can read as a "file:" URI.
    const fs::path file = error ? fs::path() : fs::absolute(folder / kFileName, error);
    // One check covers both steps: `absolute` runs only once the folder is there, and it reports
    // through the same `error`.
    if (error) {
        SessionOnly(ReasonForErrno(error.value()),
                    "progress store: cannot use folder " + folder.string() + ": " + error.message());
        return;
    }
    if (!store_file::FitsSqlite(file)) {
        SessionOnly(Unsaved::PathTooLong, "progress store: the path " + file.string() + " is too long for SQLite");
        return;
    }
    // This must come before Open, which creates a missing file: with the damaged file moved aside
    // and the salvaged one not yet in place, Open would start an empty store at the path.
    FinishSalvage(file);
    std::optional<OpenFault> fault = Open(file);
    if (!fault) return;
    if (fault->damaged) {
        ReplaceDamaged(file, *fault);
        return;
    }
    SessionOnly(fault->unsaved, "progress store: cannot save to " + file.string() + ": " + fault->message);
    // The fault may already carry the rows; otherwise the file is read through a separate
    // read-only connection.
    if (!fault->readable && fs::is_regular_file(file, error)) fault->readable = ReadOnlyRows(file);
    if (fault->readable) Keep(std::move(*fault->readable), nullptr);
}

// The parts take the raw handle from `connection`, so it is moved into `connection_` last. With a
// null connection the loaded values are served from memory and later writes do not reach a file.
void SqlitePreferenceStore::Keep(sqlite::Stored stored, std::unique_ptr<Connection> connection) {
    values_ = std::move(stored.prefs);
    settings_.Use(std::move(stored.settings), connection ? connection->db : nullptr);
    history_.Use(std::move(stored.history), connection ? connection->db : nullptr);
    library_.Use(connection ? connection->db : nullptr);
    connection_ = std::move(connection);
}

// Reads an existing store without creating or mending one. When no database is at the path, it
// returns with the store empty and logs nothing.
SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& folder, Log& log, ReadOnly)
    : SqlitePreferenceStore(log, kBusyTimeout) {
    opening_.folder = folder.string();
    std::error_code error;
    const fs::path file = fs::absolute(folder / kFileName, error);
    if (error || store_file::Inspect(file) != store_file::Kind::Database) return;
    sqlite3* db = nullptr;
    sqlite::Stored stored;
    int code =
        sqlite3_open_v2(store_file::ReadOnlyUri(file).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) sqlite3_busy_timeout(db, static_cast<int>(busy_timeout_.count()));
    // One read transaction makes all the tables come from the same moment, even while another
    // process writes.
    if (code == SQLITE_OK) code = sqlite::Exec(db, "BEGIN");
    if (code == SQLITE_OK) code = sqlite::ReadStored(db, stored);
    if (code != SQLITE_OK) log_.Error("progress store: cannot read " + file.string() + ": " + sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    Keep(std::move(stored), nullptr);
}

// Defined here because destroying `connection_` needs the full Connection type.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::SessionOnly(Unsaved why, const std::string& line) {
    opening_.unsaved = why;
    log_.Error(line + kSessionOnly);
}

// Builds a store of every value that still reads beside the damaged file,
// then moves the damaged file aside and the new one into its place. A kill at
// any moment leaves the damaged file in place (the next start salvages it
// again) or the salvaged one complete beside it (the next start puts it in
// place), never an empty store.
void SqlitePreferenceStore::ReplaceDamaged(const fs::path& file, const OpenFault& fault) {
    const std::string damaged = "progress store: " + file.string() + " is damaged (" + fault.message + ")";
    sqlite::Stored salvaged = fault.readable.value_or(sqlite::Stored{});
    const std::size_t carried_over = salvaged.prefs.size();
    const fs::path building = store_file::BuildingPath(file);
    std::error_code error;
    // A start killed while building may have left a partial file and its journal; the new build
    // must not begin on top of them.
    for (const char* leftover : {"", "-journal"}) fs::remove(fs::path(building) += leftover, error);
    std::string why;
    if (sqlite::BuildSalvaged(building, file, salvaged.prefs, why) != SQLITE_OK) {
        Keep(std::move(salvaged), nullptr);
        return SessionOnly(Unsaved::Unusable, damaged + " and no new store can be made beside it: " + why);
    }
    // The file gets this name only once it is complete, which is why FinishSalvage can put a file
    // found under it straight into place.
    fs::rename(building, store_file::SalvagedPath(file), error);
    fs::path moved;
    if (!error) error = store_file::PutInPlace(store_file::SalvagedPath(file), file, moved);
    if (error) {
        Keep(std::move(salvaged), nullptr);
        return SessionOnly(ReasonForErrno(error.value()), damaged + " and cannot be moved aside: " + error.message());
    }
    opening_.kept_as = moved.string();
    opening_.carried_over = carried_over;
    // On success Open has already put the new file's values and connection in use. On a fault the
    // salvaged values serve the session from memory instead.
    if (const std::optional<OpenFault> fresh = Open(file)) {
        Keep(std::move(salvaged), nullptr);
        return SessionOnly(fresh->unsaved,
                           damaged + "; moved to " + moved.string() + ", but no new store opens: " + fresh->message);
    }
    log_.Error(damaged + "; moved to " + moved.string() + ", " +
               (carried_over == 0 ? std::string("starting with an empty store")
                                  : std::to_string(carried_over) + " values that still read are in a new store"));
}

// A salvaged store left complete by a start killed before it was put in place.
void SqlitePreferenceStore::FinishSalvage(const fs::path& file) {
    const fs::path salvaged = store_file::SalvagedPath(file);
    std::error_code error;
    // symlink_status does not follow links, so a link under this name is left alone. At most
    // starts there is no such file and nothing to finish.
    if (!fs::is_regular_file(fs::symlink_status(salvaged, error))) return;
    fs::path moved;
    if ((error = store_file::PutInPlace(salvaged, file, moved))) {
        log_.Error("progress store: cannot put the salvaged store " + salvaged.string() +
                   " in place: " + error.message());
        return;
    }
    opening_.kept_as = moved.string();
    log_.Error("progress store: a start ended while it replaced the damaged " + file.string() +
               "; the store salvaged from it is now in place" +
               (moved.empty() ? std::string() : " and the damaged file is kept as " + moved.string()));
}

// Gives none once the store is in use, else what went wrong. `damaged` in the fault decides
// whether the caller replaces the file or only runs without saving to it.
std::optional<SqlitePreferenceStore::OpenFault> SqlitePreferenceStore::Open(const fs::path& file) {
    switch (store_file::Inspect(file)) {
        case store_file::Kind::NoDatabase:
            return OpenFault{true, Unsaved::No, "not a database", sqlite::Stored{}};
        case store_file::Kind::NotAFile:
            return OpenFault{false, Unsaved::Unusable, "not a file", std::nullopt};
        default:
            break;
    }
    auto connection = std::make_unique<Connection>();
    // `db` is the connection's own field, so each early return closes the handle through
    // Connection's destructor.
    sqlite3*& db = connection->db;
    const auto refuse = [&](bool damaged, Unsaved why, std::string message) {
        // Leave a file we cannot use exactly as it is: no checkpoint on close.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::optional<sqlite::Stored> readable;
        // Salvaging works on the open connection, so it has to happen before Open returns and
        // closes it.
        if (damaged && db) readable = sqlite::Salvage(db);
        return OpenFault{damaged, why, std::move(message), std::move(readable)};
    };
    const auto fail = [&](int code) {
        // These read the last error of the connection, so `fail` must be called before anything
        // else runs on it.
        return refuse(sqlite::IsDamage(code), ReasonFor(code, sqlite3_system_errno(db)), sqlite3_errmsg(db));
    };
    int code =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return fail(code);
    sqlite3_busy_timeout(db, static_cast<int>(busy_timeout_.count()));

    std::string check;
    if ((code = WhenFree(db, busy_timeout_, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(code);
    // The check can succeed as a query and still report damage in its text; only "ok" means that
    // it found none.
    if (check != "ok") return refuse(true, Unsaved::No, check);
    std::string mode;
    if ((code = WhenFree(db, busy_timeout_, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return fail(code);
    if (mode != "wal")
        log_.Error("progress store: " + file.string() + " keeps journal mode " + mode + " instead of WAL");
    if ((code = sqlite::Exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(code);

    // The whole check, create and mend is one immediate transaction: a
    // second process opening the same folder waits for it, then finds every
    // table whole and nothing left to mend.
    sqlite::Stored stored;
    code = sqlite::Exec(db, "BEGIN IMMEDIATE");
    if (IsBusy(code)) {
        // Without a fault `stored` is filled and opening goes on below, though the write lock was
        // not obtained.
        if (std::optional<OpenFault> fault = ReadWhileHeld(*connection, stored)) return fault;
    } else if (code != SQLITE_OK) {
        return fail(code);
    } else {
        // The fault passed in is already built, so its message and salvaged rows were taken before
        // ROLLBACK. SQLite may have ended the transaction by itself, hence the autocommit check.
        const auto undo = [&](std::optional<OpenFault> fault) {
            if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
            return fault;
        };
        const sqlite::TableOutcome table = sqlite::EnsurePrefsTable(db, store_file::UtcStamp());
        if (table.code != SQLITE_OK)
            return undo(refuse(sqlite::IsDamage(table.code), ReasonFor(table.code, table.system_errno), table.note));
        if (table.unreadable) return undo(refuse(true, Unsaved::No, table.note));
        // The order matters: the tables are made before the coordinates are moved, and reading
        // comes last so that `stored` holds the rows as they are committed.
        if ((code = sqlite::CreateTables(db)) != SQLITE_OK || (code = sqlite::MoveCoordinates(db)) != SQLITE_OK ||
            (code = sqlite::ReadStored(db, stored)) != SQLITE_OK || (code = sqlite::Exec(db, "COMMIT")) != SQLITE_OK) {
            std::optional<OpenFault> fault = fail(code);
            return undo(std::move(fault));
        }
        if (table.migrated) log_.Info("progress store: " + file.string() + ": " + table.note);
    }

    // Preparing needs the table to exist, so this waits until the tables have been made or found
    // whole.
    code = sqlite3_prepare_v3(db, sqlite::kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &connection->upsert, nullptr);
    if (code != SQLITE_OK) return fail(code);
    std::string why;
    if ((code = connection->Probe(why)) != SQLITE_OK) {
        // Held by another program for longer than the busy timeout: later
        // writes wait for it again, and may well get through.
        if (!IsBusy(code))
            return OpenFault{false, ReasonFor(code, sqlite3_system_errno(db)), "it takes no write: " + why,
                             std::move(stored)};
        log_.Error("progress store: " + file.string() + " is held by another program; writes wait for it");
    }

    if (stored.skipped > 0)
        log_.Error("progress store: skipped " + std::to_string(stored.skipped) +
                   " stored values that are no 32-bit integer");
    // The store takes over the connection only here, after every check; until then a return drops
    // it.
    Keep(std::move(stored), std::move(connection));
    return std::nullopt;
}

// Another program holds the write lock past the busy timeout: a file already
// whole is read as it is and later writes wait for the lock again; one that
// needs mending waits for a start that gets the lock.
std::optional<SqlitePreferenceStore::OpenFault> SqlitePreferenceStore::ReadWhileHeld(Connection& connection,
                                                                                     sqlite::Stored& stored) {
    sqlite3* db = connection.db;
    const auto in_use = [&](std::string message) {
        return OpenFault{false, Unsaved::InUse, std::move(message), std::nullopt};
    };
    bool ours = false;
    bool every = false;
    // A plain BEGIN asks for no write lock, so it can read beside the program that holds it, and
    // the checks and the read see one state of the file.
    int code = sqlite::Exec(db, "BEGIN");
    if (code == SQLITE_OK) code = sqlite::HasOurPrefsTable(db, ours);
    if (code == SQLITE_OK && ours) code = sqlite::HasEveryTable(db, every);
    if (code == SQLITE_OK && ours && every) code = sqlite::ReadStored(db, stored);
    const std::string message = sqlite3_errmsg(db);
    sqlite::Exec(db, "COMMIT");
    if (code != SQLITE_OK) return in_use(message);
    if (!ours || !every) return in_use("another program holds it before it is made whole");
    return std::nullopt;
}

std::int32_t SqlitePreferenceStore::Read(const std::string& key) const {
    const auto found = values_.find(key);
    // A key never written reads as 0, the same as a stored 0.
    return found == values_.end() ? 0 : found->second;
}

void SqlitePreferenceStore::Write(const std::string& key, std::int32_t value) {
    // Memory comes first: a refused write is logged, yet the value holds for the session.
    values_.insert_or_assign(key, value);
    const auto refused = [&](const char* why) {
        log_.Error("progress store: " + key + "=" + std::to_string(value) + " not saved: " + why);
    };
    if (!connection_) return refused("no database is open");
    if (connection_->Upsert(key, value) != SQLITE_DONE) refused(sqlite3_errmsg(connection_->db));
}

// The file takes all the entries or none, while memory takes them all in either case. A key given
// twice ends with its last value in both.
void SqlitePreferenceStore::WriteAll(const std::vector<PreferenceEntry>& entries) {
    std::string written;
    for (const PreferenceEntry& entry : entries) {
        values_.insert_or_assign(entry.key, entry.value);
        written += (written.empty() ? "" : ", ") + entry.key + "=" + std::to_string(entry.value);
    }
    const auto refused = [&](const char* why) { log_.Error("progress store: " + written + " not saved: " + why); };
    if (!connection_) return refused("no database is open");
    sqlite3* db = connection_->db;
    int code = sqlite::Exec(db, "BEGIN IMMEDIATE");
    for (std::size_t i = 0; i < entries.size() && code == SQLITE_OK; ++i) {
        code = connection_->Upsert(entries[i].key, entries[i].value);
        // Upsert reports success as SQLITE_DONE; without this the loop would stop after one entry
        // and COMMIT would be skipped.
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code == SQLITE_OK) code = sqlite::Exec(db, "COMMIT");
    if (code == SQLITE_OK) return;
    // Logged before ROLLBACK, which would replace the message.
    refused(sqlite3_errmsg(db));
    if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
}

// All or nothing, in memory as well: when it gives false, the values, settings and history in
// memory are as they were before the call.
bool SqlitePreferenceStore::Import(const ProgressChanges& changes) {
    if (!connection_) {
        log_.Error("progress store: the import is not saved: no database is open");
        return false;
    }
    sqlite3* db = connection_->db;
    // A copy, because the history numbers the attempts as it writes them, and Remember must then
    // keep them under the same ids.
    std::vector<Attempt> attempts = changes.attempts;
    int code = sqlite::Exec(db, "BEGIN IMMEDIATE");
    for (std::size_t i = 0; i < changes.course.size() && code == SQLITE_OK; ++i) {
        code = connection_->Upsert(changes.course[i].key, changes.course[i].value);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    for (auto setting = changes.settings.begin(); setting != changes.settings.end() && code == SQLITE_OK; ++setting)
        code = sqlite::WriteSetting(db, setting->first, setting->second);
    // The history writes on this same connection, so its rows belong to the transaction begun
    // above.
    if (code == SQLITE_OK) code = history_.Write(attempts, changes.review);
    if (code == SQLITE_OK) code = sqlite::Exec(db, "COMMIT");
    if (code != SQLITE_OK) {
        log_.Error(std::string("progress store: the import is not saved: ") + sqlite3_errmsg(db));
        if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
        return false;
    }
    for (const PreferenceEntry& entry : changes.course) values_.insert_or_assign(entry.key, entry.value);
    for (const auto& [key, value] : changes.settings) settings_.Remember(key, value);
    history_.Remember(attempts, changes.review);
    return true;
}

}  // namespace seki
