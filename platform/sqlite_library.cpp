/*
 * Keeps the problem library in three tables: collections, their numbered problems, and progress by
 * problem id. Progress is not tied to a collection, so a problem found in two of them shares its
 * tries. Reads query the file each time; memory holds only the progress that a refused write left
 * behind, which Progress and ProgressIn prefer to the file's. Adding or removing a collection is
 * one transaction, so a failure leaves no half-written collection.
 */
#include "platform/sqlite_library.h"

#include "platform/sqlite_rows.h"

namespace seki {
namespace {

using sqlite::Statement;

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The text is not copied (SQLITE_STATIC) and must stay alive until the statement has been stepped.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int Done(int code) { return code == SQLITE_DONE ? SQLITE_OK : code; }

}  // namespace

// Reports the last error on the connection, so it must run before another call, such as ROLLBACK,
// replaces the message.
void SqliteLibrary::Refused(const std::string& what) const {
    log_.Error("progress store: " + what + " not saved: " + (db_ ? sqlite3_errmsg(db_) : "no database is open"));
}

std::vector<LibraryCollection> SqliteLibrary::Collections() const {
    std::vector<LibraryCollection> collections;
    // The left joins keep collections without problems and problems never tried. With three
    // problems, one solved, one tried but unsolved and one without progress, the count is 3 and
    // the sum is 1 + 0, as the missing row is skipped. When no problem has progress the sum is
    // NULL, which coalesce makes 0.
    Statement rows;
    if (!db_ || sqlite3_prepare_v2(db_,
                                   "SELECT c.id, c.name, c.folder, c.added_ms, count(p.number), "
                                   "coalesce(sum(g.solved > 0), 0) FROM library_collections c "
                                   "LEFT JOIN library_problems p ON p.collection = c.id "
                                   "LEFT JOIN library_progress g ON g.id = p.id "
                                   "GROUP BY c.id ORDER BY c.added_ms, c.id",
                                   -1, &rows.handle(), nullptr) != SQLITE_OK)
        return collections;
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        collections.push_back({sqlite3_column_int64(rows.get(), 0), Text(rows.get(), 1), Text(rows.get(), 2),
                               sqlite3_column_int64(rows.get(), 3), sqlite3_column_int(rows.get(), 4),
                               sqlite3_column_int(rows.get(), 5)});
    // A session's solves the file did not take count too.
    for (auto& collection : collections)
        if (!unsaved_.empty())
            for (const auto& entry : Problems(collection.id))
                if (const auto u = unsaved_.find(entry.id); u != unsaved_.end() && u->second.solved)
                    ++collection.solved;
    return collections;
}

// Runs the query of Problems or Find, which must select collection, number, id, file and name in
// that order. Its one parameter is the id when `id` is given, else the collection. Without a
// database, or when the query cannot be prepared, the list is empty.
std::vector<LibraryEntry> SqliteLibrary::Entries(const char* sql, const std::string* id,
                                                 std::int64_t collection) const {
    std::vector<LibraryEntry> entries;
    Statement rows;
    if (!db_ || sqlite3_prepare_v2(db_, sql, -1, &rows.handle(), nullptr) != SQLITE_OK) return entries;
    if (id)
        Bind(rows.get(), 1, *id);
    else
        sqlite3_bind_int64(rows.get(), 1, collection);
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        entries.push_back({sqlite3_column_int64(rows.get(), 0), sqlite3_column_int(rows.get(), 1), Text(rows.get(), 2),
                           Text(rows.get(), 3), Text(rows.get(), 4)});
    return entries;
}

std::vector<LibraryEntry> SqliteLibrary::Problems(std::int64_t collection) const {
    return Entries(
        "SELECT collection, number, id, file, name FROM library_problems WHERE collection = ?1 "
        "ORDER BY number",
        nullptr, collection);
}

// The same id can stand in several collections; the lowest collection id wins, then the lowest
// number in it.
std::optional<LibraryEntry> SqliteLibrary::Find(const std::string& id) const {
    auto found = Entries(
        "SELECT collection, number, id, file, name FROM library_problems WHERE id = ?1 "
        "ORDER BY collection, number LIMIT 1",
        &id, 0);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

// Gives the new collection's id, or none when nothing was added. The table holds a folder once
// only, so adding the same folder again is refused and rolled back.
std::optional<std::int64_t> SqliteLibrary::Add(const LibraryCollection& collection,
                                               const std::vector<LibraryEntry>& problems) {
    const std::string what = "the collection " + collection.name;
    if (!db_ || sqlite::Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        Refused(what);
        return std::nullopt;
    }
    int code = SQLITE_OK;
    std::int64_t id = 0;
    {
        Statement insert;
        code = sqlite3_prepare_v2(db_, "INSERT INTO library_collections(name, folder, added_ms) VALUES(?1, ?2, ?3)", -1,
                                  &insert.handle(), nullptr);
        if (code == SQLITE_OK) {
            Bind(insert.get(), 1, collection.name);
            Bind(insert.get(), 2, collection.folder);
            sqlite3_bind_int64(insert.get(), 3, collection.added_ms);
            code = Done(sqlite3_step(insert.get()));
            // Taken before the problems go in, since each of their inserts changes the last row
            // id.
            id = sqlite3_last_insert_rowid(db_);
        }
        Statement row;
        if (code == SQLITE_OK)
            code = sqlite3_prepare_v2(db_,
                                      "INSERT INTO library_problems(collection, number, id, file, name) "
                                      "VALUES(?1, ?2, ?3, ?4, ?5)",
                                      -1, &row.handle(), nullptr);
        // The number is the position in the list counted from 1, so index 0 is stored as 1; the
        // number and collection inside the given entries are not used. The first failure ends the
        // loop.
        for (std::size_t i = 0; code == SQLITE_OK && i < problems.size(); ++i) {
            sqlite3_bind_int64(row.get(), 1, id);
            sqlite3_bind_int(row.get(), 2, static_cast<int>(i) + 1);
            Bind(row.get(), 3, problems[i].id);
            Bind(row.get(), 4, problems[i].file);
            Bind(row.get(), 5, problems[i].name);
            code = Done(sqlite3_step(row.get()));
            // A statement must be reset before it can be bound again; the step's result is already
            // in `code`.
            sqlite3_reset(row.get());
        }
    }
    if (code == SQLITE_OK) code = sqlite::Exec(db_, "COMMIT");
    if (code != SQLITE_OK) {
        Refused(what);
        sqlite::Exec(db_, "ROLLBACK");
        return std::nullopt;
    }
    return id;
}

// Both deletes stand or fall together: SQLite can give a deleted collection's id to a later one,
// which would then pick up problems left behind. The progress rows stay, so the tries show again
// if the same problems are added later.
void SqliteLibrary::Remove(std::int64_t collection) {
    if (!db_ || sqlite::Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return Refused("removing a collection");
    int code = SQLITE_OK;
    for (const char* sql :
         {"DELETE FROM library_problems WHERE collection = ?1", "DELETE FROM library_collections WHERE id = ?1"}) {
        Statement remove;
        if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, sql, -1, &remove.handle(), nullptr);
        if (code == SQLITE_OK) {
            sqlite3_bind_int64(remove.get(), 1, collection);
            code = Done(sqlite3_step(remove.get()));
        }
    }
    if (code == SQLITE_OK) code = sqlite::Exec(db_, "COMMIT");
    if (code != SQLITE_OK) {
        Refused("removing a collection");
        sqlite::Exec(db_, "ROLLBACK");
    }
}

// Unsaved progress wins because it was counted on from what could be read when the write was
// refused. An id without progress gives a default LibraryProgress.
LibraryProgress SqliteLibrary::Progress(const std::string& id) const {
    if (const auto u = unsaved_.find(id); u != unsaved_.end()) return u->second;
    Statement row;
    if (!db_ || sqlite3_prepare_v2(db_, "SELECT solved, tries FROM library_progress WHERE id = ?1", -1, &row.handle(),
                                   nullptr) != SQLITE_OK)
        return {};
    Bind(row.get(), 1, id);
    if (sqlite3_step(row.get()) != SQLITE_ROW) return {};
    return {sqlite3_column_int(row.get(), 0) > 0, sqlite3_column_int(row.get(), 1)};
}

std::map<std::string, LibraryProgress> SqliteLibrary::ProgressIn(std::int64_t collection) const {
    std::map<std::string, LibraryProgress> progress;
    Statement rows;
    // The inner join leaves out problems never tried, so the caller must take a missing id as no
    // progress.
    if (db_ && sqlite3_prepare_v2(db_,
                                  "SELECT g.id, g.solved, g.tries FROM library_problems p "
                                  "JOIN library_progress g ON g.id = p.id WHERE p.collection = ?1",
                                  -1, &rows.handle(), nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(rows.get(), 1, collection);
        while (sqlite3_step(rows.get()) == SQLITE_ROW)
            progress[Text(rows.get(), 0)] = {sqlite3_column_int(rows.get(), 1) > 0, sqlite3_column_int(rows.get(), 2)};
    }
    // A session's tries the file did not take (ids of other collections are never asked for).
    for (const auto& [id, unsaved] : unsaved_) progress[id] = unsaved;
    return progress;
}

// `next` is kept in memory only if the write is refused; the upsert does the same sum in SQL. With
// 2 unsolved tries in the file, a solved one gives 3 tries and max(0, 1) = 1; a later miss gives
// max(1, 0) = 1, so the problem stays solved.
void SqliteLibrary::RecordTry(const std::string& id, bool solved) {
    LibraryProgress next = Progress(id);
    next.solved = next.solved || solved;
    ++next.tries;
    Statement upsert;
    // Without a database, SQLITE_MISUSE sends the try down the same path as a refused write.
    int code = db_ ? sqlite3_prepare_v2(db_,
                                        "INSERT INTO library_progress(id, solved, tries) VALUES(?1, ?2, 1) "
                                        "ON CONFLICT(id) DO UPDATE SET tries = tries + 1, "
                                        "solved = max(solved, excluded.solved)",
                                        -1, &upsert.handle(), nullptr)
                   : SQLITE_MISUSE;
    if (code == SQLITE_OK) {
        Bind(upsert.get(), 1, id);
        sqlite3_bind_int(upsert.get(), 2, solved ? 1 : 0);
        code = Done(sqlite3_step(upsert.get()));
    }
    if (code == SQLITE_OK) {
        unsaved_.erase(id);
        return;
    }
    unsaved_[id] = next;
    Refused("the try at " + id);
}

}  // namespace seki
