/*
 * Hands problem texts to ParseProblemFile as string literals and checks both outcomes: a filled
 * problem, or an error with file, line and cause. The first tests take sound texts apart field by
 * field, down to the order of points and the line an answer stands on. The parameterised suite
 * puts one broken piece per case into a shared header, so the expected line number follows from
 * where the piece lands.
 */
#include <gtest/gtest.h>

#include <string>

#include "go/problem_file.h"

namespace seki::go {
namespace {

// Joins points as SGF letter pairs with one space between them, so a whole list, order included,
// is compared as one string. Point{0, 0} and Point{0, 1} give "aa ab"; an empty list gives an
// empty string.
std::string Text(const std::vector<Point>& points) {
    std::string text;
    for (Point p : points) text.append(text.empty() ? "" : " ").append(SgfPointText(p));
    return text;
}

TEST(ProblemFile, ReadsSetupQuestionMarksAndAnswersInOrder) {
    const auto r = ParseProblemFile(
        "(;FF[4]GM[1]CA[utf-8]SZ[13]GN[SAA]PL[B]C[Find every liberty.]\n"
        "AB[aa:ab][cc]AW[dd]TR[cc]VW[aa:dd]\n"
        "(;C[RIGHT]MA[bc])(;B[cb]C[RIGHT])(;C[RIGHT]TR[ab][aa]))",
        "SAA.sgf");
    ASSERT_TRUE(r.problem) << r.error->Describe();
    const ProblemFile& p = *r.problem;
    EXPECT_EQ(p.name, "SAA");
    EXPECT_EQ(p.size, 13);
    EXPECT_EQ(p.question, "Find every liberty.");
    EXPECT_EQ(Text(p.black), "aa ab cc");
    EXPECT_EQ(Text(p.white), "dd");
    EXPECT_EQ(Text(p.marked), "cc");
    // VW[aa:dd] spans 4 columns and 4 rows, so 16 points show. Point{3, 3} is dd, the last corner
    // inside; Point{4, 0} is ea, one column too far.
    EXPECT_EQ(p.shown.Count(), 16);
    EXPECT_TRUE(p.shown.Contains(Point{3, 3}));
    EXPECT_FALSE(p.shown.Contains(Point{4, 0}));
    // The property in the child decides the kind: MA gives Mark, B gives Move, TR gives Touch. The
    // TR points keep the order of the file, ab before aa, not that of the board.
    ASSERT_EQ(p.answers.size(), 3u);
    EXPECT_EQ(p.answers[0].kind, AnswerKind::Mark);
    EXPECT_EQ(Text(p.answers[0].points), "bc");
    EXPECT_EQ(p.answers[1].kind, AnswerKind::Move);
    EXPECT_EQ(Text(p.answers[1].points), "cb");
    EXPECT_EQ(p.answers[2].kind, AnswerKind::Touch);
    EXPECT_EQ(Text(p.answers[2].points), "ab aa");
    EXPECT_EQ(p.answers[2].line, 3);
}

TEST(ProblemFile, WithoutVwShowsTheWholeBoard) {
    const auto r = ParseProblemFile("(;FF[4]GM[1]CA[UTF-8]SZ[19]GN[TAA]PL[B]C[Count.])", "TAA.sgf");
    ASSERT_TRUE(r.problem) << r.error->Describe();
    // 19 x 19 = 361 points. A root without children is accepted too and simply has no answers.
    EXPECT_EQ(r.problem->shown.Count(), 361);
    EXPECT_TRUE(r.problem->answers.empty());
}

TEST(ProblemFile, ReadsTheWrongMovesRefutationsAndTheProvingLine) {
    const auto r = ParseProblemFile(
        "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[BAA]PL[B]C[Save the stones.]AB[cc]AW[cb][bc]\n"
        "(;B[dc]C[WRONG:  White extends and has three liberties. ];W[cd];B[dd];W[ce])\n"
        "(;B[cd]C[RIGHT];W[dc];B[dd])\n"
        "(;B[aa]C[WRONG: Too far.])\n"
        "(;B[ab]C[WRONG]))",
        "BAA.sgf");
    ASSERT_TRUE(r.problem) << r.error->Describe();
    const ProblemFile& p = *r.problem;
    ASSERT_EQ(p.answers.size(), 1u);
    // The continuation leaves out the answer's own move: B[cd] is the answer, and only W[dc] and
    // B[dd] follow it.
    EXPECT_EQ(Text(p.answers[0].continuation), "dc dd");
    ASSERT_EQ(p.wrong.size(), 3u);
    EXPECT_EQ(Text({p.wrong[0].point}), "dc");
    // The blanks around the reason are dropped, two after the colon and one after the full stop.
    EXPECT_EQ(p.wrong[0].caption, "White extends and has three liberties.");
    EXPECT_EQ(Text(p.wrong[0].refutation), "cd dd ce");
    EXPECT_EQ(p.wrong[0].line, 2);
    EXPECT_EQ(p.wrong[1].caption, "Too far.");
    EXPECT_TRUE(p.wrong[1].refutation.empty());
    // WRONG without a colon is accepted as well; it marks the move wrong and gives no reason.
    EXPECT_EQ(p.wrong[2].caption, "");
    // Compares addresses: WrongAt points into p.wrong, so its result must not outlive the problem.
    // Point{0, 1} is ab, column first; a point without a wrong child gives nullptr.
    EXPECT_EQ(p.WrongAt(Point{0, 1}), &p.wrong[2]);
    EXPECT_EQ(p.WrongAt(Point{3, 3}), nullptr);
}

struct BadProblem {
    const char* root;  // the root's properties after FF, GM, CA, SZ, GN
    const char* children;
    const char* error;
};

// googletest finds this overload by argument-dependent lookup and names a failing case by its
// expected error instead of dumping the struct's bytes.
void PrintTo(const BadProblem& c, std::ostream* out) { *out << c.error; }

class BrokenConvention : public testing::TestWithParam<BadProblem> {};

TEST_P(BrokenConvention, IsAnErrorNamingTheLine) {
    const std::string text =
        std::string("(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAA]\n") + GetParam().root + "\n" + GetParam().children + ")";
    const auto r = ParseProblemFile(text, "AAA.sgf");
    ASSERT_FALSE(r.problem);
    EXPECT_EQ(r.error->Describe(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    ProblemFile, BrokenConvention,
    testing::Values(
        BadProblem{"PL[W]C[q]", "", "AAA.sgf:2: PL[W] must be PL[B]"}, BadProblem{"PL[B]", "", "AAA.sgf:1: C missing"},
        BadProblem{"PL[B]C[]", "", "AAA.sgf:2: C[] is empty: the question is missing"},
        BadProblem{"PL[B]C[q]AB[zz]", "", "AAA.sgf:2: AB[zz]: not a point of the 9x9 board"},
        BadProblem{"PL[B]C[q]AB[cc:aa]", "",
                   "AAA.sgf:2: AB[cc:aa]: a rectangle runs from its upper left to its lower right"},
        BadProblem{"PL[B]C[q]B[aa]", "", "AAA.sgf:2: B in the root: the setup uses AB and AW only"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[WRONGLY])",
                   "AAA.sgf:3: a root child's comment is C[RIGHT] or starts with WRONG:, not C[WRONGLY]"},
        BadProblem{"PL[B]C[q]", "(;TR[aa]C[WRONG: no])", "AAA.sgf:3: a WRONG child plays the wrong move: B missing"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[WRONG: a])\n(;B[aa]C[WRONG: b])",
                   "AAA.sgf:4: a second WRONG child for B[aa]"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[WRONG: a]\n;B[bb])",
                   "AAA.sgf:4: the line alternates, White first: W expected here"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[RIGHT];W[bb]\n;W[cc])",
                   "AAA.sgf:4: the line alternates, White first: B expected here"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[RIGHT];W[bb]\n;B[cc]W[dd])",
                   "AAA.sgf:4: the line alternates, White first: B expected here"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[RIGHT];W[zz])", "AAA.sgf:3: W[zz] is not a point of the board"},
        BadProblem{"PL[B]C[q]", "(;B[aa]C[RIGHT](;W[bb])\n(;W[cc]))",
                   "AAA.sgf:4: a line is one chain of moves: no variations"},
        BadProblem{"PL[B]C[q]", "(;W[aa]C[RIGHT])", "AAA.sgf:3: an answer is Black's: W is not allowed"},
        BadProblem{"PL[B]C[q]", "(;TR[aa]C[RIGHT]\n;W[bb])",
                   "AAA.sgf:4: only a move answer has a line: nothing follows a TR or MA answer"},
        BadProblem{"PL[B]C[q]", "(;B[aa]TR[bb]C[RIGHT])", "AAA.sgf:3: an answer holds exactly one of B, TR and MA"},
        BadProblem{"PL[B]C[q]", "(;B[]C[RIGHT])", "AAA.sgf:3: B[] is not a point of the board"},
        BadProblem{"PL[B]C[q]", "(;MA[aa][bb]C[RIGHT])", "AAA.sgf:3: an MA answer marks one point"},
        BadProblem{"PL[B]C[q])(;FF[4]", "", "AAA.sgf:2: holds 2 game trees, not one"}));

// Compares the cause alone, without file and line. The last two texts also lack later properties,
// yet the wrong value is what gets reported: CA before the missing GN, and FF before the missing
// CA.
TEST(ProblemFile, RejectsOtherBoardSizesAndCharsets) {
    EXPECT_EQ(ParseProblemFile("(;FF[4]GM[1]CA[UTF-8]SZ[10]GN[A]PL[B]C[q])", "x.sgf").error->what,
              "SZ[10]: the board is 9, 13 or 19");
    EXPECT_EQ(ParseProblemFile("(;FF[4]GM[1]CA[ISO-8859-1]SZ[9])", "x.sgf").error->what,
              "CA[ISO-8859-1] must be CA[UTF-8]");
    EXPECT_EQ(ParseProblemFile("(;FF[3]GM[1])", "x.sgf").error->what, "FF[3] must be FF[4]");
}

}  // namespace
}  // namespace seki::go
