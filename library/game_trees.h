#pragma once
#include <string_view>
#include <vector>

// The game trees of a collection, found before they are read, so that each
// is read alone (one broken tree leaves the others readable) and a tree of
// too many nodes is refused before it takes any memory.
namespace seki::library {

struct GameTree {
    std::string_view text;  // from its '(' to its ')', or to the end of the file when not closed
    int first_line = 1;
    int nodes = 0;  // the ';' outside property values
};

// Text before the first '(' and between trees is skipped, as SGF allows.
std::vector<GameTree> SplitGameTrees(std::string_view text);

}  // namespace seki::library
