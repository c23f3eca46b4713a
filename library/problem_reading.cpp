/*
 * Turns the bytes of a problem file into problems, or into the reasons why there are none.
 * ReadProblemFile fetches the bytes; ReadProblemText decodes them, cuts them into game trees and
 * parses each tree apart, so a syntax error costs that tree alone. ReadRoot then fills one
 * LibraryProblem in a fixed order (size, setup, question, tree, side to play, area, id), because
 * later steps use what earlier ones stored. An empty Reason means success throughout.
 */
#include "library/problem_reading.h"

#include <algorithm>
#include <charconv>

#include "go/sgf.h"
#include "library/game_trees.h"
#include "library/limits.h"
#include "library/problem_id.h"
#include "library/problem_tree.h"
#include "library/shown_area.h"
#include "library/text_encoding.h"
#include "platform/small_file.h"

namespace seki::library {
namespace {

// The first value of a property, or null when the property is absent or has no value. The pointer
// goes into the node, so it must not outlive the collection.
const std::string* Text(const go::SgfNode& node, std::string_view id) {
    const go::SgfProperty* property = node.Find(id);
    return property && !property->values.empty() ? &property->values[0].text : nullptr;
}

// SZ[n], or SZ[n:n]; boards of other shapes and sizes are refused.
std::optional<int> BoardSize(const go::SgfNode& node, int inherited, Reason& why) {
    const std::string* text = Text(node, "SZ");
    if (!text) return inherited;
    std::string_view value = *text;
    // The halves are compared as text: "19:19" goes on as "19", "9:13" is refused.
    if (const auto colon = value.find(':'); colon != std::string_view::npos) {
        if (value.substr(0, colon) != value.substr(colon + 1)) {
            why = {SEKI_TEXT("Behaviours", "SZ[%1]: only square boards are supported"), {*text}};
            return std::nullopt;
        }
        value = value.substr(0, colon);
    }
    int size = 0;
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be the number: "19x" parses as 19 but stops before the end, so it is
    // refused.
    if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || size < 2 || size > go::kMaxSize) {
        why = {SEKI_TEXT("Behaviours", "SZ[%1]: the board size must be 2 to 19"), {*text}};
        return std::nullopt;
    }
    return size;
}

// The SGF reader's own words on a bad value or a syntax error, at its line.
Reason AtLine(const go::SgfError& error, int line) {
    return {SEKI_TEXT("Behaviours", "line %1: %2"), {std::to_string(line), error.what}};
}

// An absent property is an empty list, not an error. The error's line needs no shift here, since
// ShiftLines has already run on the collection.
Reason Points(const go::SgfNode& node, std::string_view id, int size, std::vector<go::Point>& out) {
    const go::SgfProperty* property = node.Find(id);
    if (!property) return {};
    auto error = go::ReadPointList(*property, size, "", out);
    return error ? AtLine(*error, error->line) : Reason{};
}

void Remove(std::vector<go::Point>& from, const std::vector<go::Point>& gone) {
    std::erase_if(from, [&](go::Point p) { return std::find(gone.begin(), gone.end(), p) != gone.end(); });
}

// Lines counted from the start of the file, not of the tree.
void ShiftLines(go::SgfCollection& sgf, int by) {
    for (auto& node : sgf.nodes) {
        node.line += by;
        for (auto& property : node.properties) {
            property.line += by;
            for (auto& value : property.values) value.line += by;
        }
    }
}

// Reads the problem whose first node is `root`; nothing or why it is skipped.
Reason ReadRoot(const go::SgfCollection& sgf, int root, int inherited_size, LibraryProblem& problem) {
    const go::SgfNode& node = sgf.nodes[static_cast<std::size_t>(root)];
    Reason why;
    const auto size = BoardSize(node, inherited_size, why);
    if (!size) return why;
    problem.size = *size;
    if (node.Find("B") || node.Find("W"))
        return {SEKI_TEXT("Behaviours", "a move in the first node, where the position is set up"), {}};
    // AE and VW are read into lists of their own: the first takes stones away below, the second
    // becomes the shown area.
    std::vector<go::Point> empty;
    std::vector<go::Point> view;
    for (auto [id, out] : {std::pair{"AB", &problem.black}, {"AW", &problem.white}, {"AE", &empty}, {"VW", &view}})
        if (why = Points(node, id, problem.size, *out); !why.empty()) return why;
    // Triangles only mark: a list the board cannot take leaves the problem without them.
    if (const go::SgfProperty* triangles = node.Find("TR"))
        if (go::ReadPointList(*triangles, problem.size, "", problem.marked)) problem.marked.clear();
    Remove(problem.black, empty);
    Remove(problem.white, empty);
    Remove(problem.black, problem.white);  // a point set twice holds the later colour
    // Must come before the tree is read: ReadProblemTree appends the comments of nodes ahead of
    // the first move to the question, and this assignment would overwrite them.
    if (const std::string* question = Text(node, "C")) problem.question = *question;
    // GN is tried first, so EV names the problem only when GN is missing or empty.
    for (const char* id : {"GN", "EV"})
        if (const std::string* name = Text(node, id); name && problem.name.empty()) problem.name = *name;
    // Also guards the use of first_move below: a tree without a move comes back as a reason, so
    // the index is valid from here on.
    if (why = ReadProblemTree(sgf, root, problem); !why.empty()) return why;
    const std::string* player = Text(node, "PL");
    if (player && (*player == "W" || *player == "w" || *player == "2"))
        problem.to_play = go::Colour::White;
    else if (player && (*player == "B" || *player == "b" || *player == "1"))
        problem.to_play = go::Colour::Black;
    else
        problem.to_play = problem.nodes[static_cast<std::size_t>(problem.first_move)].colour;
    std::optional<boards::BoardArea> area;
    if (!view.empty()) {
        // Starts inside out, so the first point sets all four sides. On a 19 board, points (2,3)
        // and (5,1) turn 19, 19, -1, -1 into 2, 1, 5, 3.
        boards::BoardArea box{problem.size, problem.size, -1, -1};
        for (auto p : view)
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
        area = box;
    }
    problem.area = ShownArea(problem, area);
    // Comes last, as the hash covers the cleaned setup, the side to play and the ends judged by
    // the tree reader.
    problem.id = ProblemId(problem);
    return {};
}

// A first node that sets nothing up and only has children that do is a
// wrapper round a collection: each child is a problem of its own.
bool IsWrapper(const go::SgfCollection& sgf, const go::SgfNode& root) {
    // The check for children matters: all_of is true for an empty range, so a lone empty node
    // would otherwise pass as a wrapper.
    if (root.children.empty() || root.Find("AB") || root.Find("AW") || root.Find("B") || root.Find("W")) return false;
    return std::all_of(root.children.begin(), root.children.end(), [&](int child) {
        const go::SgfNode& node = sgf.nodes[static_cast<std::size_t>(child)];
        return (node.Find("AB") || node.Find("AW")) && !node.Find("B") && !node.Find("W");
    });
}

}  // namespace

