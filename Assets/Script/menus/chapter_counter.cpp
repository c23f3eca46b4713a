#include "Assets/Script/menus/chapter_counter.h"

#include "Assets/Script/count_text.h"

namespace seki {

ChapterCounter::ChapterCounter(const Chapter& chapter, const Services& services)
    : chapter_(chapter), store_(services.store), texts_(services.translator), counters_(chapter) {
    DeclareLabel("CountSub", count_sub_);
}

void ChapterCounter::Start() {
    for (std::size_t i = 0; i < chapter_.problems.size(); ++i) counters_.Count(i, chapter_.problems[i], store_);
    const float total = counters_.Total();
    count_sub_->SetText(CountText(total) + chapter_.denominator);
    // A full chapter reads "All clear", set in the same step so the full count never shows.
    if (total == static_cast<float>(chapter_.problems.size()))
        count_sub_->SetText(texts_.Translate(SEKI_TEXT("Behaviours", "All clear")));
}

}  // namespace seki
