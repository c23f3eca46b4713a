/*
 * Runs the main screen's entries for going on with the problems and for reviewing, and the switch
 * for review. The Start of each entry works out afresh from the stores whether there is something
 * to offer, and its operation opens it. The switch and the review entry are linked only by the
 * stored setting: the switch writes it, and the entry's Update notices the change.
 */
#include "Assets/Script/learning/main_entries.h"

#include "Assets/Script/catalogue/screen_names.h"
#include "Assets/Script/learning/course_path.h"
#include "Assets/Script/learning/filled_text.h"
#include "Assets/Script/learning/review_schedule.h"

namespace seki {

ContinueEntry::ContinueEntry(const Services& services, Learning& learning)
    : store_(services.store), navigator_(services.navigator), texts_(services.translator), learning_(learning) {
    DeclareObject("Entry", entry_);
    DeclareLabel("Caption", caption_);
    DeclareOperation("Continue", [this] {
        if (!screen_.empty()) navigator_.LoadScene(screen_);
    });
}

void ContinueEntry::Start() {
    const std::string caption = texts_.Translate(SEKI_TEXT("Behaviours", "Continue: %1, problem %2"));
    const Attempt* last = LastAttempt(learning_.history);
    // The shelf is asked only when the last attempt was at a problem the course does not know and
    // a shelf is there; otherwise in_set stays empty and the course decides.
    const auto in_set = last && !FindProblem(last->problem) && learning_.shelf
                            ? learning_.shelf->NextUnsolvedAfter(last->problem)
                            : std::nullopt;
    if (in_set) {
        screen_ = in_set->problem;  // a library problem's screen is named by its id
        caption_->SetText(FilledText(caption, {in_set->set, std::to_string(in_set->number)}));
        return entry_->Show();
    }
    const Problem* problem = ContinueProblem(store_, learning_.history);
    // An empty name makes the Continue operation do nothing.
    screen_ = problem ? problem->name : std::string();
    if (!problem) return entry_->Hide();
    const Chapter& chapter = *FindChapter(problem->chapter);
    caption_->SetText(
        FilledText(caption, {texts_.TranslateTitle(chapter.title), std::to_string(NumberInChapter(*problem))}));
    entry_->Show();
}

ReviewEntry::ReviewEntry(const Services& services, Learning& learning)
    : navigator_(services.navigator),
      texts_(services.translator),
      settings_(services.user_settings),
      learning_(learning) {
    DeclareObject("Entry", entry_);
    DeclareLabel("Caption", caption_);
    DeclareOperation("Review", [this] {
        // The run has to begin before the scene is loaded, because the review screen goes on with
        // the run held in learning_.
        learning_.run.Begin(learning_.history, learning_.clock.NowMs(), learning_.shelf);
        navigator_.LoadScene(kReviewScreen);
    });
}

void ReviewEntry::Start() {
    // Stored before the early return below, so that Update compares with the value used here and
    // does not call Start in every frame while review is off.
    on_ = ReviewOn(settings_);
    // With review off nothing is counted, and the 0 hides the entry just as having no problem due
    // does.
    const std::size_t due = on_ ? DueBoxes(learning_.history, learning_.clock.NowMs(), learning_.shelf).size() : 0;
    if (due == 0) return entry_->Hide();
    caption_->SetText(FilledText(texts_.Translate(SEKI_TEXT("Behaviours", "Review: %1 due")), {std::to_string(due)}));
    entry_->Show();
}

void ReviewEntry::Update() {
    // Only a change of the setting renews the count; problems that fall due while the screen is
    // open are not added.
    if (ReviewOn(settings_) != on_) Start();
}

// Only the off value turns review off, so a setting that was never written counts as on.
bool ReviewOn(const SettingsStore& settings) { return settings.Read(setting::kReview) != setting::kOff; }

ReviewSetting::ReviewSetting(const Services& services) : settings_(services.user_settings) {
    DeclareObject("Review", on_);
    for (const bool on : {true, false})
        DeclareOperation(on ? "ReviewOn" : "ReviewOff", [this, on] {
            settings_.Write(setting::kReview, on ? setting::kOn : setting::kOff);
            Start();
        });
}

void ReviewSetting::Start() { ReviewOn(settings_) ? on_->Show() : on_->Hide(); }

}  // namespace seki
