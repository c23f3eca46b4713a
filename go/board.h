#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

// The rules of Go on a 9, 13 or 19 board: chains, liberties, captures, no
// suicide, simple ko. Fixed-size storage: playing and reading never allocate.
namespace seki::go {

enum class Colour : std::uint8_t { Empty, Black, White };

constexpr Colour Opponent(Colour c) { return c == Colour::Black ? Colour::White : Colour::Black; }

constexpr int kMaxSize = 19;
constexpr int kMaxPoints = kMaxSize * kMaxSize;

// Column x counts from the left, row y from the top, both from 0 (as SGF does).
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A set of points of one board, indexed y * size + x.
class PointSet {
public:
    explicit PointSet(int size = kMaxSize) : size_(size) {}
    void Insert(Point p) { bits_.set(Index(p)); }
    bool Contains(Point p) const { return bits_.test(Index(p)); }
    int Count() const { return static_cast<int>(bits_.count()); }
    bool Empty() const { return bits_.none(); }
    PointSet& operator|=(const PointSet& other) {
        bits_ |= other.bits_;
        return *this;
    }
    PointSet& operator&=(const PointSet& other) {
        bits_ &= other.bits_;
        return *this;
    }
    friend bool operator==(const PointSet& a, const PointSet& b) { return a.bits_ == b.bits_; }
    // Calls f(Point) for every member in SGF point order: by column, then by row.
    template <typename F>
    void ForEach(F f) const {
        if (bits_.none()) return;
        for (int x = 0; x < size_; ++x)
            for (int y = 0; y < size_; ++y)
                if (bits_.test(y * size_ + x)) f(Point{x, y});
    }

private:
    int Index(Point p) const { return p.y * size_ + p.x; }
    int size_;
    std::bitset<kMaxPoints> bits_;
};

enum class Legality : std::uint8_t { Legal, OffBoard, Occupied, Suicide, Ko };

const char* LegalityName(Legality legality);

struct MoveResult {
    Legality legality = Legality::Legal;
    PointSet captured;  // the opponent's stones the move removed
    bool Legal() const { return legality == Legality::Legal; }
};

class Board {
public:
    static bool ValidSize(int size) { return size == 9 || size == 13 || size == 19; }
    // size must satisfy ValidSize.
    explicit Board(int size);

    int Size() const { return size_; }
    bool OnBoard(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < size_ && p.y < size_; }
    Colour At(Point p) const { return cells_[Index(p)]; }
    // Setup: places or removes a stone without captures or ko.
    void Set(Point p, Colour c) { cells_[Index(p)] = c; }
    // The point that the given colour may not retake this move (simple ko), if any.
    std::optional<Point> KoPoint(Colour c) const { return c == ko_colour_ ? ko_ : std::nullopt; }

    // The stones of the chain at p (empty when p is empty).
    PointSet Chain(Point p) const;
    PointSet Liberties(Point p) const;
    int LibertyCount(Point p) const { return Liberties(p).Count(); }

    // What playing c at p would give, without playing it.
    MoveResult Try(Colour c, Point p) const;
    // Plays c at p when legal; the board is unchanged otherwise.
    MoveResult Play(Colour c, Point p);

    // Empty points of regions that reach stones of colour c and no stone of the other.
    PointSet Territory(Colour c) const;

private:
    int Index(Point p) const { return p.y * size_ + p.x; }
    template <typename F>
    void ForNeighbours(Point p, F f) const {
        if (p.x > 0) f(Point{p.x - 1, p.y});
        if (p.x + 1 < size_) f(Point{p.x + 1, p.y});
        if (p.y > 0) f(Point{p.x, p.y - 1});
        if (p.y + 1 < size_) f(Point{p.x, p.y + 1});
    }
    // The chain of the stone at p and its liberties, in one flood.
    void Flood(Point p, PointSet& chain, PointSet& liberties) const;

    int size_;
    std::array<Colour, kMaxPoints> cells_{};
    std::optional<Point> ko_;
    Colour ko_colour_ = Colour::Empty;
};

}  // namespace seki::go
