#include "referee_checks.h"

namespace seki::validate {

void CheckOneAnswer(const Subject&, Referee&, Findings&) {}

}  // namespace seki::validate
