#pragma once
#include <string>

namespace seki {

// A whole-number float total written as a plain decimal integer: 5, never 5.0.
std::string CountText(float total);

}  // namespace seki
