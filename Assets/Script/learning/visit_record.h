#pragma once
#include <string>

#include "Assets/Script/learning/learning.h"
#include "platform/history_store.h"

namespace seki {

// The attempts of one visit to a problem screen, written to the history as
// they happen: the first judged touch starts an attempt (and, the first time
// in the visit, moves the problem in review), each later touch updates it,
// until it is solved. "Solve again" ends it; the next touch starts another,
// which leaves review alone: the visit has seen the answer.
class VisitRecord {
public:
    // No history, no record.
    VisitRecord(std::string problem, Learning* learning) : problem_(std::move(problem)), learning_(learning) {}

    // A judged touch: right or not, and whether it solves the problem.
    void Touch(bool right, bool solves);
    void Restart() { attempt_.reset(); }
    // A hint shown: the attempt is marked, unless it is solved already; one
    // shown before the first touch marks the attempt that touch starts.
    void Hint();

private:
    std::string problem_;
    Learning* learning_;
    std::optional<Attempt> attempt_;
    bool first_of_visit_ = true;
    bool hint_first_ = false;
};

}  // namespace seki
