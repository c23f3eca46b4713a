/*
 * Keeps a chapter's solved marks and completion line in step with the progress store by reading it
 * again in each frame. Reset only writes to the store and touches no screen object.
 */
#include "Assets/Script/menus/chapter_menu.h"

#include "Assets/Script/count_text.h"

namespace seki {

ChapterMenu::ChapterMenu(const Chapter& chapter, const Services& services)
    : GotoPageBehaviour(services.navigator),
      chapter_(chapter),
      store_(services.store),
      texts_(services.translator),
      back_(services.platform),
      marks_(chapter.problems.size(), nullptr),
      counters_(chapter) {
    DeclareLabel("CountSub", count_sub_);
    // Three problems give "Ok", "Ok1" and "Ok2". marks_ already has its full size here, so each
    // slot passed by reference is an existing element.
    for (std::size_t i = 0; i < marks_.size(); ++i) DeclareObject(i == 0 ? "Ok" : "Ok" + std::to_string(i), marks_[i]);
    DeclareOperation("Reset", [this] { Reset(); });
}

void ChapterMenu::Start() {
    Refresh();
    back_.Start();
}

void ChapterMenu::Update() {
    Refresh();
    back_.ReturnToMainWhileHeld(navigator());
}

void ChapterMenu::Reset() {
    std::vector<PreferenceEntry> zeros;
    zeros.reserve(chapter_.problems.size());
    for (const Problem& problem : chapter_.problems) zeros.push_back({problem.key, 0});
    store_.WriteAll(zeros);
}

void ChapterMenu::Refresh() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        // One read serves both uses: it updates the problem's counter and selects what happens to
        // its mark.
        switch (counters_.Count(i, chapter_.problems[i], store_)) {
            case StoredFlag::Zero:
                marks_[i]->Hide();
                break;
            case StoredFlag::One:
                marks_[i]->Show();
                break;
            // Any other stored value leaves both the mark and the counter as they were.
            case StoredFlag::Neither:
                break;
        }
    }
    // Built after the loop so that the total includes this pass's reads.
    count_sub_->SetText(texts_.Translate(SEKI_TEXT("Behaviours", "Complete : ")) + CountText(counters_.Total()) +
                        chapter_.denominator);
}

}  // namespace seki
