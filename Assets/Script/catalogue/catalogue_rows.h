#pragma once
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"

namespace seki {

// Every row of layouts/problems/catalogue.txt; its definition is generated at build time.
std::vector<Chapter> CatalogueRows();

}  // namespace seki
