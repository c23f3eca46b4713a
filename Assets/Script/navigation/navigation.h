#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/navigation/back_key.h"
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
    void Start() override { back_.Start(); }
    void Update() override;

private:
    BackKey back_;
};

// The back key returns to the main screen.
class EscapeMain : public Behaviour {
public:
    explicit EscapeMain(const Services& services) : back_(services.platform), navigator_(services.navigator) {}
    void Start() override { back_.Start(); }
    void Update() override { back_.ReturnToMainWhileHeld(navigator_); }

private:
    BackKey back_;
    Navigator& navigator_;
};

}  // namespace seki
