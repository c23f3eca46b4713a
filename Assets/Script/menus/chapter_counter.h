#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/menus/problem_counters.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// A main-screen chapter counter (ClearText1 is chapter X, ClearText2 to
// ClearText21 chapters A to T): counts the chapter once, when the screen starts.
class ChapterCounter : public Behaviour {
public:
    ChapterCounter(const Chapter& chapter, const Services& services);
    void Start() override;

private:
    const Chapter& chapter_;
    const ProgressStore& store_;
    const Translator& texts_;
    Label* count_sub_ = nullptr;
    ProblemCounters counters_;
};

}  // namespace seki
