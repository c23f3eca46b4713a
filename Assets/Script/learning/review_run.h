#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/history_store.h"

namespace seki {

// One run through the problems due when it started, one after another.
class ReviewRun {
public:
    // Takes the problems due now; any run before ends.
    void Begin(const HistoryStore& history, std::int64_t now_ms);
    // The next problem of the run (its course key), none once all were opened.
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
