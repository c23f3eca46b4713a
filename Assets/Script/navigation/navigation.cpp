/*
 * Ends the app from the main screen's back key.
 */
#include "Assets/Script/navigation/navigation.h"

namespace seki {

MainButton::MainButton(const Services& services) : GotoPageBehaviour(services.navigator), back_(services.platform) {}

void MainButton::Update() {
    // Held() must run in each frame, because it also notices the release that arms the next press.
    if (back_.Held()) navigator().Quit();
}

}  // namespace seki
