/*
 * Stands between the problems of a review run: each start opens the next one or, with none left,
 * shows the result. The run is kept in Learning, outside this screen.
 */
#include "Assets/Script/learning/review_summary.h"

#include "Assets/Script/catalogue/screen_names.h"
#include "Assets/Script/learning/filled_text.h"

namespace seki {

ReviewSummary::ReviewSummary(const Services& services, Learning& learning)
    : navigator_(services.navigator), texts_(services.translator), learning_(learning) {
    DeclareLabel("Summary", summary_);
    DeclareObject("Done", done_);
}

void ReviewSummary::Start() {
    ReviewRun& run = learning_.run;
    // Advance moves the run on, so every start uses up one problem.
    if (const auto next = run.Advance()) {
        const Problem* problem = FindProblem(*next);
        return navigator_.LoadScene(problem ? ReviewScreenName(*problem) : LibraryReviewScreenName(*next));
    }
    // A run stays active after its last problem, because Advance does not empty the list; an
    // inactive one has no problems at all.
    summary_->SetText(
        run.Active()
            ? FilledText(texts_.Translate(SEKI_TEXT("Behaviours", "Review done: %1 of %2 right at the first touch")),
                         {std::to_string(run.RightFirst(learning_.history)), std::to_string(run.Size())})
            : texts_.Translate(SEKI_TEXT("Behaviours", "Nothing is due for review")));
    done_->Show();
}

}  // namespace seki
