/*
 * Turns SGF text into a flat vector of nodes linked by index, and converts between point text and
 * board coordinates. ReadSgf hands the text to a Reader used once, whose Collection follows the
 * brackets and nodes and calls Property, which calls Value. They share one position, one line
 * counter and one error text; the first failure returns false up the chain and ends the reading.
 * ReadPointList works on the finished properties and checks what the Reader leaves alone: whether
 * a value names points of the board.
 */
#include "go/sgf.h"

#include <string>
#include <unordered_set>

namespace seki::go {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Taken as a blank in a value: white space, and NUL, which would end the text
// for whatever reads it as a C string.
bool IsBlank(char c) { return IsSpace(c) || c == '\0'; }

// Visible ASCII is quoted and the rest given in hex, so that an error stays printable: 0xe9 has
// the halves 14 and 9 and becomes "byte 0xe9".
std::string CharText(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f) return std::string("'") + c + "'";
    static const char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[u >> 4] + kHex[u & 15];
}

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        unsigned min = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0xc2 && c <= 0xdf) {
            extra = 1;
            min = 0x80;
        } else if (c >= 0xe0 && c <= 0xef) {
            extra = 2;
            min = 0x800;
        } else if (c >= 0xf0 && c <= 0xf4) {
            extra = 3;
            min = 0x10000;
        } else
            return false;
        // Checked before the loop below reads s[i + k]: a character cut off at the end fails here
        // instead of being read past the text.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        // The mask keeps the lead byte's share of the code: 0x1f, 0x0f or 0x07 for one, two or
        // three bytes to follow. For 0xc3 0xa9 that is 3, and 3 * 64 + 0x29 gives 0xe9.
        unsigned code = c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            code = (code << 6) | (d & 0x3f);
        }
        // min refuses a code written in more bytes than it needs: 0xe0 0x80 0x80 decodes to 0,
        // below 0x800. Surrogates and codes past 0x10ffff are refused too.
        if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

class Reader {
public:
    Reader(std::string_view text, std::string_view file) : text_(text), file_(file) {}

