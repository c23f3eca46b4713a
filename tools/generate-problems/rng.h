#pragma once
#include <cstdint>

// A small generator of our own, so that one seed gives the same problems with every standard
// library (the standard distributions differ between them).
namespace seki::generate {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < bound
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    // true once in `in` draws on average
    bool Chance(int one, int in) { return Below(in) < one; }

private:
    std::uint64_t state_;
};

}  // namespace seki::generate
