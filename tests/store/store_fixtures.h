/*
 * Gives store tests a scratch folder and a direct SQLite view of a store file, so what a store
 * wrote can be compared with what is really on disk. TempFolder hands out a file path without
 * creating the file, and RawDatabase opens a path through its own connection to run SQL on it.
 * Both own their resource and release it in the destructor, so a RawDatabase declared after its
 * TempFolder closes before the folder goes.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace seki::store_testing {

namespace fs = std::filesystem;

// A fresh folder under the test temporary directory, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = ::testing::TempDir() + "seki-store-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and pattern names the
        // real folder afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    // A copy's destructor would remove the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload reports a failure without throwing, which a destructor must not
        // do.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path file() const { return path_ / "progress.sqlite"; }

private:
    fs::path path_;
};

// A second, independent connection to a store file, as an outside tool would open it.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase() { sqlite3_close(db_); }

    void Exec(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // SQLite allocated the message, so its text is copied before sqlite3_free and the
            // throw.
            const std::string text = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error(sql + ": " + text);
        }
    }
    // The first column of the first row, as text.
    void Query(const std::string& sql, std::string& first) {
        first.clear();
        sqlite3_exec(
            db_, sql.c_str(),
            [](void* out, int, char** values, char**) {
                // SQLite calls this once per row; the empty test keeps later rows from replacing a
                // stored value.
                if (static_cast<std::string*>(out)->empty() && values[0]) *static_cast<std::string*>(out) = values[0];
                return 0;
            },
            &first, nullptr);
    }
    std::string IntegrityCheck() {
        std::string result;
        sqlite3_exec(
            db_, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
        return result;
    }
    std::map<std::string, long long> Rows() {
        std::map<std::string, long long> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr);
        // The column text lives only until the next step or finalize; the map's string key copies
        // it.
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int64(statement, 1);
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace seki::store_testing
