/*
 * Runs the parts that problem screens share: fixed texts, outcome marks, stones, the stored flag
 * and the visit's record. The owner declares the fields first, because Open and the answers use
 * the pointers held in those slots. An answer goes to the visit first, then to the store, and then
 * changes the look.
 */
#include "Assets/Script/problems/problem_looks.h"

#include "Assets/Script/sound_rule.h"

namespace seki {
namespace {

struct LabelText {
    const char* field;
    const char* text;
};

// The same on every problem screen, set in this order. The blanks around each
// line break and the typographic apostrophe are part of the texts.
constexpr std::array<LabelText, 6> kLabelTexts = {{
    {"Description", SEKI_TEXT("Behaviours", "Try to think it through again~!")},
    {"Good", SEKI_TEXT("Behaviours", "That\u2019s correct~!")},
    {"Main", SEKI_TEXT("Behaviours", "Back to \n Main")},
    {"Next", SEKI_TEXT("Behaviours", "Next \n Question")},
    {"Again", SEKI_TEXT("Behaviours", "Solve \n again")},
    {"Back", SEKI_TEXT("Behaviours", "Previous \n Question")},
}};

// Positions of the first two rows of kLabelTexts, which are also their places in labels_. Moving
// those rows means changing these too.
enum LabelIndex : std::size_t { kDescription, kGood };

void SetShown(ScreenObject& object, bool shown) { shown ? object.Show() : object.Hide(); }

}  // namespace

ProblemLooks::ProblemLooks(const Problem& problem, const Services& services)
    : problem_(problem), store_(services.store), texts_(services.translator), visit_(problem.key, services.learning) {
    // Both lists must be full before DeclareFields hands out references to their slots; a stone
    // added later would have no field.
    for (const auto& name : problem.shown) shown_.push_back({name});
    for (const auto& name : problem.hidden) hidden_.push_back({name});
}

void ProblemLooks::DeclareFields(const DeclareObject& object, const DeclareLabel& label) {
    object("SoundEffect", sound_effect_);
    for (std::size_t i = 0; i < kLabelTexts.size(); ++i) label(kLabelTexts[i].field, labels_[i]);
    object("Ok", ok_);
    for (auto& stone : shown_) object(stone.name, stone.object);
    for (auto& stone : hidden_) object(stone.name, stone.object);
}

void ProblemLooks::Open() {
    for (std::size_t i = 0; i < kLabelTexts.size(); ++i) labels_[i]->SetText(texts_.Translate(kLabelTexts[i].text));
    switch (store_.ReadFlag(problem_.key)) {
        case StoredFlag::Zero:
            ShowLook(false);
            break;
        case StoredFlag::One:
            ShowLook(true);
            break;
        // With neither value stored, the marks and stones stay as the layout has them.
        case StoredFlag::Neither:
            break;
    }
    ApplySound();
}

// Writes 0 even over an earlier solve, though the visit leaves an attempt already solved as it is.
// Good, Ok and the stones are not touched.
void ProblemLooks::AnswerWrong() {
    visit_.Touch(false, false);
    Record(false);
    labels_[kDescription]->Show();
}

void ProblemLooks::Solve() {
    visit_.Touch(true, true);
    Record(true);
    ShowLook(true);
}

// Unlike Solve, leaves the stones shown when solved alone: the caller shows each one as its point
// is found.
void ProblemLooks::Complete() {
    visit_.Touch(true, true);
    Record(true);
    ShowOutcome(true);
    ToggleHiddenStones(true);
}

// Ends the attempt without starting another; the next touch does that.
void ProblemLooks::Reset() {
    visit_.Restart();
    Record(false);
    ShowLook(false);
}

void ProblemLooks::ApplySound() { ApplySoundRule(store_, *sound_effect_); }

void ProblemLooks::Record(bool solved) { store_.Write(problem_.key, solved ? 1 : 0); }

// Toggled in a fixed order: Description, Good, Ok, the stones shown when
// solved, then the stones hidden when solved.
void ProblemLooks::ShowLook(bool solved) {
    ShowOutcome(solved);
    for (auto& stone : shown_) SetShown(*stone.object, solved);
    ToggleHiddenStones(solved);
}

// The description is hidden in both cases, so the text of a wrong answer stays neither beside Good
// nor after a reset.
void ProblemLooks::ShowOutcome(bool solved) {
    labels_[kDescription]->Hide();
    SetShown(*labels_[kGood], solved);
    SetShown(*ok_, solved);
}

void ProblemLooks::ToggleHiddenStones(bool solved) {
    for (auto& stone : hidden_) SetShown(*stone.object, !solved);
}

}  // namespace seki
