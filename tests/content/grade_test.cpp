/*
 * Pins how problems are ranked from easy to hard and which figures that ranking rests on. The
 * first test compares hand-made Grade values and needs no engine. The second starts GNU Go and
 * passes one Referee through every GradeOf call, so the order of its calls is part of the test: a
 * grade must not depend on what was read before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/generate-problems/grade.h"

// A set's order: one score of points to weigh, proving-line moves and reading depth, and a
// reading depth that is the same whatever GNU Go read before.
namespace seki::generate {
namespace {

Grade Of(int plausible, int line_moves, long nodes, int stones = 6, std::string shape = "a") {
    return {plausible, line_moves, nodes, stones, std::move(shape)};
}

TEST(Grade, CountsPointsMovesAndDepthAlikeThenStonesThenShape) {
    struct Case {
        const char* why;
        Grade easier, harder;
    };
    // The score adds the points to weigh, capped at six, the line's moves and Depth(). The capped
    // case is 6 + 1 = 7 against 6 + 3 = 9; without the cap it would be 10 against 9 and the order
    // would turn round. The stones case ties at 3 + 3 = 4 + 2, so 5 stones against 6 decide.
    const Case cases[] = {
        {"fewer points to weigh", Of(3, 1, 0), Of(4, 1, 0)},
        {"a shorter proving line", Of(3, 1, 0), Of(3, 3, 0)},
        {"a shallower reading", Of(3, 1, 100), Of(3, 1, 400)},
        {"a short deep reading before a long shallow one", Of(3, 1, 1000), Of(3, 13, 10)},
        {"beyond six points none counts, the line does", Of(9, 1, 0), Of(6, 3, 0)},
        {"the same score, fewer stones", Of(3, 3, 0, 5), Of(4, 2, 0, 6)},
        {"the same score and stones, the shape's key", Of(3, 1, 0, 6, "a"), Of(3, 1, 0, 6, "b")},
    };
    for (const Case& c : cases) {
        // Asked both ways: a tie fails the first expectation, an order that puts each before the
        // other fails the second.
        EXPECT_TRUE(Easier(c.easier, c.harder)) << c.why;
        EXPECT_FALSE(Easier(c.harder, c.easier)) << c.why;
    }
    // Depth follows the number of bits in the node count: 1024 is 2 to the 10th and needs 11 bits.
    EXPECT_EQ(Of(3, 1, 0).Depth(), 0);
    EXPECT_EQ(Of(3, 1, 1).Depth(), 1);
    EXPECT_EQ(Of(3, 1, 1024).Depth(), 11);
}

constexpr const char* kEscape = R"((;FF[4]GM[1]CA[UTF-8]SZ[9]GN[escape-01]PL[B]
  C[Black to play. Save the marked black stones.]
  AB[af][bf][ce]AW[ae][ag][be][bg]TR[af][bf]VW[aa:ei]
(;B[cf]C[RIGHT]))
)";

constexpr const char* kLife = R"((;FF[4]GM[1]CA[UTF-8]SZ[9]GN[make-two-eyes-01]PL[B]
  C[Black to play. Make the marked black group live.]
  AB[ab][ae][bb][bd][be][cb][cc][cd]AW[aa][af][ba][bc][bf][ca][cf][da][db][dc][dd][de]TR[ab][ae][bb][bd][be][cb][cc][cd]VW[aa:fi]
(;B[ac]C[RIGHT]))
)";

constexpr const char* kCapture = R"((;FF[4]GM[1]CA[UTF-8]SZ[9]GN[capture-01]PL[B]
  C[Black to play. Capture the white stone.]
  AB[fa][gb]AW[fb][ga]VW[da:id]
(;B[ha]C[RIGHT]))
)";

TEST(Grade, ReadsAFreshSearchAndNothingWhereTheRulesDecide) {
    std::string error;
    const auto gtp = validate::GtpClient::Start(error);
    ASSERT_NE(gtp, nullptr) << error;
    validate::Referee referee(*gtp);
    const auto grade = [&](const char* theme, const char* text) {
        auto g = GradeOf(*validate::FindTheme(theme), text, referee, error);
        EXPECT_TRUE(g) << error;
        // The failure is already recorded above; an empty Grade lets the remaining expectations
        // run.
        return g.value_or(Grade{});
    };
    const Grade escape = grade("escape", kEscape);
    EXPECT_EQ(escape.plausible, 3);
    EXPECT_EQ(escape.line_moves, 1);
    // Three black stones and four white ones in the setup.
    EXPECT_EQ(escape.stones, 7);
    EXPECT_GT(escape.nodes, 0);
    // An owl search in between leaves no cache nor count behind.
    EXPECT_GT(grade("make-two-eyes", kLife).nodes, escape.nodes);
    EXPECT_EQ(grade("escape", kEscape).nodes, escape.nodes);
    EXPECT_EQ(grade("capture", kCapture).nodes, 0);
    EXPECT_FALSE(GradeOf(*validate::FindTheme("capture"), "(;FF[4]SZ[9])", referee, error));
}

}  // namespace
}  // namespace seki::generate
