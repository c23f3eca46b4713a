// generate-catalogue TABLE OUTPUT: reads the catalogue table and writes the C++ source
// of its rows; on a fault in the table prints "TABLE:LINE: what" for each and exits 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/generate-catalogue/catalogue_source.h"
#include "tools/generate-catalogue/catalogue_table.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate-catalogue TABLE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read the catalogue table\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const seki::CatalogueTable table = seki::ReadCatalogueTable(text.str());
    for (const auto& error : table.errors) std::cerr << argv[1] << ":" << error << "\n";
    if (!table.errors.empty()) return 1;

    std::ostringstream source;
    seki::WriteCatalogueSource(table.chapters, source);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << source.str();
    if (!out.flush()) {
        std::cerr << argv[2] << ": cannot write the catalogue source\n";
        return 1;
    }
    return 0;
}
