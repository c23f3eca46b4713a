#pragma once
#include <sqlite3.h>

#include <map>

#include "platform/library_store.h"
#include "platform/log.h"

// The library's three tables of a progress file.
namespace seki::sqlite {

inline constexpr const char* kCreateLibraryCollections =
    "CREATE TABLE IF NOT EXISTS library_collections(id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
    "folder TEXT NOT NULL UNIQUE, added_ms INTEGER NOT NULL)";
inline constexpr const char* kCreateLibraryProblems =
    "CREATE TABLE IF NOT EXISTS library_problems(collection INTEGER NOT NULL, number INTEGER NOT NULL, "
    "id TEXT NOT NULL, file TEXT NOT NULL, name TEXT NOT NULL, PRIMARY KEY (collection, number))";
inline constexpr const char* kCreateLibraryProgress =
    "CREATE TABLE IF NOT EXISTS library_progress(id TEXT PRIMARY KEY, solved INTEGER NOT NULL, "
    "tries INTEGER NOT NULL)";

}  // namespace seki::sqlite

namespace seki {

// The library on the store's connection, which must outlive it. Without one
// (a file that takes no write) the library is empty, an add is refused and
// progress is kept for the session only; each refused write is an error line.
class SqliteLibrary : public LibraryStore {
public:
    explicit SqliteLibrary(Log& log) : log_(log) {}
    void Use(sqlite3* db) { db_ = db; }

    std::vector<LibraryCollection> Collections() const override;
    std::vector<LibraryEntry> Problems(std::int64_t collection) const override;
    std::optional<LibraryEntry> Find(const std::string& id) const override;
    std::optional<std::int64_t> Add(const LibraryCollection& collection,
                                    const std::vector<LibraryEntry>& problems) override;
    void Remove(std::int64_t collection) override;
    LibraryProgress Progress(const std::string& id) const override;
    std::map<std::string, LibraryProgress> ProgressIn(std::int64_t collection) const override;
    void RecordTry(const std::string& id, bool solved) override;

private:
    void Refused(const std::string& what) const;
    std::vector<LibraryEntry> Entries(const char* sql, const std::string* id, std::int64_t collection) const;

    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, LibraryProgress> unsaved_;  // progress the file did not take
};

}  // namespace seki
