#include <gtest/gtest.h>

#include <string>

#include "go/problem_file.h"
#include "tools/make-lines/line_maker.h"
#include "tools/validate-problems/practice.h"
#include "tools/validate-problems/validator.h"

// The proving line shows White's resistance: a White move that only fills one of White's own
// liberties is what Black would like, and comes after every move that fights.
namespace seki::make_lines {
namespace {

// The white group's eye space holds Black's stone at gi; White's last outside liberty is fe.
constexpr const char* kKill = R"((;FF[4]GM[1]CA[UTF-8]SZ[9]GN[vital-point-07]PL[B]
  C[Black to play. Kill the marked white group.]
  AB[dg][dh][di][ee][ef][fd][ge][gi][he][ie][if]AW[eg][eh][ei][ff][fg][fi][gf][hf][hg][hi][ig][ih][ii]TR[eg][eh][ei][ff][fg][fi][gf][hf][hg][hi][ig][ih][ii]VW[aa:ii]
(;B[gh]C[RIGHT]))
)";

TEST(Resistance, WhiteFillsNoLibertyOfItsOwnInTheProvingLine) {
    std::string error;
    const auto gtp = validate::GtpClient::Start(error);
    ASSERT_NE(gtp, nullptr) << error;
    validate::Referee referee(*gtp);
    const auto read = go::ParseProblemFile(kKill, "");
    ASSERT_TRUE(read.problem);
    const Problem row = validate::PracticeRow(*validate::FindTheme("vital-point"), "vital-point-07", *read.problem);
    const validate::Subject subject{*read.problem, row, validate::SetupBoard(*read.problem)};
    const auto goal = validate::LineGoalFor(subject);
    ASSERT_TRUE(goal);
    const auto lines = MakeLines(subject, *goal, referee, *gtp, error);
    ASSERT_TRUE(lines) << error;
    ASSERT_GT(lines->right.size(), 2U);
    const go::Point fe{5, 4};
    for (const auto& move : lines->right)
        EXPECT_FALSE(move.colour == go::Colour::White && move.point == fe) << "White filled fe";
}

}  // namespace
}  // namespace seki::make_lines