    SgfReadResult Read() {
        SgfReadResult result;
        if (!Collection(result.collection)) {
            result.collection = {};
            // line_ is where the reading stopped, or the start of the value when Value set it
            // back.
            result.error = SgfError{std::string(file_), line_, error_};
        }
        return result;
    }

private:
    // One open game tree: where its first node attaches, and its last node so far.
    struct Frame {
        // Both are indices into the collection's nodes. attach is -1 for a tree at the top level,
        // last is -1 until the tree has a node.
        int attach;
        int last;
        // Set once a subtree has opened below last; after that only further subtrees or the
        // closing ')' are accepted.
        bool variations;
    };

    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Needs a character to be left: callers ask AtEnd() first.
    char Peek() const { return text_[pos_]; }
    // Advances one character, counting \n, \r\n, \n\r and \r each as one line break.
    void Advance() {
        const char c = text_[pos_++];
        if (c == '\n' || c == '\r') {
            ++line_;
            // The second character must differ from the first, so "\r\n" is one break while "\n\n"
            // stays two.
            if (!AtEnd() && (Peek() == '\n' || Peek() == '\r') && Peek() != c) ++pos_;
        }
    }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(Peek())) Advance();
    }

    bool Collection(SgfCollection& out) {
        // A stack of its own instead of recursion: deeply nested trees take heap memory and cannot
        // exhaust the call stack.
        std::vector<Frame> open;
        while (true) {
            SkipSpace();
            if (AtEnd()) break;
            const char c = Peek();
            if (c == '(') {
                if (!open.empty()) {
                    Frame& top = open.back();
                    if (top.last < 0) return Fail("a game tree must start with a node (';' missing)");
                    top.variations = true;
                    // push_back may move the frames, so top must not be used after this.
                    open.push_back({top.last, -1, false});
                } else {
                    open.push_back({-1, -1, false});
                }
                Advance();
            } else if (c == ')') {
                if (open.empty()) return Fail("')' without a matching '('");
                if (open.back().last < 0) return Fail("empty game tree");
                open.pop_back();
                Advance();
            } else if (c == ';') {
                if (open.empty()) return Fail("node outside a game tree ('(' missing)");
                Frame& top = open.back();
                if (top.variations) return Fail("node after the variations of its sequence");
                // A tree's first node hangs from attach, each later one from the node before it.
                // In "(;(;)(;))" node 0 is a root, and nodes 1 and 2 both become children of 0.
                const int parent = top.last >= 0 ? top.last : top.attach;
                const int index = static_cast<int>(out.nodes.size());
                out.nodes.push_back(SgfNode{{}, {}, line_});
                if (parent < 0)
                    out.roots.push_back(index);
                else
                    out.nodes[static_cast<std::size_t>(parent)].children.push_back(index);
                top.last = index;
                // Starting afresh is enough, with nothing to restore when a subtree closes: its
                // parent then has variations set and takes no more properties.
                ids_.clear();
                node_values_ = 0;
                Advance();
            } else if (IsUpper(c) || IsLower(c)) {
                if (open.empty() || open.back().last < 0 || open.back().variations)
                    return Fail("property outside a node");
                // The reference into out.nodes holds during the call because Property adds no
                // nodes.
                if (!Property(out.nodes[static_cast<std::size_t>(open.back().last)])) return false;
            } else {
                return Fail("unexpected " + CharText(c));
            }
        }
        if (!open.empty()) return Fail("game tree not closed (')' missing at the end)");
        if (out.roots.empty()) return Fail("no game tree");
        return true;
    }

    bool Property(SgfNode& node) {
        SgfProperty property;
        property.line = line_;
        while (!AtEnd() && (IsUpper(Peek()) || IsLower(Peek()))) {
            // Tested before the letter is added, so a name of exactly kIdLength letters passes and
            // the next letter fails.
            if (property.id.size() == SgfLimits::kIdLength)
                return Fail("property name " + property.id + "... is longer than " +
                            std::to_string(SgfLimits::kIdLength) + " letters");
            property.id += Peek();
            Advance();
        }
        // Lower-case letters are gathered first and refused here, so that the error can show the
        // whole name.
        for (char c : property.id)
            if (!IsUpper(c)) return Fail("property name " + property.id + " must be upper-case letters");
        if (!ids_.insert(property.id).second) return Fail("property " + property.id + " twice in one node");
        if (node.properties.size() == SgfLimits::kNodeProperties)
            return Fail("more than " + std::to_string(SgfLimits::kNodeProperties) + " properties in one node");
        SkipSpace();
        if (AtEnd() || Peek() != '[') return Fail("property " + property.id + " has no value ('[' missing)");
        while (!AtEnd() && Peek() == '[') {
            // Counts across the node's properties, not just this one; Collection sets it to zero
            // at each ';'.
            if (++node_values_ > SgfLimits::kNodeValues)
                return Fail("more than " + std::to_string(SgfLimits::kNodeValues) + " values in one node");
            SgfValue value;
            if (!Value(property.id, value)) return false;
            property.values.push_back(std::move(value));
            SkipSpace();
        }
        node.properties.push_back(std::move(property));
        return true;
    }

    bool Value(const std::string& id, SgfValue& value) {
        value.line = line_;
        Advance();  // '['
        while (true) {
            if (AtEnd()) {
                // Points the error at the value's opening bracket; the end of the text would say
                // little about where the ']' was forgotten.
                line_ = value.line;
                return Fail("value of " + id + " not closed (']' missing)");
            }
            const char c = Peek();
            if (c == ']') break;
            // Comes after the test for ']', so a value of exactly kValueBytes can still close.
            // Each pass adds at most one byte, so the text cannot outgrow the limit.
            if (value.text.size() == SgfLimits::kValueBytes) {
                line_ = value.line;
                return Fail("value of " + id + " is longer than " + std::to_string(SgfLimits::kValueBytes) + " bytes");
            }
            if (c == '\\') {
                Advance();
                // A backslash as the last character: the test at the top of the loop reports the
                // value as not closed.
                if (AtEnd()) continue;
                const char escaped = Peek();
                if (escaped == '\n' || escaped == '\r') {
                    Advance();  // soft line break
                } else {
                    // An escaped character loses its meaning as syntax: "\]" adds a bracket and
                    // does not end the value.
                    value.text += IsBlank(escaped) ? ' ' : escaped;
                    Advance();
                }
            } else if (c == '\n' || c == '\r') {
                // Advance takes "\r\n" as one break, so the value gets a single '\n' whichever way
                // the file ends its lines.
                value.text += '\n';
                Advance();
            } else {
                value.text += IsBlank(c) ? ' ' : c;
                Advance();
            }
        }
        Advance();  // ']'
        // Bytes were copied one at a time, so only the finished text can be checked. Splitting at
        // ']' and '\\' is sound before that, as the bytes of a longer UTF-8 character are all 0x80
        // or above.
        if (!ValidUtf8(value.text)) {
            line_ = value.line;
            return Fail("value of " + id + " is not valid UTF-8");
        }
        return true;
    }

    std::string_view text_;
    std::string_view file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
    // The property names and the number of values of the node being read.
    std::unordered_set<std::string> ids_;
    std::size_t node_values_ = 0;
};

}  // namespace

