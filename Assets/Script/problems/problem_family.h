#pragma once
#include "Assets/Script/registry.h"

namespace seki {

// The 246 problem behaviours, each configured from its catalogue row.
BehaviourFamily ProblemFamily();

}  // namespace seki
