/*
 * Cuts a collection into its top-level trees in one pass, tracking only bracket depth and whether
 * it is inside a value. The texts are views into the input, which must outlive them.
 */
#include "library/game_trees.h"

namespace seki::library {

std::vector<GameTree> SplitGameTrees(std::string_view text) {
    std::vector<GameTree> trees;
    int depth = 0;
    int line = 1;
    bool in_value = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (in_value) {
            // Steps over the escaped character, so "\]" does not end the value; a line break
            // stepped over still counts.
            if (c == '\\' && i + 1 < text.size()) {
                if (text[i + 1] == '\n') ++line;
                ++i;
            } else if (c == ']') {
                in_value = false;
            }
            continue;
        }
        // Outside a tree a '[' is plain text and must not hide the next '('.
        if (c == '[' && depth > 0) {
            in_value = true;
        } else if (c == '(') {
            if (depth++ == 0) {
                start = i;
                trees.push_back({{}, line, 0});
            }
        } else if (c == ')' && depth > 0) {
            if (--depth == 0) trees.back().text = text.substr(start, i + 1 - start);
        } else if (c == ';' && depth > 0) {
            ++trees.back().nodes;
        }
    }
    if (depth > 0) trees.back().text = text.substr(start);
    return trees;
}

}  // namespace seki::library
