#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace seki {

// One visit's work on one problem. `problem` is a course key ("aaa") or a
// library problem's id ("sgf:<hash>").
struct Attempt {
    std::int64_t id = 0;  // 0 until the attempt is first saved
    std::string problem;
    std::int64_t started_ms = 0;
    bool first_right = false;  // the visit's first judged touch was right
    int wrong_touches = 0;     // before the right answer, or in all when never solved
    bool solved = false;
    bool hint = false;
    bool operator==(const Attempt&) const = default;
};

// A problem waiting to be reviewed: its box (1 to 5) and when it is due.
struct ReviewBox {
    std::string problem;
    int box = 1;
    std::int64_t due_ms = 0;
    bool operator==(const ReviewBox&) const = default;
};

// What changes in review with one save: a box put in place, a problem taken
// out of review, or nothing.
struct ReviewChange {
    enum class Kind { None, Put, Remove };
    Kind kind = Kind::None;
    ReviewBox box;  // for Remove, only its problem counts
};

// The learner's history and review boxes. Everything is read when the store
// opens, so reads never touch the medium; each save is one change that is
// durable once it returns.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    // In the order they were first saved.
    virtual const std::vector<Attempt>& Attempts() const = 0;
    // In problem order.
    virtual const std::vector<ReviewBox>& Boxes() const = 0;
    // Saves the attempt (new when its id is 0, which is then set) and the
    // review change as one change.
    virtual void Save(Attempt& attempt, const ReviewChange& change) = 0;

    std::optional<ReviewBox> BoxOf(const std::string& problem) const {
        for (const ReviewBox& box : Boxes())
            if (box.problem == problem) return box;
        return std::nullopt;
    }
};

}  // namespace seki
