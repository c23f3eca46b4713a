/*
 * Drives the panel that marks the end of a chapter. The constructor binds the screen's objects and
 * looks up the following chapter once, and Start fills in the texts. From then on Update only
 * switches the moment on or off, when the answer Due reads from the stored progress changes.
 */
#include "Assets/Script/learning/chapter_end.h"

#include "Assets/Script/catalogue/screen_names.h"
#include "Assets/Script/learning/course_path.h"
#include "Assets/Script/learning/filled_text.h"

namespace seki {

// The place is part of the name, so chapter A can have both "ChapterDone A" and "NextChapter A".
std::string ChapterEnd::ClassName(const Chapter& chapter, Where where) {
    return (where == Where::Menu ? "ChapterDone " : "NextChapter ") + std::string(1, chapter.letter);
}

ChapterEnd::ChapterEnd(const Chapter& chapter, Where where, const Services& services)
    : chapter_(chapter),
      where_(where),
      store_(services.store),
      texts_(services.translator),
      navigator_(services.navigator),
      next_(NextChapter(chapter)) {
    DeclareObject("Moment", moment_);
    DeclareLabel("Caption", caption_);
    DeclareObject("Next", next_button_);
    DeclareLabel("NextCaption", next_caption_);
    DeclareOperation("NextChapter", [this] {
        if (next_) navigator_.LoadScene(MenuScreenName(next_->letter));
    });
}

void ChapterEnd::Start() {
    const std::string letter(1, chapter_.letter);
    caption_->SetText(
        where_ == Where::Menu
            ? FilledText(texts_.Translate(SEKI_TEXT("Behaviours", "Chapter %1 finished: every problem solved")),
                         {letter})
            : FilledText(texts_.Translate(SEKI_TEXT("Behaviours", "The last problem of chapter %1")), {letter}));
    if (next_) {
        next_caption_->SetText(FilledText(texts_.Translate(SEKI_TEXT("Behaviours", "Next chapter: %1 · %2")),
                                          {std::string(1, next_->letter), texts_.TranslateTitle(next_->title)}));
        next_button_->Show();
    } else {
        next_button_->Hide();
    }
    // Visibility is set here whatever shown_ held, since its initial false says nothing about the
    // object. Update relies on the two agreeing from here on.
    shown_ = Due();
    shown_ ? moment_->Show() : moment_->Hide();
}

void ChapterEnd::Update() {
    const bool due = Due();
    if (due == shown_) return;
    shown_ = due;
    shown_ ? moment_->Show() : moment_->Hide();
}

bool ChapterEnd::Due() const {
    if (where_ == Where::Menu) return ChapterFinished(chapter_, store_);
    // back() needs a chapter with at least one problem.
    return store_.ReadFlag(chapter_.problems.back().key) == StoredFlag::One;
}

}  // namespace seki
