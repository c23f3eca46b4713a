#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/menus/problem_counters.h"
#include "Assets/Script/navigation/back_key.h"
#include "Assets/Script/navigation/goto_page.h"
#include "Assets/Script/services.h"

namespace seki {

// A chapter's menu (AMain, BA ... TA, XA): one solved mark per problem and the
// completion line, rebuilt from the store at start and in every frame, so a
// reset shows on the next frame.
class ChapterMenu : public GotoPageBehaviour {
public:
    ChapterMenu(const Chapter& chapter, const Services& services);
    void Start() override;
    void Update() override;
    // Writes 0 under every key of the chapter, in problem order and as one
    // change, so that a crash never leaves the chapter partly reset; the next
    // refresh shows it.
    void Reset();

private:
    void Refresh();

    const Chapter& chapter_;
    ProgressStore& store_;
    const Translator& texts_;
    BackKey back_;
    Label* count_sub_ = nullptr;
    std::vector<ScreenObject*> marks_;  // Ok, Ok1, ... in problem order
    ProblemCounters counters_;
};

}  // namespace seki
