#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"

// The catalogue table (layouts/problems/catalogue.txt) read into complete catalogue rows:
// everything the table leaves out (keys, stone and operation names, denominators) is derived here.
namespace seki {

struct CatalogueTable {
    std::vector<Chapter> chapters;
    std::vector<std::string> errors;  // "12: ...", by line number; empty when the table is sound
};

CatalogueTable ReadCatalogueTable(std::string_view text);

}  // namespace seki
