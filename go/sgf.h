#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "go/board.h"

// Reading of SGF FF[4] game collections. Values are returned decoded: escapes
// resolved, soft line breaks removed, other white space and NUL bytes as
// blanks, UTF-8 checked. The reader's time and memory grow in step with the
// input, and a file past the limits below is refused with a line that says so.
namespace seki::go {

struct SgfLimits {
    static constexpr std::size_t kIdLength = 16;  // letters of a property's name
    static constexpr std::size_t kValueBytes = std::size_t{256} * 1024;
    static constexpr std::size_t kNodeProperties = 256;
    static constexpr std::size_t kNodeValues = 8192;  // of all its properties together
    static constexpr std::size_t kErrorBytes = 200;   // what an error says, at most
};

struct SgfError {
    std::string file;
    int line = 0;  // 0: the error concerns the whole file
    std::string what;
    // "file:line: what", or "file: what", with `what` cut to SgfLimits::kErrorBytes
    std::string Describe() const;
};

struct SgfValue {
    std::string text;
    int line = 0;
};

struct SgfProperty {
    std::string id;
    std::vector<SgfValue> values;
    int line = 0;
};

struct SgfNode {
    std::vector<SgfProperty> properties;
    std::vector<int> children;  // indices into SgfCollection::nodes; more than one: variations
    int line = 0;
    const SgfProperty* Find(std::string_view id) const;
};

struct SgfCollection {
    std::vector<SgfNode> nodes;
    std::vector<int> roots;  // the first node of each game tree
};

struct SgfReadResult {
    SgfCollection collection;
    std::optional<SgfError> error;  // set when the input is malformed; collection is then empty
};

// file names the input in errors.
SgfReadResult ReadSgf(std::string_view text, std::string_view file);

// One SGF point ("cd") on a board of the given size; none when malformed or off the board.
std::optional<Point> ParseSgfPoint(std::string_view text, int size);
std::string SgfPointText(Point p);

// The points of a point-list property, compressed rectangles ("aa:cc") expanded,
// appended to out in the order written. An error names the bad value.
std::optional<SgfError> ReadPointList(const SgfProperty& property, int size, std::string_view file,
                                      std::vector<Point>& out);

}  // namespace seki::go
