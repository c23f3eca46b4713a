#include "tools/generate-problems/net_reading.h"

#include <vector>

namespace seki::generate {
namespace {

using go::Board;
using go::Colour;
using go::Point;
using go::PointSet;

constexpr int kOut = 5;         // liberties no net holds
constexpr int kBlackMoves = 8;  // the longest chase read, the net's own move not counted
constexpr int kNetMoves = 2;    // Black's first moves that may play beside the liberties
constexpr long kPositions = 500000;

void ForNeighbours(const Board& board, Point p, auto f) {
    for (Point n : {Point{p.x - 1, p.y}, Point{p.x + 1, p.y}, Point{p.x, p.y - 1}, Point{p.x, p.y + 1}})
        if (board.OnBoard(n)) f(n);
}

class Search {
public:
    explicit Search(Point target) : target_(target) {}

    bool Read(const Board& board, int depth) {
        top_ = depth;
        return WhiteLoses(board, depth);
    }

private:
    bool WhiteLoses(const Board& board, int depth) {
        if (--left_ < 0) return false;
        if (board.At(target_) != Colour::White) return true;
        if (board.LibertyCount(target_) >= kOut) return false;
        for (Point move : WhiteTries(board)) {
            Board next = board;
            if (!next.Play(Colour::White, move).Legal()) continue;
            if (next.LibertyCount(target_) >= kOut || !BlackWins(next, depth)) return false;
        }
        return true;
    }

    bool BlackWins(const Board& board, int depth) {
        if (--left_ < 0) return false;
        const PointSet liberties = board.Liberties(target_);
        if (liberties.Count() == 1) return true;
        if (depth == 0) return false;
        PointSet tries = liberties;
        // A net within the net comes early; later Black only takes liberties.
        if (depth + kNetMoves > top_)
            liberties.ForEach([&](Point p) {
                ForNeighbours(board, p, [&](Point n) {
                    if (board.At(n) == Colour::Empty) tries.Insert(n);
                });
            });
        tries |= InAtari(board, Colour::Black);  // saving a net stone White ataried
        bool wins = false;
        tries.ForEach([&](Point move) {
            if (wins) return;
            Board next = board;
            if (next.Play(Colour::Black, move).Legal()) wins = WhiteLoses(next, depth - 1);
        });
        return wins;
    }

    // White's ways out: the string's liberties, the last liberty of a black string in atari
    // (taking it may free the string or break the net), and an atari on a black string beside
    // the white one (Black may have no time to answer it).
    std::vector<Point> WhiteTries(const Board& board) const {
        PointSet tries = board.Liberties(target_);
        tries |= InAtari(board, Colour::Black);
        const PointSet string = board.Chain(target_);
        string.ForEach([&](Point s) {
            ForNeighbours(board, s, [&](Point n) {
                if (board.At(n) == Colour::Black && board.LibertyCount(n) == 2) tries |= board.Liberties(n);
            });
        });
        std::vector<Point> out;
        tries.ForEach([&](Point p) { out.push_back(p); });
        return out;
    }

    // The last liberties of the colour's strings in atari.
    static PointSet InAtari(const Board& board, Colour colour) {
        PointSet points(board.Size());
        for (int x = 0; x < board.Size(); ++x)
            for (int y = 0; y < board.Size(); ++y)
                if (board.At({x, y}) == colour) {
                    const PointSet liberties = board.Liberties({x, y});
                    if (liberties.Count() == 1) points |= liberties;
                }
        return points;
    }

    Point target_;
    int top_ = 0;  // the depth this round reads to
    long left_ = kPositions;
};

}  // namespace

// Deeper and deeper, so that a short capture is found before a long wrong chase spends the
// positions.
bool CaughtWhiteToPlay(const Board& board, Point target) {
    Search search(target);
    for (int depth = 1; depth <= kBlackMoves; ++depth)
        if (search.Read(board, depth)) return true;
    return false;
}

}  // namespace seki::generate
