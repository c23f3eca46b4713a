#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/learning/visit_record.h"
#include "Assets/Script/progress_store.h"
#include "Assets/Script/services.h"
#include "platform/screen_object.h"

namespace seki {

// What the three kinds of problem screen have in common: the sound-effect
// object, the two messages, the four button captions, the solved mark, the
// stones of the solution, and the looks and answers built from them. Each
// problem behaviour owns one and declares its fields first.
class ProblemLooks {
public:
    using DeclareObject = std::function<void(const std::string& name, ScreenObject*& slot)>;
    using DeclareLabel = std::function<void(const std::string& name, Label*& slot)>;

    ProblemLooks(const Problem& problem, const Services& services);
    ProblemLooks(const ProblemLooks&) = delete;
    ProblemLooks& operator=(const ProblemLooks&) = delete;

    // SoundEffect, Description, Good, Main, Next, Again, Back, Ok, then the
    // stones shown when solved and the stones hidden when solved, in row order.
    void DeclareFields(const DeclareObject& object, const DeclareLabel& label);

    // The start step: the six texts (in the user's language), the look the stored value asks for (none
    // when it is neither 0 nor 1), then the sound rule.
    void Open();
    // Writes 0 and shows the wrong-answer message; nothing else changes.
    void AnswerWrong();
    // Writes 1 and shows the whole solved look.
    void Solve();
    // Writes 1 and shows the solved look except the stones shown when solved,
    // which a multi-point screen shows one by one as their points are found.
    void Complete();
    // A point of several found: the answer goes on.
    void FindPoint() { visit_.Touch(true, false); }
    // A hint shown on the board: the visit's attempt records it.
    void UseHint() { visit_.Hint(); }
    // Writes 0 and shows the unsolved look.
    void Reset();
    void ApplySound();

    ScreenObject& ShownStone(std::size_t index) { return *shown_[index].object; }

private:
    struct Stone {
        std::string name;
        ScreenObject* object = nullptr;
    };
    void Record(bool solved);
    void ShowLook(bool solved);
    void ShowOutcome(bool solved);
    void ToggleHiddenStones(bool solved);

    const Problem& problem_;
    ProgressStore& store_;
    const Translator& texts_;
    ScreenObject* sound_effect_ = nullptr;
    std::array<Label*, 6> labels_{};
    ScreenObject* ok_ = nullptr;
    std::vector<Stone> shown_;
    std::vector<Stone> hidden_;
    VisitRecord visit_;
};

}  // namespace seki
