#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/navigation/goto_page.h"
#include "Assets/Script/services.h"

namespace seki {

// Navigation buttons only.
class GotoPageName : public GotoPageBehaviour {
public:
    explicit GotoPageName(const Services& services) : GotoPageBehaviour(services.navigator) {}
};

// Navigation buttons; the back key ends the app (the main screen's role).
class MainButton : public GotoPageBehaviour {
public:
    explicit MainButton(const Services& services);
    void Update() override;

private:
    const PlatformInfo& platform_;
};

// The back key returns to the main screen.
class EscapeMain : public Behaviour {
public:
    explicit EscapeMain(const Services& services) : platform_(services.platform), navigator_(services.navigator) {}
    void Update() override;

private:
    const PlatformInfo& platform_;
    Navigator& navigator_;
};

}  // namespace seki
