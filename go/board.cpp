/*
 * Plays stones on a small board by flooding outwards from a point. One flood gathers a chain
 * together with its liberties, and playing a move uses it on the enemy neighbours first, then on
 * the new stone, before anything is removed. Trying a move does the same on a copy, so both obey
 * one set of rules. The ko point and its colour carry over from one legal move to the next, while
 * scoring runs its own flood over empty regions.
 */
#include "go/board.h"

namespace seki::go {
namespace {

// The flood fills' work list: every point is pushed at most once, so it never overflows.
// Left uninitialised: filling 361 entries on every flood would cost more than the flood.
class PointStack {
public:
    void Push(Point p) { items_[top_++] = {static_cast<std::int8_t>(p.x), static_cast<std::int8_t>(p.y)}; }
    Point Pop() {
        const auto item = items_[--top_];
        return Point{item[0], item[1]};
    }
    bool Empty() const { return top_ == 0; }

private:
    std::array<std::int8_t, 2> items_[kMaxPoints];
    int top_ = 0;
};

}  // namespace

const char* LegalityName(Legality legality) {
    switch (legality) {
        case Legality::Legal:
            return "legal";
        case Legality::OffBoard:
            return "off the board";
        case Legality::Occupied:
            return "occupied";
        case Legality::Suicide:
            return "suicide";
        case Legality::Ko:
            return "a ko retake";
    }
    return "";
}

Board::Board(int size) : size_(size) { cells_.fill(Colour::Empty); }

void Board::Flood(Point start, PointSet& chain, PointSet& liberties) const {
    // Fresh sets give the outputs this board's row width, because a default PointSet indexes by
    // 19. On a 9 board (2,1) is bit 11, which a width of 19 would read back as (11,0).
    chain = PointSet(size_);
    liberties = PointSet(size_);
    const Colour colour = At(start);
    if (colour == Colour::Empty) return;
    PointStack stack;
    stack.Push(start);
    chain.Insert(start);
    while (!stack.Empty()) {
        ForNeighbours(stack.Pop(), [&](Point n) {
            const Colour c = At(n);
            if (c == Colour::Empty) {
                liberties.Insert(n);
            } else if (c == colour && !chain.Contains(n)) {
                chain.Insert(n);
                stack.Push(n);
            }
        });
    }
}

PointSet Board::Chain(Point p) const {
    PointSet chain, liberties;
    Flood(p, chain, liberties);
    return chain;
}

PointSet Board::Liberties(Point p) const {
    PointSet chain, liberties;
    Flood(p, chain, liberties);
    return liberties;
}

MoveResult Board::Try(Colour c, Point p) const {
    Board copy = *this;
    return copy.Play(c, p);
}

MoveResult Board::Play(Colour c, Point p) {
    MoveResult result;
    result.captured = PointSet(size_);
    if (!OnBoard(p)) return {Legality::OffBoard, result.captured};
    // At does no range check, so this test may only follow the OnBoard one.
    if (At(p) != Colour::Empty) return {Legality::Occupied, result.captured};
    if (KoPoint(c) == p) return {Legality::Ko, result.captured};

    Set(p, c);
    const Colour other = Opponent(c);
    ForNeighbours(p, [&](Point n) {
        // Two neighbours can belong to one chain; once it is captured, the second needs no flood.
        if (At(n) != other || result.captured.Contains(n)) return;
        PointSet chain, liberties;
        Flood(n, chain, liberties);
        if (liberties.Empty()) result.captured |= chain;
    });
    PointSet own, own_liberties;
    Flood(p, own, own_liberties);
    // The captured stones still stand here, so a capturing move may show no liberties; only a move
    // that captures nothing is suicide. Taking the stone off again restores the board, and the
    // earlier ko stays in force.
    if (result.captured.Empty() && own_liberties.Empty()) {
        Set(p, Colour::Empty);
        return {Legality::Suicide, result.captured};
    }
    result.captured.ForEach([&](Point q) { Set(q, Colour::Empty); });

    ko_.reset();
    ko_colour_ = Colour::Empty;
    if (result.captured.Count() == 1 && own.Count() == 1) {
        // The liberties found earlier predate the removal, so they are counted anew. A lone stone
        // whose single liberty is the point it just emptied could be retaken at once: that point
        // is barred to the opponent until the next legal move resets it.
        Flood(p, own, own_liberties);
        if (own_liberties.Count() == 1) {
            result.captured.ForEach([&](Point q) { ko_ = q; });
            ko_colour_ = other;
        }
    }
    return result;
}

PointSet Board::Territory(Colour c) const {
    PointSet territory(size_);
    PointSet seen(size_);
    PointStack stack;
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            const Point start{x, y};
            if (At(start) != Colour::Empty || seen.Contains(start)) continue;
            PointSet region(size_);
            bool reaches_own = false;
            bool reaches_other = false;
            stack.Push(start);
            seen.Insert(start);
            // Points are marked seen when pushed, not when popped, so none enters the stack twice,
            // even across regions.
            while (!stack.Empty()) {
                const Point p = stack.Pop();
                region.Insert(p);
                ForNeighbours(p, [&](Point n) {
                    const Colour colour = At(n);
                    if (colour == c) {
                        reaches_own = true;
                    } else if (colour != Colour::Empty) {
                        reaches_other = true;
                    } else if (!seen.Contains(n)) {
                        seen.Insert(n);
                        stack.Push(n);
                    }
                });
            }
            // A region touching both colours, or none as on an empty board, counts for neither
            // side.
            if (reaches_own && !reaches_other) territory |= region;
        }
    }
    return territory;
}

}  // namespace seki::go
