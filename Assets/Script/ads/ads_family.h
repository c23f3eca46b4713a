#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "Assets/Script/services.h"

namespace seki {

// The consent and ad behaviours: UMPMessage, Ad2, AdScreen, PrivacyChoices.
std::vector<std::string> AdsBehaviourNames();
std::unique_ptr<Behaviour> CreateAdsBehaviour(std::string_view class_name, const Services& services);

}  // namespace seki
