#include "Assets/Script/navigation/navigation.h"

namespace seki {

MainButton::MainButton(const Services& services)
    : GotoPageBehaviour(services.navigator), back_(services.platform) {}

void MainButton::Update() {
    if (back_.Held()) navigator().Quit();
}

std::vector<std::string> NavigationNames() { return {"GotoPageName", "MainButton", "EscapeMain"}; }

std::unique_ptr<Behaviour> CreateNavigation(std::string_view class_name, const Services& services) {
    if (class_name == "GotoPageName") return std::make_unique<GotoPageName>(services);
    if (class_name == "MainButton") return std::make_unique<MainButton>(services);
    if (class_name == "EscapeMain") return std::make_unique<EscapeMain>(services);
    return nullptr;
}

}  // namespace seki
