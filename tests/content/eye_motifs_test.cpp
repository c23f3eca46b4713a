#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "go/problem_file.h"
#include "go/sgf.h"
#include "tools/generate-problems/motifs.h"
#include "tools/generate-problems/motifs/drawing.h"
#include "tools/generate-problems/proof.h"
#include "tools/validate-problems/reply_checks.h"

// The life-and-death drawings: what GNU Go is then asked about must be a group shut in by a wall
// that holds, and the living and the killing sets must draw apart.
namespace seki::generate {
namespace {

using go::Colour;
using go::Point;

constexpr int kDraws = 300;

go::Board BoardOf(const Sketch& s) {
    go::Board board(s.size);
    for (Point p : s.black) board.Set(p, Colour::Black);
    for (Point p : s.white) board.Set(p, Colour::White);
    return board;
}

// The points reachable from p through empty points and stones of `through`.
int RegionSize(const go::Board& board, Point p, Colour through) {
    go::PointSet seen(board.Size());
    std::vector<Point> todo{p};
    seen.Insert(p);
    int size = 0;
    while (!todo.empty()) {
        const Point q = todo.back();
        todo.pop_back();
        ++size;
        for (Point n : {Point{q.x - 1, q.y}, Point{q.x + 1, q.y}, Point{q.x, q.y - 1}, Point{q.x, q.y + 1}})
            if (board.OnBoard(n) && (board.At(n) == Colour::Empty || board.At(n) == through) && !seen.Contains(n)) {
                seen.Insert(n);
                todo.push_back(n);
            }
    }
    return size;
}

const validate::PracticeTheme& Theme(const char* folder) {
    const auto* theme = validate::FindTheme(folder);
    EXPECT_NE(theme, nullptr) << folder;
    return *theme;
}

TEST(EyeMotifs, TheGroupIsShutInByAWallThatHolds) {
    for (const auto& [folder, side] :
         {std::pair{"make-two-eyes", 0}, {"vital-point", 0}, {"false-eyes", 0}, {"false-eyes", 1}}) {
        Rng rng(1);
        int drawn = 0;
        for (int i = 0; i < kDraws; ++i) {
            const auto sketch = Draw(Theme(folder), side, rng);
            if (!sketch) continue;
            ++drawn;
            const go::Board board = BoardOf(*sketch);
            const std::string position = RootText(Theme(folder), *sketch, folder);
            const Colour group = board.At(sketch->marked.front());
            // A theme that asks both sides asks for life about a black group, else its own question.
            const auto& theme = Theme(folder);
            EXPECT_NE(position.find(group == Colour::Black && !theme.live.empty() ? theme.live : theme.many),
                      std::string::npos)
                << position;
            go::PointSet marked(board.Size());
            for (Point p : sketch->marked) {
                ASSERT_EQ(board.At(p), group) << folder << " draw " << i;
                marked.Insert(p);
            }
            EXPECT_EQ(board.At(sketch->answer), Colour::Empty) << folder << " draw " << i;
            const Colour other = group == Colour::Black ? Colour::White : Colour::Black;
            for (Point p : sketch->marked)
                board.Liberties(p).ForEach([&](Point l) {
                    // The eye space and a gap or two, never the open board.
                    EXPECT_LE(RegionSize(board, l, Colour::Empty), 8) << position << ": the wall is open";
                });
            // A gap between the group and the wall: the group's stone there puts no wall string
            // in atari.
            for (int x = 0; x < board.Size(); ++x)
                for (int y = 0; y < board.Size(); ++y) {
                    const Point gap{x, y};
                    if (board.At(gap) != Colour::Empty) continue;
                    bool beside_group = false;
                    for (Point n : {Point{x - 1, y}, Point{x + 1, y}, Point{x, y - 1}, Point{x, y + 1}})
                        beside_group = beside_group || (board.OnBoard(n) && marked.Contains(n));
                    if (!beside_group) continue;
                    go::Board after = board;
                    if (!after.Play(group, gap).Legal()) continue;
                    for (Point n : {Point{x - 1, y}, Point{x + 1, y}, Point{x, y - 1}, Point{x, y + 1}})
                        if (after.OnBoard(n) && after.At(n) == other && RegionSize(board, n, other) > 8) {
                            EXPECT_GE(after.LibertyCount(n), 2)
                                << position << ": a stone at " << go::SgfPointText(gap) << " puts the wall in atari";
                        }
                }
            // The wall's strings are not in atari: the group cannot live by taking them. A stone
            // inside the eye space may be.
            for (const auto& stones : {sketch->black, sketch->white})
                for (Point p : stones)
                    if (board.At(p) == other && RegionSize(board, p, other) > 8) {
                        EXPECT_GE(board.LibertyCount(p), 2)
                            << position << ": the wall at " << go::SgfPointText(p) << " is in atari";
                    }
        }
        EXPECT_GT(drawn, kDraws / 4) << folder;  // enough to show a fault
    }
}

// The living side of real and false eyes: White's stone on the answer would put Black's string
// of two or more beside it in atari, its last liberty the eye beside the marked group; Black's
// joins that string to the group.
TEST(EyeMotifs, TheLivingSideJoinsTheStringThatWouldLeaveAnEyeFalse) {
    Rng rng(1);
    int drawn = 0;
    for (int i = 0; i < kDraws; ++i) {
        const auto sketch = Draw(Theme("false-eyes"), 1, rng);
        if (!sketch) continue;
        ++drawn;
        const go::Board board = BoardOf(*sketch);
        const std::string position = RootText(Theme("false-eyes"), *sketch, "real");
        ASSERT_EQ(board.At(sketch->marked.front()), Colour::Black) << position;
        const go::PointSet group = board.Chain(sketch->marked.front());
        EXPECT_EQ(group.Count(), static_cast<int>(sketch->marked.size())) << position << ": the group is one string";
        go::Board cut = board, joined = board;
        ASSERT_TRUE(cut.Play(Colour::White, sketch->answer).Legal()) << position;
        ASSERT_TRUE(joined.Play(Colour::Black, sketch->answer).Legal()) << position;
        go::PointSet strings(board.Size());
        int count = 0;
        for (Point n : Neighbours(sketch->answer)) {
            if (board.At(n) != Colour::Black || group.Contains(n) || strings.Contains(n)) continue;
            strings |= board.Chain(n);
            ++count;
            EXPECT_GE(board.Chain(n).Count(), 2) << position << ": a lone stone is the killing side's shape";
            ASSERT_EQ(cut.LibertyCount(n), 1) << position << ": White's stone there is no atari";
            cut.Liberties(n).ForEach([&](Point eye) {
                const auto beside = Neighbours(eye);
                EXPECT_TRUE(std::any_of(beside.begin(), beside.end(), [&](Point p) { return group.Contains(p); }))
                    << position << ": the string's last liberty is no eye of the group";
            });
            EXPECT_TRUE(joined.Chain(sketch->answer).Contains(sketch->marked.front())) << position;
            EXPECT_TRUE(joined.Chain(sketch->answer).Contains(n)) << position;
        }
        EXPECT_EQ(count, 1) << position << ": one string hangs on the answer";
    }
    EXPECT_GT(drawn, kDraws / 4);
}

// Killing a shape is living in it with colours swapped, which the shape check counts as the same.
TEST(EyeMotifs, TheLivingAndTheKillingSetsShareNoShape) {
    const auto shapes = [](const char* folder, int side) {
        std::set<std::string> keys;
        Rng rng(1);
        for (int i = 0; i < kDraws; ++i) {
            const auto sketch = Draw(Theme(folder), side, rng);
            if (!sketch) continue;
            const std::string text = RootText(Theme(folder), *sketch, "shape") + "\n(;B[" +
                                     go::SgfPointText(sketch->answer) + "]C[RIGHT])\n)\n";
            const auto read = go::ParseProblemFile(text, "");
            EXPECT_TRUE(read.problem) << text;
            if (read.problem) keys.insert(validate::ShapeKey(*read.problem));
        }
        return keys;
    };
    for (const auto& [live, kill] : {std::pair{shapes("make-two-eyes", 0), shapes("vital-point", 0)},
                                     {shapes("false-eyes", 1), shapes("false-eyes", 0)}}) {
        EXPECT_GT(live.size(), 40u);
        EXPECT_GT(kill.size(), 40u);
        for (const auto& key : live) EXPECT_FALSE(kill.contains(key));
    }
}

}  // namespace
}  // namespace seki::generate
