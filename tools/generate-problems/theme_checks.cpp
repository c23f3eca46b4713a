/*
 * Tests a sketch by playing moves out on a board, without asking the engine. Each check builds the
 * position afresh from the sketch, plays the answer where it needs to, and tries the replies on
 * copies so that one trial leaves no trace in the next. The theme's name picks the test, and a
 * theme without one passes. The net theme hands its replies over to the short search in
 * CaughtWhiteToPlay.
 */
#include "tools/generate-problems/theme_checks.h"

#include <algorithm>
#include <cstdlib>

#include "tools/generate-problems/motifs/drawing.h"
#include "tools/generate-problems/net_reading.h"

namespace seki::generate {
namespace {

using go::Colour;
using go::Point;

go::Board Setup(const Sketch& sketch) {
    go::Board board(sketch.size);
    for (Point p : sketch.black) board.Set(p, Colour::Black);
    for (Point p : sketch.white) board.Set(p, Colour::White);
    return board;
}

// Every empty point of the board.
std::vector<Point> EmptyPoints(const go::Board& board) {
    std::vector<Point> points;
    for (int x = 0; x < board.Size(); ++x)
        for (int y = 0; y < board.Size(); ++y)
            if (board.At({x, y}) == Colour::Empty) points.push_back({x, y});
    return points;
}

// For each legal White reply, some Black move must capture the first marked stone; a single reply
// without such a move fails the sketch.
bool StillTaken(const Sketch& sketch) {
    go::Board after = Setup(sketch);
    if (sketch.marked.empty() || !after.Play(Colour::Black, sketch.answer).Legal()) return false;
    for (Point reply : EmptyPoints(after)) {
        go::Board board = after;
        if (!board.Play(Colour::White, reply).Legal()) continue;
        const auto points = EmptyPoints(board);
        if (std::none_of(points.begin(), points.end(), [&](Point move) {
                return board.Try(Colour::Black, move).captured.Contains(sketch.marked[0]);
            }))
            return false;
    }
    return true;
}

// Joins the answer to the line, so even indexes are Black's moves and odd ones White's. After each
// Black move the marked string must be down to one liberty or be gone.
bool IsLadder(const Sketch& sketch, const std::vector<Point>& after) {
    if (sketch.marked.empty() || after.size() < 2) return false;
    go::Board board = Setup(sketch);
    std::vector<Point> moves{sketch.answer};
    moves.insert(moves.end(), after.begin(), after.end());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Colour colour = i % 2 == 0 ? Colour::Black : Colour::White;
        if (!board.Play(colour, moves[i]).Legal()) return false;
        // Liberties are asked for only while the stone stands, since the capturing move empties
        // its point.
        if (colour == Colour::Black && board.At(sketch.marked[0]) == Colour::White &&
            board.LibertyCount(sketch.marked[0]) != 1)
            return false;
    }
    return board.At(sketch.marked[0]) == Colour::Empty;
}

// Exactly three moves count: Black's answer, White's capture of that stone, and Black again on the
// same point, taking the first marked stone.
bool IsSnapback(const Sketch& sketch, const std::vector<Point>& after) {
    if (sketch.marked.empty() || after.size() != 2 || after[1] != sketch.answer) return false;
    go::Board board = Setup(sketch);
    if (!board.Play(Colour::Black, sketch.answer).Legal()) return false;
    if (!board.Play(Colour::White, after[0]).captured.Contains(sketch.answer)) return false;
    return board.Play(Colour::Black, sketch.answer).captured.Contains(sketch.marked[0]);
}

}  // namespace

bool HoldsEveryReply(std::string_view theme, const Sketch& sketch) {
    if (theme == "snapback") return StillTaken(sketch);
    if (theme == "net") {
        go::Board after = Setup(sketch);
        // The search also says false when it could not decide, so an undecided net is rejected.
        return !sketch.marked.empty() && after.Play(Colour::Black, sketch.answer).Legal() &&
               CaughtWhiteToPlay(after, sketch.marked.front());
    }
    if (theme != "capture" && theme != "double-atari") return true;
    go::Board after = Setup(sketch);
    // The white strings that have the answer as a liberty, taken from the position before it is
    // played; stones White adds later are not counted in them.
    const go::PointSet targets = [&] {
        go::PointSet strings(sketch.size);
        const go::Board setup = Setup(sketch);
        for (Point p : sketch.white)
            if (setup.Liberties(p).Contains(sketch.answer)) strings |= setup.Chain(p);
        return strings;
    }();
    if (!after.Play(Colour::Black, sketch.answer).Legal()) return false;
    for (Point reply : EmptyPoints(after)) {
        go::Board board = after;
        const auto result = board.Play(Colour::White, reply);
        if (!result.Legal()) continue;
        if (theme == "capture") {
            // White's reply took the capturing stone straight back.
            if (board.At(sketch.answer) != Colour::Black) return false;
            continue;
        }
        int most = 0;  // the most stones of the two strings one Black move then takes
        for (Point move : EmptyPoints(board)) {
            const auto taken = board.Try(Colour::Black, move);
            go::PointSet hit = taken.captured;
            hit &= targets;
            if (taken.Legal()) most = std::max(most, hit.Count());
        }
        // Black must still take something, and no less than White's reply took: if White captures
        // two stones and Black can then take only one, the sketch fails.
        if (most == 0 || most < result.captured.Count()) return false;
    }
    return true;
}

bool CapturesElsewhere(std::string_view theme, const Sketch& sketch) {
    if (theme != "escape" && theme != "connect" && theme != "cut") return false;
    const go::Board setup = Setup(sketch);
    go::PointSet near(sketch.size);
    for (Point m : sketch.marked) {
        // A marked white stone puts its own string in the set; a marked black stone puts in the
        // white strings that touch its string.
        if (setup.At(m) == Colour::White) near |= setup.Chain(m);
        if (setup.At(m) != Colour::Black) continue;
        setup.Chain(m).ForEach([&](Point p) {
            for (Point n : Neighbours(p))
                if (setup.At(n) == Colour::White) near |= setup.Chain(n);
        });
    }
    for (Point move : EmptyPoints(setup)) {
        // The answer may capture; only a second way to do so spoils the problem.
        if (move == sketch.answer) continue;
        go::PointSet taken = setup.Try(Colour::Black, move).captured;
        taken &= near;
        if (!taken.Empty()) return true;
    }
    return false;
}

bool ShowsTheTheme(std::string_view theme, const Sketch& sketch, const std::vector<Point>& after) {
    if (theme == "ladder") return IsLadder(sketch, after);
    if (theme == "snapback") return IsSnapback(sketch, after);
    return true;
}

// A distance of 1 is a direct neighbour: with a mark at (3,3), an answer at (3,4) fails and one at
// (4,4) passes. Only the marked points are measured, not the rest of their strings.
bool IsNet(const Sketch& sketch) {
    return std::none_of(sketch.marked.begin(), sketch.marked.end(), [&](Point m) {
        return std::abs(m.x - sketch.answer.x) + std::abs(m.y - sketch.answer.y) == 1;
    });
}

}  // namespace seki::generate
