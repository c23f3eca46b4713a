/*
 * Prints the catalogue listing if any argument is --list-problems, otherwise the usage text with
 * exit code 2.
 */
#include <iostream>
#include <string_view>

#include "catalogue/listing.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--list-problems") {
            seki::WriteCatalogueListing(std::cout);
            return 0;
        }
    }
    std::cerr << "usage: seki --list-problems\n";
    return 2;
}
