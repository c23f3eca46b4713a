/*
 * Plays a problem with the learner, keeping the position in board_, the node reached in at_ and
 * the result in end_. Play looks the learner's move up in the tree, then runs the refutation or
 * the other side's reply. Each move made is recorded with the board after it.
 */
#include "library/solving.h"

namespace seki::library {
namespace {

go::Board Setup(const LibraryProblem& problem) {
    go::Board board(problem.size);
    for (auto p : problem.black) board.Set(p, go::Colour::Black);
    for (auto p : problem.white) board.Set(p, go::Colour::White);
    return board;
}

}  // namespace

Solving::Solving(const LibraryProblem& problem) : problem_(problem), board_(Setup(problem)) {}

void Solving::Reset() {
    board_ = Setup(problem_);
    at_ = -1;
    end_ = End::None;
}

void Solving::Step(int node, SolveOutcome& outcome) {
    const TreeNode& n = Node(node);
    if (n.move) board_.Play(n.colour, *n.move);
    outcome.steps.push_back({node, n.move, n.colour, board_});
    if (!n.comment.empty()) outcome.comment = n.comment;
    at_ = node;
}

SolveOutcome Solving::Play(go::Point p) {
    SolveOutcome outcome;
    if (Finished() || !board_.OnBoard(p)) return outcome;
    const go::Colour learner = problem_.to_play;
    if (!board_.Try(learner, p).Legal()) return outcome;
    outcome.played = true;
    int found = -1;
    for (int c = FirstChild(at_); c >= 0 && found < 0; c = Node(c).next_sibling)
        if (Node(c).colour == learner && Node(c).move == p) found = c;
    // A legal move the tree does not have counts as wrong. It has no node, so its step carries -1
    // and at_ stays put.
    if (found < 0) {
        board_.Play(learner, p);
        outcome.steps.push_back({-1, p, learner, board_});
        outcome.end = end_ = End::Wrong;
        return outcome;
    }
    Step(found, outcome);
    if (!Node(found).leads_right) {
        // A wrong move: the tree's refutation to the end of its line.
        for (int c = Node(found).first_child; c >= 0; c = Node(c).first_child) Step(c, outcome);
        outcome.end = end_ = End::Wrong;
        return outcome;
    }
    Answer(outcome);
    return outcome;
}

void Solving::Answer(SolveOutcome& outcome) {
    const go::Colour learner = problem_.to_play;
    while (true) {
        const int first = FirstChild(at_);
        if (first < 0) {
            outcome.end = end_ = Node(at_).end;
            return;
        }
        int reply = -1;
        // The first reply of the other colour is taken, unless it leads to no right end and a
        // later one does.
        for (int c = first; c >= 0; c = Node(c).next_sibling)
            if (Node(c).colour != learner && (reply < 0 || (!Node(reply).leads_right && Node(c).leads_right)))
                reply = c;
        if (reply < 0) return;  // the learner's turn
        Step(reply, outcome);
    }
}

std::vector<SolveStep> Solving::RightLine() const {
    // Runs on an object of its own, so the learner's position is untouched. A node with
    // leads_right that is no end has a child with it, so the walk finishes on a right end.
    Solving replay(problem_);
    SolveOutcome line;
    for (int at = problem_.first_move; at >= 0;) {
        int next = -1;
        for (int c = at; c >= 0 && next < 0; c = replay.Node(c).next_sibling)
            if (replay.Node(c).leads_right) next = c;
        if (next < 0) break;
        replay.Step(next, line);
        at = replay.Node(next).first_child;
    }
    return std::move(line.steps);
}

}  // namespace seki::library
