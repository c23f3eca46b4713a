/*
 * Loads the attempts and the review boxes into memory and writes changes back to the file. A save
 * updates memory first, then stores the attempt and its review change in one transaction. An
 * import goes the other way round: Write stores numbered attempts and boxes inside the caller's
 * transaction, and Remember copies them to memory after the commit. The SQL helpers return SQLite
 * result codes, with SQLITE_DONE turned into SQLITE_OK, and leave reporting to their callers.
 */
#include "platform/sqlite_history.h"

#include <functional>
#include <string>

#include "platform/sqlite_rows.h"

namespace seki::sqlite {
namespace {

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is fetched before its byte count because fetching may convert the value. The count
    // keeps a NUL inside the text; an SQL NULL gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Steps through a query, handing each row on; SQLITE_OK once every row is read.
int EachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    Statement rows;
    int code = sqlite3_prepare_v2(db, sql, -1, &rows.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) row(rows.get());
    // A fault part-way returns its code, but rows already handed to the callback are not taken
    // back.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// One statement with its parameters bound by `bind`, stepped once.
int Step(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
    Statement statement;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement.handle(), nullptr);
    if (code != SQLITE_OK) return code;
    bind(statement.get());
    code = sqlite3_step(statement.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// SQLite keeps the pointer and copies nothing (SQLITE_STATIC), so the text must stay alive until
// the statement has been stepped.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Runs `write` in one immediate transaction, undone when it fails.
int InTransaction(sqlite3* db, const std::function<int()>& write) {
    int code = Exec(db, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = write();
    if (code == SQLITE_OK) code = Exec(db, "COMMIT");
    // A failed COMMIT can leave the transaction open, and later writes would then fall into it.
    // After a failed BEGIN, or a fault that made SQLite roll back by itself, autocommit is on and
    // there is nothing to undo.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    return code;
}

}  // namespace

// A fault in the attempts returns before the review table is tried. Without the index hint the
// attempts come in the order of their ids; past the indexes no order is asked for.
int ReadHistory(sqlite3* db, HistoryRows& rows, bool past_index) {
    const char* attempts =
        past_index
            ? "SELECT id, problem, started_ms, first_right, wrong_touches, solved, hint FROM attempts NOT INDEXED"
            : "SELECT id, problem, started_ms, first_right, wrong_touches, solved, hint FROM attempts ORDER BY id";
    int code = EachRow(db, attempts, [&](sqlite3_stmt* row) {
        Attempt attempt{.id = sqlite3_column_int64(row, 0),
                        .problem = ColumnText(row, 1),
                        .started_ms = sqlite3_column_int64(row, 2),
                        .first_right = sqlite3_column_int(row, 3) != 0,
                        .wrong_touches = sqlite3_column_int(row, 4),
                        .solved = sqlite3_column_int(row, 5) != 0,
                        .hint = sqlite3_column_int(row, 6) != 0};
        // A row with an id of 0 or less is left out without an error.
        if (attempt.id > 0) rows.Keep(attempt);
    });
    if (code != SQLITE_OK) return code;
    const char* review =
        past_index ? "SELECT problem, box, due_ms FROM review NOT INDEXED" : "SELECT problem, box, due_ms FROM review";
    return EachRow(db, review, [&](sqlite3_stmt* row) {
        rows.Apply(
            {ReviewChange::Kind::Put, {ColumnText(row, 0), sqlite3_column_int(row, 1), sqlite3_column_int64(row, 2)}});
    });
}

// Saving id 7 with 1 wrong touch and later with 3 leaves one row holding 3: on a known id every
// other column takes the new value.
int WriteAttempt(sqlite3* db, const Attempt& attempt) {
    return Step(db,
                "INSERT INTO attempts(id, problem, started_ms, first_right, wrong_touches, solved, hint) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(id) DO UPDATE SET problem = excluded.problem, "
                "started_ms = excluded.started_ms, first_right = excluded.first_right, "
                "wrong_touches = excluded.wrong_touches, solved = excluded.solved, hint = excluded.hint",
                [&](sqlite3_stmt* statement) {
                    sqlite3_bind_int64(statement, 1, attempt.id);
                    BindText(statement, 2, attempt.problem);
                    sqlite3_bind_int64(statement, 3, attempt.started_ms);
                    sqlite3_bind_int(statement, 4, attempt.first_right ? 1 : 0);
                    sqlite3_bind_int(statement, 5, attempt.wrong_touches);
                    sqlite3_bind_int(statement, 6, attempt.solved ? 1 : 0);
                    sqlite3_bind_int(statement, 7, attempt.hint ? 1 : 0);
                });
}

int WriteReview(sqlite3* db, const ReviewChange& change) {
    switch (change.kind) {
        case ReviewChange::Kind::None:
            // Nothing to write counts as success, so a save without a review change still commits
            // its attempt.
            return SQLITE_OK;
        case ReviewChange::Kind::Remove:
            return Step(db, "DELETE FROM review WHERE problem = ?1",
                        [&](sqlite3_stmt* statement) { BindText(statement, 1, change.box.problem); });
        case ReviewChange::Kind::Put:
            break;
    }
    return Step(db,
                "INSERT INTO review(problem, box, due_ms) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(problem) DO UPDATE SET box = excluded.box, due_ms = excluded.due_ms",
                [&](sqlite3_stmt* statement) {
                    BindText(statement, 1, change.box.problem);
                    sqlite3_bind_int(statement, 2, change.box.box);
                    sqlite3_bind_int64(statement, 3, change.box.due_ms);
                });
}

}  // namespace seki::sqlite

namespace seki {

void SqliteHistory::Save(Attempt& attempt, const ReviewChange& change) {
    // Memory takes both first, so the session shows the attempt even when the file refuses it.
    rows_.Keep(attempt);
    rows_.Apply(change);
    const auto refused = [&](const char* why) {
        log_.Error("progress store: the attempt at " + attempt.problem + " not saved: " + why);
    };
    if (!db_) return refused("no database is open");
    const int code = sqlite::InTransaction(db_, [&] {
        const int written = sqlite::WriteAttempt(db_, attempt);
        return written == SQLITE_OK ? sqlite::WriteReview(db_, change) : written;
    });
    if (code != SQLITE_OK) refused(sqlite3_errmsg(db_));
}

// Puts the ids into the caller's vector, so that Remember later keeps the same ones: with a next
// id of 12, three attempts become 12, 13 and 14. It stops at the first failure, leaves memory
// alone and expects an open database, which the caller must check.
int SqliteHistory::Write(std::vector<Attempt>& attempts, const std::vector<ReviewBox>& boxes) {
    std::int64_t id = rows_.NextId();
    for (Attempt& attempt : attempts) {
        attempt.id = id++;
        if (const int code = sqlite::WriteAttempt(db_, attempt); code != SQLITE_OK) return code;
    }
    for (const ReviewBox& box : boxes)
        if (const int code = sqlite::WriteReview(db_, {ReviewChange::Kind::Put, box}); code != SQLITE_OK) return code;
    return SQLITE_OK;
}

// Called before the commit, this would leave rows in memory that a rollback takes out of the file.
void SqliteHistory::Remember(std::vector<Attempt>& attempts, const std::vector<ReviewBox>& boxes) {
    for (Attempt& attempt : attempts) rows_.Keep(attempt);
    for (const ReviewBox& box : boxes) rows_.Apply({ReviewChange::Kind::Put, box});
}

}  // namespace seki
