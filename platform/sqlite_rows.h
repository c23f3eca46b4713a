#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

// Small pieces of the SQLite C API the progress store is built from.
namespace seki::sqlite {

using Values = std::unordered_map<std::string, std::int32_t>;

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

// Runs statements that return no rows; the SQLite result code.
int Exec(sqlite3* db, const char* sql);

// The first column of the first row ("" when there is none).
int QueryText(sqlite3* db, const char* sql, std::string& text);

// A stored value that is a whole number in the 32-bit range, whatever its
// storage class: 7, 7.0 and '7' read 7; 2.5, 'abc' and blobs read nothing.
std::optional<std::int32_t> IntegerValue(sqlite3_stmt* statement, int column);

// Steps through a query of (key, value), keeping every row whose value reads
// as a 32-bit integer and counting the others in `skipped`. The rows read
// before an error stay in `values`. SQLITE_OK once every row is read.
int ReadRows(sqlite3* db, const char* sql, Values& values, int& skipped);

// Every row of the prefs table that still reads, past a broken index.
Values SalvageRows(sqlite3* db);

// Whether a result code says the file is no database or a damaged one.
bool IsDamage(int code);

// Whether a result code says the file or its disk refuses the change for now
// (read-only, full, locked, failing), whatever the database holds.
bool IsRefusedByDisk(int code);

}  // namespace seki::sqlite