FileOutcome ReadProblemText(std::string_view bytes, std::string_view name) {
    FileOutcome outcome;
    if (bytes.starts_with("\xef\xbb\xbf")) bytes.remove_prefix(3);  // a byte order mark
    const Decoded decoded = ToUtf8(bytes, DeclaredCharset(bytes));
    if (!decoded.text) {
        outcome.skipped = decoded.problem;
        return outcome;
    }
    const std::vector<GameTree> trees = SplitGameTrees(*decoded.text);
    if (trees.empty()) {
        outcome.skipped = {SEKI_TEXT("Behaviours", "not an SGF file: no game tree %1 in it"), {"'(;'"}};
        return outcome;
    }
    const std::string stem = std::filesystem::path(std::string(name)).stem().string();
    int number = 0;
    for (const auto& tree : trees) {
        // Skipped problems take a number too: when the second of three single-problem trees fails,
        // the third is still number 3.
        const auto add_skip = [&](Reason why) { outcome.problems.push_back({++number, std::nullopt, std::move(why)}); };
        // Tested on the count from the split, before the tree is parsed at all.
        if (tree.nodes > kMaxNodes) {
            add_skip(TooManyNodes());
            continue;
        }
        go::SgfReadResult sgf = go::ReadSgf(tree.text, name);
        if (sgf.error) {
            add_skip(AtLine(*sgf.error, sgf.error->line + tree.first_line - 1));
            continue;
        }
        ShiftLines(sgf.collection, tree.first_line - 1);
        for (int root : sgf.collection.roots) {
            const go::SgfNode& node = sgf.collection.nodes[static_cast<std::size_t>(root)];
            Reason why;
            // Without SZ the board is 19. A wrapper's children inherit the size found here unless
            // they give their own.
            const auto size = BoardSize(node, 19, why);
            std::vector<int> problems{root};
            const bool wrapper = size && IsWrapper(sgf.collection, node);
            if (wrapper) problems = node.children;
            // The first title that is not empty holds for the whole file. GN counts only on a
            // wrapper, since on a plain root it names the one problem.
            for (const char* id : {"GN", "EV"})
                if (const std::string* title = Text(node, id);
                    title && outcome.title.empty() && (wrapper || std::string_view(id) == "EV"))
                    outcome.title = *title;
            for (int first : problems) {
                LibraryProblem problem;
                // With a bad size ReadRoot is not called, and the reason BoardSize left in `why`
                // is reported. A problem that fails halfway is local to this round and is dropped.
                if (!size || !(why = ReadRoot(sgf.collection, first, *size, problem)).empty()) {
                    add_skip(why);
                    continue;
                }
                ++number;
                // From "corner.sgf", a file with one tree and one problem gives "corner";
                // otherwise the number is added, as in "corner 3".
                if (problem.name.empty())
                    problem.name = stem + (trees.size() > 1 || problems.size() > 1 ? " " + std::to_string(number) : "");
                outcome.problems.push_back({number, std::move(problem), {}});
            }
        }
    }
    return outcome;
}

FileOutcome ReadProblemFile(const std::filesystem::path& path) {
    const SmallFile file = ReadSmallFile(path, kMaxFileBytes);
    if (!file.text) {
        FileOutcome outcome;
        outcome.skipped = Unread(file);
        return outcome;
    }
    return ReadProblemText(*file.text, path.filename().string());
}

}  // namespace seki::library