std::string SgfError::Describe() const {
    std::string text = file;
    if (line > 0) text.append(":").append(std::to_string(line));
    text.append(": ");
    if (what.size() <= SgfLimits::kErrorBytes) return text.append(what);
    // Cut at a character's start, so that the line stays UTF-8.
    std::size_t cut = SgfLimits::kErrorBytes;
    while (cut > 0 && (static_cast<unsigned char>(what[cut]) & 0xc0) == 0x80) --cut;
    // With a character in bytes 199 and 200, byte 200 is a continuation, so cut falls back to 199
    // and the character is dropped whole. The dots come on top of the limit.
    return text.append(what, 0, cut).append("...");
}

const SgfProperty* SgfNode::Find(std::string_view id) const {
    for (const auto& property : properties)
        if (property.id == id) return &property;
    return nullptr;
}

SgfReadResult ReadSgf(std::string_view text, std::string_view file) { return Reader(text, file).Read(); }

// The first letter is the column and the second the row, from 0: "cd" is x 2, y 3. On size 9, "ja"
// has x 9 and is refused. An empty value is no point either.
std::optional<Point> ParseSgfPoint(std::string_view text, int size) {
    if (text.size() != 2 || !IsLower(text[0]) || !IsLower(text[1])) return std::nullopt;
    const Point p{text[0] - 'a', text[1] - 'a'};
    if (p.x >= size || p.y >= size) return std::nullopt;
    return p;
}

// The inverse of ParseSgfPoint. It checks nothing: both coordinates must lie in 0 to 25 to give
// letters.
std::string SgfPointText(Point p) { return {static_cast<char>('a' + p.x), static_cast<char>('a' + p.y)}; }

// Stops at the first bad value, and the points of the values before it stay in out. Points listed
// twice are appended twice.
std::optional<SgfError> ReadPointList(const SgfProperty& property, int size, std::string_view file,
                                      std::vector<Point>& out) {
    for (const auto& value : property.values) {
        const auto bad = [&](const std::string& why) {
            return SgfError{std::string(file), value.line, property.id + "[" + value.text + "]: " + why};
        };
        const std::string_view text = value.text;
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) {
            const auto p = ParseSgfPoint(text, size);
            if (!p) return bad("not a point of the " + std::to_string(size) + "x" + std::to_string(size) + " board");
            out.push_back(*p);
            continue;
        }
        const auto from = ParseSgfPoint(text.substr(0, colon), size);
        // With a second colon, as in "aa:bb:cc", this part is "bb:cc", which is too long for a
        // point and so refused.
        const auto to = ParseSgfPoint(text.substr(colon + 1), size);
        if (!from || !to)
            return bad("not a rectangle of the " + std::to_string(size) + "x" + std::to_string(size) + " board");
        if (from->x > to->x || from->y > to->y) return bad("a rectangle runs from its upper left to its lower right");
        // Corners are included and columns come first: "aa:bb" gives aa, ab, ba, bb. Both corners
        // passed ParseSgfPoint, so a rectangle stays on the board.
        for (int x = from->x; x <= to->x; ++x)
            for (int y = from->y; y <= to->y; ++y) out.push_back(Point{x, y});
    }
    return std::nullopt;
}

}  // namespace seki::go
