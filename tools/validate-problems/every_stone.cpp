/*
 * Finds setup stones that a problem could do without. StonesAwayFromPlay is the cheap filter by
 * distance, and NeedlessStones is the costly proof, which asks its callback for the outcome
 * without a stone and compares it with the full position's.
 */
#include "tools/validate-problems/every_stone.h"

namespace seki::validate {
namespace {

using go::Colour;
using go::Point;
using go::PointSet;

// The points and the stones of the strings touching them, widened by one point all round.
PointSet PlayArea(const go::ProblemFile& file, const go::Board& setup) {
    // Drops points off the board, which the widening at an edge produces.
    const auto add = [&](PointSet& set, Point p) {
        if (setup.OnBoard(p)) set.Insert(p);
    };
    PointSet play(file.size);
    for (const auto& answer : file.answers) {
        for (Point p : answer.points) add(play, p);
        for (Point p : answer.continuation) add(play, p);
    }
    // A wrong try is one of many points round the fight; White's reply to it is what plays.
    for (const auto& wrong : file.wrong)
        for (Point p : wrong.refutation) add(play, p);
    for (Point p : file.marked) add(play, p);
    // A copy, because the loop walks play while near grows; strings pulled in do not pull in
    // further ones.
    PointSet near = play;
    play.ForEach([&](Point p) {
        const Point touching[] = {p, {p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
        for (Point n : touching)
            if (setup.OnBoard(n) && setup.At(n) != Colour::Empty) near |= setup.Chain(n);
    });
    // Diagonals count: a point at (3, 3) covers x and y from 2 to 4.
    PointSet area(file.size);
    near.ForEach([&](Point p) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) add(area, {p.x + dx, p.y + dy});
    });
    return area;
}

}  // namespace

// Each stone is judged alone against the full outcome, so two stones returned together are not
// proven needless as a pair. One failed outcome discards the stones found so far, and reaching the
// limit stops further calls.
std::optional<std::vector<Point>> NeedlessStones(const std::vector<Point>& stones, const Outcome& with,
                                                 const OutcomeWithout& without, std::size_t most) {
    std::vector<Point> needless;
    for (Point stone : stones) {
        if (needless.size() >= most) break;
        const auto outcome = without(stone);
        if (!outcome) return std::nullopt;
        if (*outcome == with) needless.push_back(stone);
    }
    return needless;
}

// Tests single stones, so a string reaching out of the area can have some stones listed and others
// not.
std::vector<Point> StonesAwayFromPlay(const go::ProblemFile& file, const go::Board& setup) {
    const PointSet area = PlayArea(file, setup);
    std::vector<Point> away;
    for (const auto& stones : {file.black, file.white})
        for (Point p : stones)
            if (!area.Contains(p)) away.push_back(p);
    return away;
}

std::vector<Point> SetupStones(const go::ProblemFile& file) {
    std::vector<Point> stones = file.black;
    stones.insert(stones.end(), file.white.begin(), file.white.end());
    return stones;
}

}  // namespace seki::validate
