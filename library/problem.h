#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boards/problem_board.h"
#include "go/board.h"

// A problem of the learner's own library, as read from a problem file found in
// the wild: its position, who plays, and its tree of answers with each end
// judged right or wrong. library/README.md says which conventions are read.
namespace seki::library {

enum class End : std::uint8_t {
    None,   // the line goes on
    Right,  // reaching it solves the problem
    Wrong,  // the line refutes the learner's play
};

struct TreeNode {
    std::optional<go::Point> move;  // none: a pass
    go::Colour colour = go::Colour::Black;
    End end = End::None;
    bool leads_right = false;  // a right end lies at or below it
    std::string comment;
    int first_child = -1;  // indices into LibraryProblem::nodes
    int next_sibling = -1;
};

struct LibraryProblem {
    std::string id;  // "sgf:" and the hash of the position and the tree
    std::string name;
    int size = 19;
    go::Colour to_play = go::Colour::Black;  // the learner's colour
    std::vector<go::Point> black;
    std::vector<go::Point> white;
    std::vector<go::Point> marked;  // the first node's triangles: the stones the question talks about
    boards::BoardArea area;
    std::string question;  // the first node's comment
    int first_move = -1;   // the root's first child in `nodes`; the root itself is not stored
    std::vector<TreeNode> nodes;
    int right_ends = 0;
    int wrong_ends = 0;
};

}  // namespace seki::library
