#pragma once
#include <chrono>
#include <cstdint>

namespace seki {

// Wall-clock time, so that tests can move it instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the epoch.
    virtual std::int64_t NowMs() const = 0;
};

class SystemClock : public Clock {
public:
    std::int64_t NowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace seki
