/*
 * Rounds to the nearest integer, halves away from zero, before printing.
 */
#include "Assets/Script/count_text.h"

#include <cmath>

namespace seki {

std::string CountText(float total) { return std::to_string(static_cast<long long>(std::lround(total))); }

}  // namespace seki
