#pragma once
#include <ostream>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki {

// The C++ source that compiles the rows into the app: the definition of CatalogueRows().
void WriteCatalogueSource(const std::vector<Chapter>& chapters, std::ostream& out);

}  // namespace seki
