#pragma once
#include <array>
#include <cstddef>

#include "platform/behaviour.h"
#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/problems/problem_screen.h"
#include "Assets/Script/services.h"

namespace seki {

// A problem answered by typing counts: one for Black and one for White (two
// expected numbers), or a single one in Black. The parse operations read the
// entry fields into numbers; Action only compares the numbers last read.
class CountingProblem : public Behaviour {
public:
    CountingProblem(const Problem& problem, const Services& services);
    void Start() override { screen_.Open(); }

private:
    struct Entry {
        TextField* field = nullptr;
        // B for Black, W for White: the number last parsed, 0.0 before any.
        float number = 0.0f;
    };
    void Parse(std::size_t entry);
    bool Right() const;

    const Problem& problem_;
    const NumberParser& numbers_;
    Log& log_;
    ProblemScreen screen_;
    std::array<Entry, 2> entries_{};
};

}  // namespace seki
