/*
 * Reduces a problem to a short text key by feeding numbers into one running hash. Size, side to
 * play and both stone lists go in first, then the tree in preorder, and the result is written as
 * hex. The setup, side to play and judged ends must be final before ProblemId is called.
 */
#include "library/problem_id.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace seki::library {
namespace {

// FNV-1a, 64 bits: stable across builds and machines, as a stored key must be.
class Hash {
public:
    void Add(int value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>((value >> shift) & 0xff));
    }
    std::uint64_t Value() const { return value_; }

private:
    void Byte(std::uint8_t b) {
        value_ ^= b;
        value_ *= 0x100000001b3ULL;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Takes a copy, so sorting leaves the problem's own list alone. The count goes in first to keep
// the two lists apart: black p and no white gives 1, p, 0, the reverse gives 0, 1, p.
void AddStones(Hash& hash, std::vector<go::Point> stones) {
    std::sort(stones.begin(), stones.end(),
              [](go::Point a, go::Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    stones.erase(std::unique(stones.begin(), stones.end()), stones.end());
    hash.Add(static_cast<int>(stones.size()));
    for (auto p : stones) hash.Add(p.y * go::kMaxSize + p.x);
}

}  // namespace

std::string ProblemId(const LibraryProblem& problem) {
    Hash hash;
    hash.Add(problem.size);
    hash.Add(static_cast<int>(problem.to_play));
    AddStones(hash, problem.black);
    AddStones(hash, problem.white);
    // Preorder, each node with its move and end and where its children end.
    std::vector<int> stack;
    if (problem.first_move >= 0) stack.push_back(problem.first_move);
    while (!stack.empty()) {
        const int index = stack.back();
        stack.pop_back();
        if (index < 0) {
            hash.Add(-1);  // the children of the node before end here
            continue;
        }
        const TreeNode& node = problem.nodes[static_cast<std::size_t>(index)];
        hash.Add(static_cast<int>(node.colour));
        // A pass is -2, which neither a point (0 or more) nor the end mark -1 can equal.
        hash.Add(node.move ? node.move->y * go::kMaxSize + node.move->x : -2);
        hash.Add(static_cast<int>(node.end));
        // Pushed in reverse of the order wanted. A with child B and sibling C hashes as A B -1 -1
        // C -1, the chain A, B, C as A B C -1 -1 -1.
        if (node.next_sibling >= 0) stack.push_back(node.next_sibling);
        stack.push_back(-1);
        if (node.first_child >= 0) stack.push_back(node.first_child);
    }
    static const char kHex[] = "0123456789abcdef";
    std::string id = "sgf:";
    const std::uint64_t value = hash.Value();
    for (int shift = 60; shift >= 0; shift -= 4) id += kHex[(value >> shift) & 15];
    return id;
}

}  // namespace seki::library
