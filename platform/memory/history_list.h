#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "platform/history_rows.h"
#include "platform/history_store.h"

namespace seki::memory {

// A history kept in memory only.
class HistoryList : public HistoryStore {
public:
    const std::vector<Attempt>& Attempts() const override { return rows_.attempts(); }
    const std::vector<ReviewBox>& Boxes() const override { return rows_.boxes(); }
    void Save(Attempt& attempt, const ReviewChange& change) override {
        rows_.Keep(attempt);
        rows_.Apply(change);
        ++saves_;
    }
    // A box put in place with no attempt (an import).
    void Put(const ReviewBox& box) { rows_.Apply({ReviewChange::Kind::Put, box}); }
    int saves() const { return saves_; }

private:
    HistoryRows rows_;
    int saves_ = 0;
};

// A clock that stands still until a test moves it.
class SettableClock : public Clock {
public:
    explicit SettableClock(std::int64_t now_ms = 1'800'000'000'000) : now_ms_(now_ms) {}
    std::int64_t NowMs() const override { return now_ms_; }
    void Set(std::int64_t now_ms) { now_ms_ = now_ms; }
    void AdvanceDays(double days) { now_ms_ += static_cast<std::int64_t>(days * 86'400'000); }

private:
    std::int64_t now_ms_;
};

}  // namespace seki::memory
