// A line laid over the drawn position: what each step adds and takes away,
// and where it stops when the rules do not allow a move.
#include <gtest/gtest.h>

#include <string>

#include "boards/board_line.h"
#include "go/sgf.h"

namespace seki::boards {
namespace {

go::Point P(const char* sgf) { return *go::ParseSgfPoint(sgf, 9); }

std::vector<go::Point> Moves(std::initializer_list<const char*> points) {
    std::vector<go::Point> moves;
    for (const char* p : points) moves.push_back(P(p));
    return moves;
}

std::string Text(const LineStep& step) {
    std::string text;
    for (const auto& stone : step.added)
        text += go::SgfPointText(stone.point) + (stone.colour == go::Colour::Black ? "B " : "W ");
    text += "-";
    for (go::Point p : step.gone) text += " " + go::SgfPointText(p);
    return text;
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
    EXPECT_EQ(Text(steps[0]), "bcB - bb");
    EXPECT_EQ(Text(steps[1]), "bcB edW - bb");
    EXPECT_EQ(Text(steps[2]), "bbB bcB edW - bb") << "a stone of the other colour on a start stone's point";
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
