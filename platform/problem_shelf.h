#pragma once
#include <string>

namespace seki {

// The problems beyond the course that can be opened now by their id
// ("sgf:<hash>"): the learner's library and the practice sets. A problem of a
// collection that was removed keeps its history but cannot be opened.
class ProblemShelf {
public:
    virtual ~ProblemShelf() = default;
    virtual bool Holds(const std::string& problem) const = 0;
};

}  // namespace seki
