#pragma once
#include <optional>
#include <vector>

#include "go/board.h"
#include "tools/generate-problems/rng.h"

// What every theme's drawing shares: the board the motif grows on, near its corner, and the
// ways stones are put around it. A theme draws in the corner at (0, 0); Draw turns the result.
namespace seki::generate {

constexpr int kSize = 9;
constexpr int kCorner = 6;  // a motif's stones stay within this many lines of its corner

std::vector<go::Point> Neighbours(go::Point p);
bool InCorner(go::Point p);
go::Point Pick(const std::vector<go::Point>& points, Rng& rng);

// A corner point at most `far` lines from the corner, on the first or second line.
go::Point NearEdge(Rng& rng, int far);

// The position as it grows: stones placed without captures.
struct Drawing {
    go::Board board{kSize};
    std::vector<go::Point> black, white;

    bool Empty(go::Point p) const { return board.OnBoard(p) && board.At(p) == go::Colour::Empty; }
    void Put(go::Point p, go::Colour c);
    std::vector<go::Point> EmptyNeighbours(go::Point p) const;
    // A string of n stones grown from start, each on an empty neighbour of the last ones.
    std::vector<go::Point> Grow(go::Point start, int n, go::Colour c, Rng& rng);
    // Fills the string's liberties with the other colour until `keep` are left, never at the
    // points in spare.
    bool Surround(go::Point string, int keep, const std::vector<go::Point>& spare, Rng& rng);
    // The liberties of c's string at p once c plays there; 0 where c may not play.
    int LibertiesAfter(go::Point p, go::Colour c) const;
    // One stone of colour beside a stone of the other colour, pressing on it.
    void Press(go::Colour c, Rng& rng);
};

// A theme's drawing with what the question needs of it.
struct Motif {
    Drawing drawing;
    go::Point answer;                // the move the motif is built for
    std::optional<go::Point> other;  // the other side's move, tried where the first fails
    std::vector<go::Point> marked;   // the stones the question talks about
    bool whole_board = false;        // the fight runs across the board: no shown area
    bool read_answer = false;        // the reading finds the answer (answer and other unset)
};

}  // namespace seki::generate
