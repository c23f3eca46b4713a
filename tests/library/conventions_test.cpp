/*
 * Reads problem files in differing styles and encodings and checks what the reader makes of them:
 * name, side to play, ends, shown area and id. The parameterised test also hands each problem to a
 * Solving, which takes the learner's moves and reports the steps shown, the comment and whether an
 * end was reached. The remaining tests use small texts or fixtures for one rule each: collections,
 * stable ids, the area and the words of comments.
 */
#include <gtest/gtest.h>

#include <string>

#include "library/comment_words.h"
#include "library/problem_reading.h"
#include "library/solving.h"

// Each fixture is one convention of problem files in the wild, read and then
// played on the board to its right end and to a wrong one.
namespace seki::library {
namespace {

// The source directory comes from a macro set at build time, so the fixtures are found whatever
// directory the tests run in.
std::string Fixture(const std::string& name) {
    return std::string(SEKI_SOURCE_DIR) + "/tests/fixtures/library/" + name;
}

// Turns two lower-case SGF letters into a point counted from 0, column first: "ed" is column 4,
// row 3. Nothing is checked, so the text must have at least two letters.
go::Point At(const char* sgf) { return {sgf[0] - 'a', sgf[1] - 'a'}; }

// What one fixture is expected to give. The move lists name the learner's moves only; the replies
// come from the tree.
struct Convention {
    const char* file;
    int size;
    go::Colour to_play;
    const char* name;
    // The number of ends of each sort in the whole tree, not in the line played. choice.sgf has
    // three right and no wrong ones, so its wrong move has to be one outside the tree.
    int right_ends;
    int wrong_ends;
    std::vector<const char*> right;  // the learner's moves of a right line
    const char* right_comment;       // the message at its end
    std::vector<const char*> wrong;  // the learner's moves to a wrong end
    int wrong_steps;                 // the moves shown, the tree's refutation included
};

class Conventions : public testing::TestWithParam<Convention> {};

TEST_P(Conventions, ReadAndPlayToRightAndToWrong) {
    const Convention& c = GetParam();
    const FileOutcome outcome = ReadProblemFile(Fixture(c.file));
    // These checks stop the test at once, since the lines below use the first problem without
    // looking again.
    ASSERT_TRUE(outcome.skipped.empty()) << outcome.skipped.English();
    ASSERT_EQ(outcome.problems.size(), 1u);
    ASSERT_TRUE(outcome.problems[0].problem) << outcome.problems[0].skipped.English();
    const LibraryProblem& problem = *outcome.problems[0].problem;
    EXPECT_EQ(problem.size, c.size);
    EXPECT_EQ(problem.to_play, c.to_play);
    EXPECT_EQ(problem.name, c.name);
    EXPECT_EQ(problem.right_ends, c.right_ends);
    EXPECT_EQ(problem.wrong_ends, c.wrong_ends);

    Solving solving(problem);
    SolveOutcome last;
    for (std::size_t i = 0; i < c.right.size(); ++i) {
        last = solving.Play(At(c.right[i]));
        ASSERT_TRUE(last.played) << c.right[i];
        // Only the last move of the line may end the problem; an end reported earlier would mean
        // the tree was cut short. For {"ed", "ee"} the first gives None and the second Right.
        EXPECT_EQ(last.end, i + 1 == c.right.size() ? End::Right : End::None) << c.right[i];
    }
    EXPECT_EQ(last.comment, c.right_comment);
    EXPECT_TRUE(solving.Finished());
    const auto replay = solving.RightLine();
    ASSERT_FALSE(replay.empty());
    // Each replay step carries an index into the problem's nodes. The replay must finish on a node
    // that is itself a right end, whichever right line it chose.
    EXPECT_EQ(problem.nodes[static_cast<std::size_t>(replay.back().node)].end, End::Right);

    // The right line has finished the problem, so the board and the place in the tree go back to
    // the start before the wrong line.
    solving.Reset();
    // Each outcome replaces the one before, so the checks below see only the last move. Its steps
    // are the learner's move plus any answer: 2 when the tree refutes it, 1 when nothing replies.
    for (std::size_t i = 0; i < c.wrong.size(); ++i) last = solving.Play(At(c.wrong[i]));
    EXPECT_EQ(last.end, End::Wrong);
    EXPECT_EQ(static_cast<int>(last.steps.size()), c.wrong_steps);
    // A move the tree does not have is wrong too, and nothing answers it.
    solving.Reset();
    // "ii" is column 8, row 8, which is on the board for both sizes used here. A new fixture must
    // leave that point empty and out of its first moves, or this check fails.
    last = solving.Play(At("ii"));
    EXPECT_EQ(last.end, End::Wrong);
    EXPECT_EQ(last.steps.size(), 1u);
}

using go::Colour;
INSTANTIATE_TEST_SUITE_P(
    Files, Conventions,
    testing::Values(Convention{"right-comment.sgf",
                               9,
                               Colour::Black,
                               "Chase",
                               1,
                               1,
                               {"ed", "ee"},
                               "Well done, it is caught. RIGHT",
                               {"de"},
                               2},
                    Convention{"choice.sgf", 9, Colour::Black, "Two ways", 3, 0, {"ec"}, "Good too.", {"ii"}, 1},
                    Convention{"annotations.sgf", 9, Colour::Black, "Marked moves", 1, 1, {"dd", "de"}, "", {"bd"}, 2},
                    Convention{"words.sgf", 9, Colour::Black, "Words", 1, 2, {"dd", "de"}, "Correct!", {"bd"}, 2},
                    Convention{"main-line.sgf", 9, Colour::Black, "Plain", 1, 1, {"dd", "de"}, "", {"ed"}, 2},
                    Convention{
                        "white-plays.sgf", 9, Colour::White, "White's turn", 1, 1, {"dd", "de"}, "RIGHT", {"ed"}, 2},
                    Convention{"thirteen.sgf", 13, Colour::Black, "Thirteen", 1, 1, {"lm"}, "RIGHT", {"km"}, 2},
                    Convention{"nine.sgf", 9, Colour::Black, "Nine", 1, 1, {"ca"}, "RIGHT", {"aa"}, 1},
                    Convention{"gb2312.sgf", 9, Colour::Black, "吃子", 1, 1, {"ed", "ee"}, "正解", {"de"}, 2},
                    Convention{"shift-jis.sgf", 9, Colour::Black, "表ソ", 1, 1, {"ed", "ee"}, "正解です", {"de"}, 2}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the extension
        // and the hyphens go: "right-comment.sgf" becomes "rightcomment". Names must stay distinct
        // after that.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST(Conventions, ACollectionInOneFileIsEachOfItsProblems) {
    const FileOutcome outcome = ReadProblemFile(Fixture("collection.sgf"));
    ASSERT_EQ(outcome.problems.size(), 3u);
    EXPECT_EQ(outcome.problems[0].problem->name, "Three");  // EV names the problem without GN
    // With no name of its own, a problem takes the file's name and its number in the file.
    EXPECT_EQ(outcome.problems[1].problem->name, "collection 2");
    EXPECT_EQ(outcome.problems[2].problem->name, "Third");
    Solving second(*outcome.problems[1].problem);
    EXPECT_EQ(second.Play(At("dc")).end, End::Right);
}

TEST(Conventions, TheSameProblemInAnotherFileOrEncodingHasTheSameId) {
    // at(0) throws when nothing was read, which fails the test instead of reading past the end.
    const auto id = [](const char* file) { return ReadProblemFile(Fixture(file)).problems.at(0).problem->id; };
    EXPECT_EQ(id("right-comment.sgf"), id("gb2312.sgf"));
    EXPECT_EQ(id("right-comment.sgf"), id("shift-jis.sgf"));
    EXPECT_NE(id("right-comment.sgf"), id("words.sgf"));
    // The id is the four characters "sgf:" followed by sixteen more.
    EXPECT_EQ(id("words.sgf").size(), 4u + 16u);
}

// A set renumbered into a new order keeps what the learner solved: the id is the position's and
// the lines', not the name's.
TEST(Conventions, AProblemRenamedKeepsItsIdAndAnotherLineGivesAnother) {
    // Only the name and the answering move vary between the texts, so a difference in id can come
    // from the answer alone. The file name changes with the problem's name and must not matter
    // either.
    const auto read = [](const std::string& name, const char* answer) {
        const std::string text = "(;GM[1]SZ[9]GN[" + name + "]PL[B]AB[ab][ba]AW[aa][ca](;B[" + answer + "]C[RIGHT]))";
        return ReadProblemText(text, name + ".sgf").problems.at(0).problem.value();
    };
    const LibraryProblem third = read("ladder-03", "bb"), seventh = read("ladder-07", "bb");
    EXPECT_NE(third.name, seventh.name);
    EXPECT_EQ(third.id, seventh.id);
    EXPECT_NE(third.id, read("ladder-03", "cb").id);
}

TEST(Conventions, AWrapperNodeRoundACollectionGivesEachChildAsAProblem) {
    const FileOutcome outcome = ReadProblemText(
        "(;GM[1]SZ[9]GN[Set](;AB[aa]AW[ba](;B[ca]C[RIGHT]))(;AW[aa]AB[ba]PL[W](;W[ca]C[RIGHT])))", "set.sgf");
    // The root has no stones, and its children set up positions instead of playing moves, so each
    // child is a problem and not a variation. The size stands only in the root and is inherited;
    // the second child sets its own side to play.
    ASSERT_EQ(outcome.problems.size(), 2u);
    EXPECT_EQ(outcome.problems[1].problem->to_play, go::Colour::White);
    EXPECT_EQ(outcome.problems[1].problem->size, 9);
}

TEST(Conventions, TheShownAreaIsTheViewOrTheStonesAndMovesWithAMargin) {
    const auto area = [](const char* text) { return ReadProblemText(text, "a.sgf").problems.at(0).problem->area; };
    // An explicit view is taken as it is, without a margin: cc to hh is 2 to 7, both ends
    // included.
    const boards::BoardArea view = area("(;SZ[19]VW[cc:hh]AB[dd]AW[de](;B[ee]C[RIGHT]))");
    EXPECT_EQ(std::tuple(view.left, view.top, view.right, view.bottom), std::tuple(2, 2, 7, 7));
    // Stones near the upper left corner: the margin reaches the edges there.
    const boards::BoardArea corner = area("(;SZ[19]AB[cc]AW[dc](;B[hd]C[RIGHT]))");
    // The stones and the move span columns 2 to 7 and rows 2 to 3. A margin of two gives 0 to 9
    // and 0 to 5.
    EXPECT_EQ(std::tuple(corner.left, corner.top, corner.right, corner.bottom), std::tuple(0, 0, 9, 5));
    const boards::BoardArea middle = area("(;SZ[19]AB[jj]AW[jk](;B[kk]C[RIGHT]))");
    // Columns and rows 9 to 10 with the same margin of two give 7 to 12, clear of every edge.
    EXPECT_EQ(std::tuple(middle.left, middle.top, middle.right, middle.bottom), std::tuple(7, 7, 12, 12));
}

TEST(Conventions, TheWordsOfAComment) {
    // Several cases hide one word in another: "incorrect", "不正解" and "Неправильно" each contain
    // the word for right but mean wrong. "upright" and "to the right" must give no verdict at all.
    const std::pair<const char*, Saying> cases[] = {
        {"Well done. RIGHT", Saying::Right},
        {"Correct!", Saying::Right},
        {"Right, Black lives.", Saying::Right},
        {"White escapes to the right", Saying::Nothing},
        {"This is incorrect", Saying::Wrong},
        {"Wrong: White connects.", Saying::Wrong},
        {"不正解", Saying::Wrong},
        {"正解です", Saying::Right},
        {"Неправильно", Saying::Wrong},
        {"Правильно!", Saying::Right},
        {"CHOICE Black to play", Saying::Choice},
        {"The upright stone", Saying::Nothing},
        {"", Saying::Nothing},
    };
    for (const auto& [comment, said] : cases) EXPECT_EQ(JudgeComment(comment), said) << comment;
}

TEST(Conventions, CommentsKeepTheirEscapesAndSoftLineBreaks) {
    const auto outcome = ReadProblemText("(;SZ[9]AB[aa]C[Black \\] to\\\n play\nnow](;B[ba]C[RIGHT]))", "c.sgf");
    // The escaped bracket stays as a plain one. A backslash before a line break removes the break,
    // and the space after it remains, giving "to play"; the unescaped break is kept.
    EXPECT_EQ(outcome.problems.at(0).problem->question, "Black ] to play\nnow");
}

}  // namespace
}  // namespace seki::library
