#pragma once
#include <cstddef>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/progress_store.h"

namespace seki {

// A chapter's per-problem counters (CountA, CountB, ...): 1.0 when the problem
// was last found solved, 0.0 when found unsolved, untouched by any other value.
class ProblemCounters {
public:
    explicit ProblemCounters(const Chapter& chapter) : counters_(chapter.problems.size(), 0.0f) {}

    // Reads problem i's key, updates its counter and returns what was read.
    StoredFlag Count(std::size_t i, const Problem& problem, const ProgressStore& store) {
        const StoredFlag flag = store.ReadFlag(problem.key);
        if (flag == StoredFlag::Zero) counters_[i] = 0.0f;
        if (flag == StoredFlag::One) counters_[i] = 1.0f;
        return flag;
    }

    // The counters added up in problem order as 32-bit floats.
    float Total() const {
        float total = 0.0f;
        for (float counter : counters_) total += counter;
        return total;
    }

private:
    std::vector<float> counters_;
};

}  // namespace seki
