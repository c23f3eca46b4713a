#pragma once
#include "Assets/Script/learning/review_run.h"
#include "platform/clock.h"
#include "platform/history_store.h"

namespace seki {

// What the behaviours of keeping on learning share across screens: the
// history, the clock it is written with and the review run in progress.
struct Learning {
    HistoryStore& history;
    const Clock& clock;
    ReviewRun run;
};

}  // namespace seki
