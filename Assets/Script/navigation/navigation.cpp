#include "Assets/Script/navigation/navigation.h"

#include "Assets/Script/navigation/back_key.h"

namespace seki {

MainButton::MainButton(const Services& services)
    : GotoPageBehaviour(services.navigator), platform_(services.platform) {}

void MainButton::Update() {
    if (BackKeyHeld(platform_)) navigator().Quit();
}

void EscapeMain::Update() { ReturnToMainWhileBackHeld(platform_, navigator_); }

}  // namespace seki
