/*
 * Cuts a problem's SGF text after its root node and builds new text from that piece. The cut
 * leaves the tree's opening parenthesis unclosed, and FileText relies on this: it appends the
 * variations and then the one closing parenthesis.
 */
#include "tools/make-lines/line_file.h"

#include "go/sgf.h"

namespace seki::make_lines {
namespace {

// Callers pass 1 for from, having written the first move themselves with its comment.
std::string MovesText(const validate::Line& moves, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < moves.size(); ++i)
        text += std::string(";") + (moves[i].colour == go::Colour::Black ? "B[" : "W[") +
                go::SgfPointText(moves[i].point) + "]";
    return text;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

std::optional<std::string_view> RootText(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    // Parentheses inside a property value are plain text, and an escaped "]" does not end the
    // value.
    bool in_value = false;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (in_value) {
            if (c == '\\')
                ++i;
            else if (c == ']')
                in_value = false;
        } else if (c == '[') {
            in_value = true;
        } else if (c == '(' || c == ')') {
            // Whitespace before the variation is dropped because FileText adds its own newline;
            // otherwise each rewrite would lengthen the gap.
            std::size_t end = i;
            while (end > open &&
                   (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\t' || text[end - 1] == '\r'))
                --end;
            return text.substr(0, end);
        }
    }
    return std::nullopt;
}

std::string FileText(std::string_view root, const validate::Line& right, const std::string& right_caption,
                     const std::vector<WrongLine>& wrong) {
    std::string text(root);
    text += "\n(;B[" + go::SgfPointText(right.at(0).point) + "]C[RIGHT]" + MovesText(right, 1);
    // A one-move line gets no caption, since its only node already carries C[RIGHT].
    if (right.size() > 1 && !right_caption.empty()) text += "C[" + Escaped(right_caption) + "]";
    text += ")";
    for (const auto& line : wrong)
        text += "\n(;B[" + go::SgfPointText(line.moves.at(0).point) + "]C[WRONG: " + Escaped(line.caption) + "]" +
                MovesText(line.moves, 1) + ")";
    text += "\n)\n";
    return text;
}

}  // namespace seki::make_lines
