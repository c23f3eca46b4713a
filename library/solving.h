#pragma once
#include <optional>
#include <string>
#include <vector>

#include "go/board.h"
#include "library/problem.h"

// Solving a library problem move by move: the learner plays, the tree answers.
// Plain data for the board to show; the board plays each step at its own pace.
namespace seki::library {

struct SolveStep {
    int node = -1;                  // in LibraryProblem::nodes; -1: the learner's move the tree does not have
    std::optional<go::Point> move;  // none: a pass
    go::Colour colour = go::Colour::Black;
    go::Board board;  // the position after the step
};

struct SolveOutcome {
    bool played = false;           // false: the point takes no stone (occupied, suicide), nothing changes
    std::vector<SolveStep> steps;  // the learner's move first, then the tree's answer
    End end = End::None;           // None: the learner plays again
    std::string comment;           // the last comment of the steps, shown as the message
};

class Solving {
public:
    explicit Solving(const LibraryProblem& problem);

    const go::Board& Position() const { return board_; }
    bool Finished() const { return end_ != End::None; }
    End Result() const { return end_; }

    // The learner's move at p (ignored once the problem is finished).
    SolveOutcome Play(go::Point p);
    // Back to the first position.
    void Reset();
    // The right line from the first position, for Replay.
    std::vector<SolveStep> RightLine() const;

private:
    const TreeNode& Node(int i) const { return problem_.nodes[static_cast<std::size_t>(i)]; }
    int FirstChild(int node) const { return node < 0 ? problem_.first_move : Node(node).first_child; }
    // Plays the node's move on board_ and adds its step.
    void Step(int node, SolveOutcome& outcome);
    // The tree's answer after the learner's move: the opponent's replies,
    // until the learner is to play or the line ends.
    void Answer(SolveOutcome& outcome);

    const LibraryProblem& problem_;
    go::Board board_;
    int at_ = -1;  // the last node played; -1: the first position
    End end_ = End::None;
};

}  // namespace seki::library
