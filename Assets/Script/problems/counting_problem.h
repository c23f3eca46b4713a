#pragma once
#include <array>
#include <cstddef>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/problems/problem_looks.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// A problem answered by typing counts: one for Black and one for White (two
// expected numbers), or a single one in Black. The parse operations read the
// entry fields into numbers; Action only compares the numbers last read.
// An answer is judged only from numbers the boxes show: while a box holds
// text that is no number, Action judges nothing, writes nothing and shows
// `Hint` instead, which goes as soon as every box holds a number again.
class CountingProblem : public Behaviour {
public:
    CountingProblem(const Problem& problem, const Services& services);
    void Start() override { screen_.Open(); }

private:
    struct Entry {
        TextField* field = nullptr;
        // B for Black, W for White: the number last parsed, 0.0 before any.
        float number = 0.0f;
        // False while the text last parsed was no number.
        bool holds_number = true;
    };
    void Parse(std::size_t entry);
    void Check();
    bool EveryBoxHoldsANumber() const;
    bool Right() const;

    const Problem& problem_;
    const NumberParser& numbers_;
    Log& log_;
    ProblemLooks screen_;
    std::array<Entry, 2> entries_{};
    ScreenObject* hint_ = nullptr;
    bool hint_shown_ = false;  // the layout starts with it hidden
};

}  // namespace seki
