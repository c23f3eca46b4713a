#pragma once
#include <string>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// The end of a chapter: a moment (Moment, with its line Caption) and the way
// on to the next chapter's menu (Next, its caption NextCaption "Next
// chapter: B · Atari"; hidden after the last chapter). On the menu it shows
// once every problem of the chapter is solved; on the chapter's last problem,
// once that one is. Checked in every frame, so a solve or a reset shows at once.
class ChapterEnd : public Behaviour {
public:
    enum class Where { Menu, LastProblem };
    ChapterEnd(const Chapter& chapter, Where where, const Services& services);
    void Start() override;
    void Update() override;

    static std::string ClassName(const Chapter& chapter, Where where);

private:
    bool Due() const;

    const Chapter& chapter_;
    const Where where_;
    const ProgressStore& store_;
    const Translator& texts_;
    Navigator& navigator_;
    const Chapter* next_;
    ScreenObject* moment_ = nullptr;
    Label* caption_ = nullptr;
    ScreenObject* next_button_ = nullptr;
    Label* next_caption_ = nullptr;
    bool shown_ = false;
};

}  // namespace seki
