#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/history_store.h"
#include "platform/problem_shelf.h"

namespace seki {

// One run through the problems due when it started, one after another.
class ReviewRun {
public:
    // Takes the problems due now (the course's and the shelf's); any run before ends.
    void Begin(const HistoryStore& history, std::int64_t now_ms, const ProblemShelf* shelf);
    // The next problem of the run (a course key or a library id), none once all were opened.
    std::optional<std::string> Advance();
    bool Active() const { return !problems_.empty(); }
    std::size_t Size() const { return problems_.size(); }
    // How many problems of the run were right at the first touch of their
    // first visit since the run began.
    std::size_t RightFirst(const HistoryStore& history) const;

private:
    std::vector<std::string> problems_;
    std::size_t next_ = 0;
    std::int64_t began_ms_ = 0;
};

}  // namespace seki
