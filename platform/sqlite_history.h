#pragma once
#include <sqlite3.h>

#include "platform/history_rows.h"
#include "platform/history_store.h"
#include "platform/log.h"

// The history tables of a progress file: one row per attempt, one per problem in review.
namespace seki::sqlite {

inline constexpr const char* kCreateAttempts =
    "CREATE TABLE IF NOT EXISTS attempts(id INTEGER PRIMARY KEY, problem TEXT NOT NULL, started_ms INTEGER NOT NULL, "
    "first_right INTEGER NOT NULL, wrong_touches INTEGER NOT NULL, solved INTEGER NOT NULL, "
    "hint INTEGER NOT NULL DEFAULT 0)";
inline constexpr const char* kCreateReview =
    "CREATE TABLE IF NOT EXISTS review(problem TEXT PRIMARY KEY, box INTEGER NOT NULL, due_ms INTEGER NOT NULL)";

// Every row of both tables; rows before a fault stay in `rows`. Past the
// tables' indexes, when `past_index` (a damaged file).
int ReadHistory(sqlite3* db, HistoryRows& rows, bool past_index = false);

// The attempt (under its id) and the review change, inside a transaction the caller holds.
int WriteAttempt(sqlite3* db, const Attempt& attempt);
int WriteReview(sqlite3* db, const ReviewChange& change);

}  // namespace seki::sqlite

namespace seki {

// The history as the app sees it: every row is read when the store opens;
// a save is one immediate transaction on the store's connection. Without one
// (a file that takes no write) a save changes the history for the session and
// costs one error line.
class SqliteHistory : public HistoryStore {
public:
    explicit SqliteHistory(Log& log) : log_(log) {}

    // What the file holds, and the connection later saves go to, which must
    // outlive this (none: saves stay in memory).
    void Use(HistoryRows rows, sqlite3* db) {
        rows_ = std::move(rows);
        db_ = db;
    }

    const std::vector<Attempt>& Attempts() const override { return rows_.attempts(); }
    const std::vector<ReviewBox>& Boxes() const override { return rows_.boxes(); }
    void Save(Attempt& attempt, const ReviewChange& change) override;

    // Writes attempts (numbered after the last one here) and boxes inside a
    // transaction the caller holds; once it is committed, Remember them.
    int Write(std::vector<Attempt>& attempts, const std::vector<ReviewBox>& boxes);
    void Remember(std::vector<Attempt>& attempts, const std::vector<ReviewBox>& boxes);

private:
    Log& log_;
    HistoryRows rows_;
    sqlite3* db_ = nullptr;
};

}  // namespace seki
