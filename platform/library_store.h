#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The learner's own problems as the store keeps them: the collections added,
// each problem's place in its copied file, and each problem's progress,
// keyed by the problem's id so that the same problem anywhere shares it.
namespace seki {

struct LibraryCollection {
    std::int64_t id = 0;
    std::string name;
    std::string folder;  // below <data>/library/, chosen by the app
    std::int64_t added_ms = 0;
    int problems = 0;
    int solved = 0;
};

struct LibraryEntry {
    std::int64_t collection = 0;
    int number = 0;    // the problem's place in the collection, from 1
    std::string id;    // "sgf:<hash>"
    std::string file;  // the copied file, below the collection's folder; the id finds the problem in it
    std::string name;
};

struct LibraryProgress {
    bool solved = false;
    int tries = 0;
};

// Reads query the disk when asked (the first screen needs none of it); a
// write is durable once it returns. Only the UI thread may use a store.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;
    virtual std::vector<LibraryCollection> Collections() const = 0;
    virtual std::vector<LibraryEntry> Problems(std::int64_t collection) const = 0;
    // The first entry of the problem with this id, in any collection.
    virtual std::optional<LibraryEntry> Find(const std::string& id) const = 0;
    // A collection and all its problems, as one change; its id, or none when refused.
    virtual std::optional<std::int64_t> Add(const LibraryCollection& collection,
                                            const std::vector<LibraryEntry>& problems) = 0;
    // The collection and its problems; the progress stays with the ids.
    virtual void Remove(std::int64_t collection) = 0;
    virtual LibraryProgress Progress(const std::string& id) const = 0;
    // The progress of every problem of a collection that has some, by id, in one read.
    virtual std::map<std::string, LibraryProgress> ProgressIn(std::int64_t collection) const = 0;
    // One try at the problem; solved: it ended right. A solve is kept for good.
    virtual void RecordTry(const std::string& id, bool solved) = 0;
};

}  // namespace seki
