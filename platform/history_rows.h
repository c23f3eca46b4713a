#pragma once
#include <vector>

#include "platform/history_store.h"

namespace seki {

// The rows a history store holds in memory, and how a save changes them; the
// same for every medium.
class HistoryRows {
public:
    const std::vector<Attempt>& attempts() const { return attempts_; }
    const std::vector<ReviewBox>& boxes() const { return boxes_; }

    // Adds the attempt (giving it the next id when it has none) or replaces
    // the one with its id.
    void Keep(Attempt& attempt);
    void Apply(const ReviewChange& change);
    // The next id a new attempt gets.
    std::int64_t NextId() const;

private:
    std::vector<Attempt> attempts_;
    std::vector<ReviewBox> boxes_;
};

}  // namespace seki
