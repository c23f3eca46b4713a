/*
 * Checks the rules of go on boards drawn as text: captures, illegal moves, chains, liberties, ko
 * and territory. Diagram sets up the position, P turns SGF letters into a point and Text turns a
 * set of points back into letters for comparison. Moves and territory run from tables of cases,
 * where each entry becomes a test under its own name; chains, ko and the enclosed corner have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "go/board.h"
#include "go/sgf.h"

namespace seki::go {
namespace {

// A board from rows of 'X' (Black), 'O' (White) and '.', placed from the top left.
Board Diagram(int size, const std::vector<std::string>& rows) {
    // Rows may be short or absent; the points they leave out stay empty.
    Board board(size);
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (c == 'X') board.Set(Point{x, y}, Colour::Black);
            if (c == 'O') board.Set(Point{x, y}, Colour::White);
        }
    return board;
}

// Read against size 19 whatever the board, so that "jj", column and row 9 counted from 0, can
// reach a 9 board as a point outside it.
Point P(const char* sgf) { return *ParseSgfPoint(sgf, 19); }

// Expected texts follow this order, column by column from the left and then downwards: ab (0, 1)
// comes before ba (1, 0).
std::string Text(const PointSet& points) {
    std::string text;
    points.ForEach([&](Point p) { text.append(text.empty() ? "" : " ").append(SgfPointText(p)); });
    return text;
}

struct MoveCase {
    const char* name;
    int size;
    std::vector<std::string> rows;
    Colour colour;
    const char* move;
    Legality legality;
    const char* captured;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class Moves : public testing::TestWithParam<MoveCase> {};

TEST_P(Moves, ReportLegalityAndCapturedStones) {
    const MoveCase& c = GetParam();
    Board board = Diagram(c.size, c.rows);
    const Board before = board;
    // Try goes first and must leave the board alone: a stone left on the point would make the Play
    // after it fail as occupied.
    const MoveResult tried = board.Try(c.colour, P(c.move));
    const MoveResult played = board.Play(c.colour, P(c.move));
    EXPECT_EQ(played.legality, c.legality);
    EXPECT_EQ(Text(played.captured), c.captured);
    EXPECT_EQ(Text(tried.captured), c.captured);
    EXPECT_EQ(tried.legality, c.legality);
    if (c.legality != Legality::Legal) {
        // A refused move may change nothing, so all points are compared with the copy.
        for (int x = 0; x < c.size; ++x)
            for (int y = 0; y < c.size; ++y) EXPECT_EQ(board.At(Point{x, y}), before.At(Point{x, y}));
        return;
    }
    EXPECT_EQ(board.At(P(c.move)), c.colour);
    played.captured.ForEach([&](Point p) { EXPECT_EQ(board.At(p), Colour::Empty); });
}

// In CaptureMakesSuicideLegal Black's aa has White on ba and ab, but it fills the last liberty of
// both, so they come off first and the move stands. In Suicide the same two stones have other
// liberties and Black is left with none.
INSTANTIATE_TEST_SUITE_P(
    Rules, Moves,
    testing::Values(
        MoveCase{"CornerCapture", 9, {"OX", "."}, Colour::Black, "ab", Legality::Legal, "aa"},
        MoveCase{"FarCornerCapture",
                 9,
                 {"", "", "", "", "", "", "", "", ".......XO"},
                 Colour::Black,
                 "ih",
                 Legality::Legal,
                 "ii"},
        MoveCase{"FarEdgeCapture",
                 9,
                 {"", "", "", "", "", "", "", "", "...XOX"},
                 Colour::Black,
                 "eh",
                 Legality::Legal,
                 "ei"},
        MoveCase{"EdgeCaptureOfTwo", 9, {".OOX", ".XX"}, Colour::Black, "aa", Legality::Legal, "ba ca"},
        MoveCase{"TwoChainsAtOnce", 9, {"XO.OX", ".XXX"}, Colour::Black, "ca", Legality::Legal, "ba da"},
        MoveCase{"CaptureMakesSuicideLegal", 9, {".OX", "OX", "X"}, Colour::Black, "aa", Legality::Legal, "ab ba"},
        MoveCase{"Suicide", 9, {".O", "O"}, Colour::Black, "aa", Legality::Suicide, ""},
        MoveCase{"SuicideOfAChain", 9, {"X.O", "OOO"}, Colour::Black, "ba", Legality::Suicide, ""},
        MoveCase{"WhiteCapturesToo", 9, {"X", "O"}, Colour::White, "ba", Legality::Legal, "aa"},
        MoveCase{"EyeIsSuicideForTheOther", 9, {".X", "X"}, Colour::White, "aa", Legality::Suicide, ""},
        MoveCase{"Occupied", 9, {"X"}, Colour::White, "aa", Legality::Occupied, ""},
        MoveCase{"OffBoard", 9, {}, Colour::Black, "jj", Legality::OffBoard, ""},
        MoveCase{"LargeBoardFarCorner", 19, {}, Colour::Black, "ss", Legality::Legal, ""}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(Board, ChainsAndLiberties) {
    const Board board = Diagram(9, {"XX.", "X.O", "..O"});
    EXPECT_EQ(Text(board.Chain(P("aa"))), "aa ab ba");
    EXPECT_EQ(Text(board.Liberties(P("aa"))), "ac bb ca");
    // White's cb and cc touch ca, bb, db, bc, dc and cd, which makes 6.
    EXPECT_EQ(board.LibertyCount(P("cb")), 6);
    EXPECT_TRUE(board.Chain(P("bb")).Empty());
}

TEST(Board, SimpleKoForbidsTheImmediateRetakeOnly) {
    // .XO.
    // XO.O
    // .XO.
    Board board = Diagram(9, {".XO", "XO.O", ".XO"});
    // Black's stone at cb takes bb and is left with bb as its single liberty, so White retaking
    // there would restore the old position.
    const MoveResult take = board.Play(Colour::Black, P("cb"));
    ASSERT_TRUE(take.Legal());
    EXPECT_EQ(Text(take.captured), "bb");
    EXPECT_EQ(board.KoPoint(Colour::White), P("bb"));
    EXPECT_EQ(board.KoPoint(Colour::Black), std::nullopt);
    EXPECT_EQ(board.Play(Colour::White, P("bb")).legality, Legality::Ko);
    ASSERT_TRUE(board.Play(Colour::White, P("ii")).Legal());  // a ko threat elsewhere
    ASSERT_TRUE(board.Play(Colour::Black, P("hh")).Legal());
    const MoveResult retake = board.Play(Colour::White, P("bb"));
    EXPECT_TRUE(retake.Legal());
    EXPECT_EQ(Text(retake.captured), "cb");
}

struct TerritoryCase {
    const char* name;
    std::vector<std::string> rows;
    int black;
    int white;
};

void PrintTo(const TerritoryCase& c, std::ostream* out) { *out << c.name; }

class Territories : public testing::TestWithParam<TerritoryCase> {};

TEST_P(Territories, CountEmptyRegionsReachedByOneColourOnly) {
    const TerritoryCase& c = GetParam();
    const Board board = Diagram(9, c.rows);
    EXPECT_EQ(board.Territory(Colour::Black).Count(), c.black);
    EXPECT_EQ(board.Territory(Colour::White).Count(), c.white);
}

// For CornerWalls, 81 points less 5 black and 9 white stones, 4 behind Black's wall and 7 between
// the walls leaves 56. In StoneInsideSpoilsTheRegion the white stone makes the 3 empty corner
// points neutral, leaving 81 - 9 = 72.
INSTANTIATE_TEST_SUITE_P(
    Rules, Territories,
    testing::Values(TerritoryCase{"EmptyBoardIsNobodys", {}, 0, 0},
                    TerritoryCase{"CornerWalls", {"..X.O", "..X.O", "XXX.O", "....O", "OOOOO"}, 4, 56},
                    TerritoryCase{"StoneInsideSpoilsTheRegion", {".OX", "..X", "XXX"}, 72, 0},
                    TerritoryCase{
                        "DameIsNobodys", {"X.O", "X.O", "X.O", "X.O", "X.O", "X.O", "X.O", "X.O", "X.O"}, 0, 54}),
    [](const testing::TestParamInfo<TerritoryCase>& info) { return std::string(info.param.name); });

TEST(Territory, IsTheEnclosedCorner) {
    const Board board = Diagram(9, {"..X.O", "..X.O", "XXX.O", "....O", "OOOOO"});
    EXPECT_EQ(Text(board.Territory(Colour::Black)), "aa ab ba bb");
}

}  // namespace
}  // namespace seki::go
