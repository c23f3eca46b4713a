#pragma once
#include <optional>
#include <string>

namespace seki {

// The problems beyond the course that can be opened now by their id
// ("sgf:<hash>"): the learner's library and the practice sets. A problem of a
// collection that was removed keeps its history but cannot be opened.
class ProblemShelf {
public:
    // A problem of a set (a practice set, or the learner's collection that holds it): its id, the
    // set's name as the learner reads it, and its number in the set, from 1.
    struct Place {
        std::string problem;
        std::string set;
        int number = 0;
    };

    virtual ~ProblemShelf() = default;
    virtual bool Holds(const std::string& problem) const = 0;
    // The first unsolved problem after this one in its set, coming round to the set's start; none
    // when every one is solved or the problem is in no set.
    virtual std::optional<Place> NextUnsolvedAfter(const std::string& problem) const = 0;
};

}  // namespace seki
