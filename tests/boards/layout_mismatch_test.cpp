// A file and a catalogue row that do not make a screen are refused with the
// reason, never shown half-built.
#include <gtest/gtest.h>

#include "boards/problem_board.h"

namespace seki::boards {
namespace {

// One file text set against the catalogue row named by `problem`. `error` holds only the beginning
// of the expected message, and `what` labels a failed check.
struct Mismatch {
    const char* what;
    const char* problem;
    const char* sgf;
    const char* error;
};

// The stones decide which refusal is met. In the second text White's dc is shut in by cc, db and
// dd, so Black's ec takes exactly one stone: too few for AAB, which hides two, and too many for
// BAA, which hides none.
const Mismatch kMismatches[] = {
    {"another problem's file", "AAA", "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAB]PL[B]C[Q]AB[cc]AW[dc](;B[ec]C[RIGHT]))",
     "AAA: the file names the problem AAB"},
    {"captures fewer stones than the row hides", "AAB",
     "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAB]PL[B]C[Q]AB[cc][db][dd]AW[dc](;B[ec]C[RIGHT]))",
     "AAB: the answer captures 1 stones, the row hides 2"},
    {"captures although the row hides nothing", "BAA",
     "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[BAA]PL[B]C[Q]AB[cc][db][dd]AW[dc](;B[ec]C[RIGHT]))",
     "BAA: the answer captures 1 stones, the row hides 0"},
    {"an illegal answer", "BAA", "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[BAA]PL[B]C[Q]AB[cc]AW[cc](;B[cc]C[RIGHT]))",
     "BAA: Black may not play [cc]"},
    {"an answer outside the shown area", "BAA",
     "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[BAA]PL[B]C[Q]AB[cc]VW[aa:dd](;B[ee]C[RIGHT]))", "BAA: the answer [ee] is not shown"},
    {"fewer points than the row", "XAH", "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[XAH]PL[B]C[Q]AB[cc](;B[ee]C[RIGHT]))",
     "XAH: the file has 1 answers, the row 2"},
    {"a touch answer where the row shows a stone", "BAA",
     "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[BAA]PL[B]C[Q]AB[cc](;C[RIGHT]TR[cc]))",
     "BAA: the row shows 1 objects when solved, the file places 0"},
    {"an answer in a counting file", "TAA", "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[TAA]PL[B]C[Q]AB[cc](;B[ee]C[RIGHT]))",
     "TAA: a counting problem has no answer in its file"},
};

TEST(LayoutMismatch, IsRefusedWithItsReason) {
    for (const auto& mismatch : kMismatches) {
        const Problem* row = FindProblem(mismatch.problem);
        // The row is dereferenced next, so a name gone from the catalogue has to stop the test
        // here.
        ASSERT_NE(row, nullptr);
        auto result = BuildProblemBoard(*row, mismatch.sgf, "test.sgf");
        EXPECT_FALSE(result.layout) << mismatch.what;
        // Searching backwards from position 0 can match only at the very start, so 0 means the
        // message begins with the expected text; whatever follows it is left open.
        EXPECT_EQ(result.error.rfind(mismatch.error, 0), 0u) << mismatch.what << ": " << result.error;
    }
}

TEST(Layout, MatchesHiddenStonesInPointOrderAndBoundsTheShownArea) {
    // Black at [eb] takes [ea] and [ec]; [ea] comes first in point order, whatever the file's order.
    const char* sgf =
        "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAB]PL[B]C[Q]AB[da][fa][dc][fc][ed]AW[ec][ea]"
        "VW[da:fd](;B[eb]C[RIGHT]))";
    // Row AAB hides two stones, so eb has to take both whites: it is the last liberty of ec,
    // beside dc, fc and ed, and of ea, beside da and fa.
    auto result = BuildProblemBoard(*FindProblem("AAB"), sgf, "test.sgf");
    ASSERT_TRUE(result.layout) << result.error;
    const ProblemBoard& layout = *result.layout;
    // The setup keeps the file's order: five black stones at 0 to 4, then ec and ea. Points count
    // column and row from zero, so ec is {4, 2}. Only the field names follow point order, giving
    // ea the first, WS, and ec WS2.
    EXPECT_EQ(layout.setup[5].point, (go::Point{4, 2}));
    EXPECT_EQ(layout.setup[5].field, "WS2");
    EXPECT_EQ(layout.setup[6].point, (go::Point{4, 0}));
    EXPECT_EQ(layout.setup[6].field, "WS");
    // VW[da:fd] spans columns d to f and rows a to d, both ends included: 3 to 5 and 0 to 3.
    EXPECT_EQ(layout.area.left, 3);
    EXPECT_EQ(layout.area.top, 0);
    EXPECT_EQ(layout.area.right, 5);
    EXPECT_EQ(layout.area.bottom, 3);
    // {4, 1} is the answer eb, {3, 3} is the empty point dd inside the area, and column 6 lies
    // past the right edge at 5.
    EXPECT_EQ(layout.OperationAt({4, 1}), kCorrectOperation);
    EXPECT_EQ(layout.OperationAt({3, 3}), kWrongOperation);
    EXPECT_EQ(layout.OperationAt({6, 3}), "") << "outside the shown area";
    ASSERT_EQ(layout.answers.size(), 1u);
    EXPECT_EQ(layout.answers[0].field, "BS");
}

TEST(Layout, StarPointsFollowTheBoardSize) {
    EXPECT_EQ(StarPoints(9).size(), 5u);
    EXPECT_EQ(StarPoints(13).size(), 5u);
    EXPECT_EQ(StarPoints(19).size(), 9u);
    // The order is fixed too: on 19 the second point is {3, 9}, so the row moves on before the
    // column.
    EXPECT_EQ(StarPoints(9).front(), (go::Point{2, 2}));
    EXPECT_EQ(StarPoints(13).back(), (go::Point{9, 9}));
    EXPECT_EQ(StarPoints(19)[1], (go::Point{3, 9}));
}

}  // namespace
}  // namespace seki::boards
