#pragma once
#include "Assets/Script/learning/review_run.h"
#include "platform/clock.h"
#include "platform/history_store.h"
#include "platform/problem_shelf.h"
#include "platform/progress_import.h"

namespace seki {

// What the behaviours of keeping on learning share across screens: the
// history, the clock it is written with, the review run in progress, and
// where an imported progress goes (none: imports are not offered), and the
// problems beyond the course a review run can open (none: only the course's).
struct Learning {
    HistoryStore& history;
    const Clock& clock;
    ReviewRun run;
    ProgressImporter* importer = nullptr;
    const ProblemShelf* shelf = nullptr;
};

}  // namespace seki
