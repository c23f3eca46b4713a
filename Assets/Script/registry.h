#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/services.h"
#include "platform/behaviour.h"

namespace seki {

// Creates the behaviour a layout names by its class name ("AAA", "BA",
// "ClearText1", "SoundOnOff", ...); null for a name no behaviour bears.
std::unique_ptr<Behaviour> CreateBehaviour(std::string_view class_name, const Services& services);

// Every class name the registry knows.
std::vector<std::string> BehaviourNames();

}  // namespace seki
