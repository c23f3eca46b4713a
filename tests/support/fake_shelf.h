#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/problem_shelf.h"

namespace seki::testing {

// The learner's library and the practice sets, as far as the behaviours see them: the problems
// it holds, and what it answers for the next unsolved one after a problem.
class FakeShelf : public ProblemShelf {
public:
    std::vector<std::string> held;
    std::map<std::string, Place> next;

    bool Holds(const std::string& problem) const override {
        return std::find(held.begin(), held.end(), problem) != held.end();
    }
    std::optional<Place> NextUnsolvedAfter(const std::string& problem) const override {
        const auto found = next.find(problem);
        return found == next.end() ? std::nullopt : std::optional<Place>(found->second);
    }
};

}  // namespace seki::testing
