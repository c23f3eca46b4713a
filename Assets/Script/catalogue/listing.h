#pragma once
#include <ostream>

namespace seki {

// The catalogue as tab-separated rows with a header line, in catalogue order.
void WriteCatalogueListing(std::ostream& out);

}  // namespace seki
