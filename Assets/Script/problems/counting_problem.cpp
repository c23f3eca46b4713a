/*
 * Judges typed counts in two stages. A parse operation turns one box's text into a number and
 * records whether that worked; Action then compares the stored numbers with the catalogue's and
 * passes the result to the shared problem screen. The flags kept for each box link the stages and
 * decide when the hint is shown.
 */
#include "Assets/Script/problems/counting_problem.h"

#include "Assets/Script/problems/counting_entries.h"

namespace seki {

CountingProblem::CountingProblem(const Problem& problem, const Services& services)
    : problem_(problem), numbers_(services.numbers), log_(services.log), screen_(problem, services) {
    screen_.DeclareFields([this](const std::string& name, ScreenObject*& slot) { DeclareObject(name, slot); },
                          [this](const std::string& name, Label*& slot) { DeclareLabel(name, slot); });
    const std::size_t count = problem.expected.size();
    // The number of expected values sets how many boxes are used, at most two: with one value only
    // Black is declared, and the White slot is ignored throughout.
    for (std::size_t i = 0; i < count; ++i) DeclareTextField(std::string(kCountingEntries[i].field), entries_[i].field);
    for (std::size_t i = 0; i < count; ++i)
        DeclareOperation(std::string(kCountingEntries[i].operation), [this, i] { Parse(i); });
    DeclareObject("Hint", hint_);
    DeclareOperation("Action", [this] { Check(); });
    DeclareOperation("Reset", [this] { screen_.Reset(); });
}

// A text that is no number leaves the number as it was, and the box is not
// taken for an answer until it holds a number again.
void CountingProblem::Parse(std::size_t entry) {
    Entry& parsed = entries_[entry];
    // The box's text is read here only, so Action sees a newly typed number only after that box's
    // parse operation has run.
    if (auto number = numbers_.Parse(parsed.field->Text())) {
        parsed.number = *number;
        parsed.holds_number = true;
        // Both conditions matter: correcting Black while White still holds unusable text must
        // leave the hint up.
        if (hint_shown_ && EveryBoxHoldsANumber()) {
            hint_->Hide();
            hint_shown_ = false;
        }
        return;
    }
    parsed.holds_number = false;
    log_.Error(problem_.name + ": the text in " + std::string(kCountingEntries[entry].field) +
               " is not a number; the answer is not checked until it is");
}

void CountingProblem::Check() {
    // Returning here keeps the stored progress untouched, so a typing slip does not count as a
    // wrong answer.
    if (!EveryBoxHoldsANumber()) {
        hint_->Show();
        hint_shown_ = true;
        return;
    }
    if (Right())
        screen_.Solve();
    else
        screen_.AnswerWrong();
    // Reached after a right or a wrong answer, but not when the hint was shown.
    screen_.ApplySound();
}

bool CountingProblem::EveryBoxHoldsANumber() const {
    // A box that was never parsed passes, since its flag starts true, and it is then judged as
    // 0.0.
    for (std::size_t i = 0; i < problem_.expected.size(); ++i)
        if (!entries_[i].holds_number) return false;
    return true;
}

// Exact float equality: not-a-number matches nothing.
bool CountingProblem::Right() const {
    // Position matters: with {5, 7} expected, 5 and 7 are right but 7 and 5 are wrong.
    for (std::size_t i = 0; i < problem_.expected.size(); ++i)
        if (!(entries_[i].number == problem_.expected[i])) return false;
    return true;
}

}  // namespace seki
