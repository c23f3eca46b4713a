#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/validate-problems/lines.h"

// A problem file's text with its lines replaced: the root node is kept byte for byte, the answer
// and the wrong moves are written anew.
namespace seki::make_lines {

struct WrongLine {
    validate::Line moves;  // Black's wrong move first
    std::string caption;   // one sentence, shown after "WRONG: "
};

// The root node of the file's one game tree, up to its first variation; none when the text is
// not one tree.
std::optional<std::string_view> RootText(std::string_view text);

// The root, the answer with its proving line and the caption at the line's end (none: ""), then
// each wrong line, as SGF.
std::string FileText(std::string_view root, const validate::Line& right, const std::string& right_caption,
                     const std::vector<WrongLine>& wrong);

}  // namespace seki::make_lines
