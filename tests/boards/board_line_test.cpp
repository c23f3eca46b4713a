// A line laid over the drawn position: what each step adds and takes away,
// and where it stops when the rules do not allow a move.
#include <gtest/gtest.h>

#include <string>

#include "boards/board_line.h"
#include "go/sgf.h"
#include "tests/boards/line_text.h"

namespace seki::boards {
namespace {

go::Point P(const char* sgf) { return *go::ParseSgfPoint(sgf, 9); }

std::vector<go::Point> Moves(std::initializer_list<const char*> points) {
    std::vector<go::Point> moves;
    for (const char* p : points) moves.push_back(P(p));
    return moves;
}

// White stone at bb in atari from ab, ba, cb; Black stone at ee.
go::Board Start() {
    go::Board board(9);
    for (const char* p : {"ab", "ba", "cb", "ee"}) board.Set(P(p), go::Colour::Black);
    board.Set(P("bb"), go::Colour::White);
    return board;
}

TEST(BoardLine, EachStepIsTheDifferenceFromTheStartWithCapturesApplied) {
    // Black captures bb, White plays into the hole, Black takes it back.
    const auto steps = PlayLine(Start(), go::Colour::Black, Moves({"bc", "ed", "bb"}));
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(LineText(steps[0]), "bcB - bb");
    EXPECT_EQ(LineText(steps[1]), "bcB edW - bb");
    EXPECT_EQ(LineText(steps[2]), "bbB bcB edW - bb") << "a stone of the other colour on a start stone's point";
    EXPECT_EQ(steps[2].move, P("bb"));
}

TEST(BoardLine, StopsBeforeAMoveTheRulesDoNotAllow) {
    struct Case {
        const char* what;
        std::vector<go::Point> moves;
        std::size_t played;
    };
    const Case cases[] = {
        {"an occupied point", Moves({"ee"}), 0},
        {"suicide", Moves({"dd", "aa"}), 1},
        {"a move after the illegal one", Moves({"dd", "ee", "cc"}), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayLine(Start(), go::Colour::Black, c.moves).size(), c.played) << c.what;
}

}  // namespace
}  // namespace seki::boards
