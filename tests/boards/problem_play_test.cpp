// What a touch on a problem's board means, played through the real
// behaviours on the in-memory engine: the line it lays over the board, and
// the touches that write nothing (a stone's point, a forbidden move, a touch
// that clears a refutation or skips the answer's line).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boards/problem_file_reading.h"
#include "boards/problem_play.h"
#include "go/sgf.h"
#include "tests/boards/line_text.h"
#include "tests/support/test_app.h"

namespace seki::boards {
namespace {

go::Point P(const char* sgf) { return *go::ParseSgfPoint(sgf, 19); }

ProblemBoard Bundled(const std::string& name) {
    auto parsed = ReadProblemFile(std::string(SEKI_SOURCE_DIR) + "/layouts/problems/" + name + ".sgf");
    if (!parsed.problem) throw std::runtime_error(name + ": " + parsed.error->Describe());
    auto built = BuildProblemBoard(*FindProblem(name), *parsed.problem);
    if (!built.layout) throw std::runtime_error(built.error);
    return *built.layout;
}

ProblemBoard FromText(const std::string& name, const std::string& sgf) {
    auto built = BuildProblemBoard(*FindProblem(name), sgf, name + ".sgf");
    if (!built.layout) throw std::runtime_error(built.error);
    return *built.layout;
}

// One problem's screen on the in-memory engine, touched as the board would.
class Screen {
public:
    Screen(ProblemBoard board, std::int32_t stored = 0) : board_(std::move(board)), play_(board_) {
        app_.store().Write(FindProblem(board_.name)->key, stored);
        app_.OpenAlone(board_.name);
    }
    TouchOutcome Touch(const char* point) { return Touch(P(point)); }
    TouchOutcome Touch(go::Point p) {
        return play_.Touch(
            p, [this](const std::string& field) { return Shown(field); },
            [this](const std::string& operation) { app_.Run(board_.name, operation); });
    }
    bool Shown(const std::string& field) { return app_.Object(board_.name + "." + field).visible(); }
    std::int32_t Stored() { return app_.store().Read(FindProblem(board_.name)->key); }
    // What the line shows at its step (LineText), "" before its first move.
    std::string OnLine() const {
        return play_.Step() == 0 ? "" : LineText(play_.Line()[static_cast<std::size_t>(play_.Step() - 1)]);
    }
    void ToLineEnd() { play_.SetStep(static_cast<int>(play_.Line().size())); }

    const ProblemBoard& board() const { return board_; }
    ProblemPlay& play() { return play_; }

private:
    testing::TestApp app_;
    ProblemBoard board_;
    ProblemPlay play_;
};

// Every bundled line plays whole from what the board draws: each refuted
// wrong move from the position as opened, the proving line from the solved look,
// which says why the answer works once it has played.
TEST(ProblemPlay, PlaysEveryLineOfEveryFileToItsEnd) {
    int lines = 0;
    for (const auto& chapter : Chapters())
        for (const auto& row : chapter.problems) {
            if (row.kind == ProblemKind::Counting) continue;
            SCOPED_TRACE(row.name);
            Screen screen(Bundled(row.name));
            for (const auto& wrong : screen.board().wrong) {
                ASSERT_EQ(screen.Touch(wrong.point), TouchOutcome::Wrong) << go::SgfPointText(wrong.point);
                EXPECT_EQ(screen.play().Line().size(), 1 + wrong.refutation.size()) << go::SgfPointText(wrong.point);
                EXPECT_EQ(screen.play().Caption(), wrong.caption);
                EXPECT_EQ(screen.Touch(wrong.point), TouchOutcome::ClearLine);
                ++lines;
            }
            if (screen.board().proof.empty()) continue;
            ASSERT_EQ(screen.Touch(screen.board().answers[0].point), TouchOutcome::Right);
            EXPECT_TRUE(screen.play().LineIsProof());
            EXPECT_EQ(screen.play().Line().size(), screen.board().proof.size());
            // Why it works is said at the line's end, not before.
            EXPECT_EQ(screen.play().Caption(), "");
            ASSERT_TRUE(screen.play().SetStep(static_cast<int>(screen.play().Line().size())));
            EXPECT_NE(screen.play().Caption(), "");
            EXPECT_EQ(screen.play().Caption(), screen.board().proof_caption);
            ++lines;
        }
    RecordProperty("lines", lines);
}

// AAA with a point where Black may not play: aa, between White's ba and ab.
const char* const kSuicidePoint =
    "(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[AAA]PL[B]C[Capture the white stone.]AB[ed][de][ef]AW[ee][ba][ab]VW[aa:gg]"
    "(;B[fe]C[RIGHT])(;B[ff]C[WRONG: White extends.];W[fe]))";

TEST(ProblemPlay, AStonesPointOrAForbiddenMoveWritesNothingWhereTheAnswerIsAMove) {
    Screen screen(FromText("AAA", kSuicidePoint), 1);
    EXPECT_EQ(screen.Touch("ed"), TouchOutcome::Taken);
    EXPECT_EQ(screen.Touch("aa"), TouchOutcome::Suicide);
    EXPECT_EQ(screen.Stored(), 1);
    EXPECT_FALSE(screen.Shown("Description"));
    EXPECT_EQ(screen.play().Line().size(), 0u);
    EXPECT_EQ(screen.Touch("fe"), TouchOutcome::Again) << "the answer's own stone stays touchable";
    EXPECT_EQ(screen.Stored(), 1);

    Screen unsolved(FromText("AAA", kSuicidePoint));
    EXPECT_EQ(unsolved.Touch("ee"), TouchOutcome::Taken) << "a white stone";
    EXPECT_FALSE(unsolved.Shown("Description"));
}

// Where the answer is touching a stone, stones stay touchable; a wrong touch
// only marks its point, and the next touch plays at once.
TEST(ProblemPlay, TouchAnswersKeepStonesTouchable) {
    Screen screen(Bundled("IAA"));
    EXPECT_EQ(screen.Touch("bb"), TouchOutcome::Wrong) << "a black stone";
    EXPECT_EQ(screen.Stored(), 0);
    EXPECT_EQ(screen.play().Line().size(), 0u);
    ASSERT_TRUE(screen.play().Touched());
    EXPECT_EQ(screen.Touch("ba"), TouchOutcome::Right);
    EXPECT_FALSE(screen.play().Touched());
    EXPECT_EQ(screen.Stored(), 1);
}

TEST(ProblemPlay, ATouchOnARefutationClearsItAndDoesNothingElse) {
    Screen screen(FromText("AAA", kSuicidePoint));
    ASSERT_EQ(screen.Touch("ff"), TouchOutcome::Wrong);
    EXPECT_EQ(screen.OnLine(), "ffB -");
    EXPECT_EQ(screen.play().Caption(), "White extends.");
    screen.ToLineEnd();
    EXPECT_EQ(screen.OnLine(), "feW ffB -");
    EXPECT_EQ(screen.Touch("fe"), TouchOutcome::ClearLine) << "White's reply stone is not the answer under it";
    EXPECT_EQ(screen.Stored(), 0);
    EXPECT_FALSE(screen.Shown("Good"));
    EXPECT_EQ(screen.play().Line().size(), 0u);
    EXPECT_EQ(screen.play().Caption(), "");
    EXPECT_EQ(screen.Touch("fe"), TouchOutcome::Right);
}

// On a solved screen a wrong move is refuted in the problem's own position:
// the answer's stone goes and the captured stone comes back under the line.
TEST(ProblemPlay, AWrongTouchOnASolvedScreenIsRefutedFromTheProblemsOwnPosition) {
    Screen screen(FromText("AAA", kSuicidePoint), 1);
    ASSERT_TRUE(screen.Shown("BS"));
    ASSERT_EQ(screen.Touch("ff"), TouchOutcome::Wrong);
    EXPECT_EQ(screen.Stored(), 0);
    screen.ToLineEnd();
    EXPECT_EQ(screen.OnLine(), "eeW feW ffB - fe");
    EXPECT_EQ(screen.Touch("cc"), TouchOutcome::ClearLine);
    // The captured stone's point is empty on the solved board, not in the
    // problem: the message alone.
    EXPECT_EQ(screen.Touch("ee"), TouchOutcome::Wrong);
    EXPECT_EQ(screen.play().Line().size(), 0u);
    EXPECT_TRUE(screen.play().Touched());
}

// The answer touched again, after its line, leaves the screen as it is; a
// touch while the line plays takes it to its end.
TEST(ProblemPlay, ARepeatedAnswerLeavesTheLineAsItIs) {
    Screen screen(Bundled("KAA"));
    const go::Point answer = screen.board().answers[0].point;
    ASSERT_EQ(screen.Touch(answer), TouchOutcome::Right);
    ASSERT_EQ(screen.play().Step(), 0);
    EXPECT_EQ(screen.Touch(answer), TouchOutcome::SkipLine);
    const int end = static_cast<int>(screen.play().Line().size());
    EXPECT_EQ(screen.play().Step(), end);
    EXPECT_EQ(screen.Touch(answer), TouchOutcome::Again);
    EXPECT_EQ(screen.play().Step(), end);
    EXPECT_TRUE(screen.play().LineIsProof());
    EXPECT_EQ(screen.Stored(), 1);
}

std::string Points(const std::vector<go::Point>& points) {
    std::string text;
    for (go::Point p : points) text += (text.empty() ? "" : " ") + go::SgfPointText(p);
    return text;
}

// A hint marks the square round the answer, within what is shown; the first
// point not yet found of several; the stones to touch where the answer is a touch.
TEST(ProblemPlay, AHintMarksWhereTheAnswerLies) {
    Screen aaa(FromText("AAA", kSuicidePoint));
    EXPECT_EQ(Points(aaa.play().HintArea([&](const std::string& f) { return aaa.Shown(f); })),
              "ed fd gd ee fe ge ef ff gf");
    Screen iaa(Bundled("IAA"));
    EXPECT_EQ(Points(iaa.play().HintArea([&](const std::string& f) { return iaa.Shown(f); })), "ba");
    Screen xah(Bundled("XAH"));
    const auto& answers = xah.board().answers;
    ASSERT_EQ(xah.Touch(answers[0].point), TouchOutcome::Found);
    const auto area = xah.play().HintArea([&](const std::string& f) { return xah.Shown(f); });
    EXPECT_NE(std::find(area.begin(), area.end(), answers[1].point), area.end());
    EXPECT_EQ(std::find(area.begin(), area.end(), answers[0].point), area.end()) << "the point found is not hinted at";
    xah.Touch(answers[1].point);
    EXPECT_TRUE(xah.play().HintArea([&](const std::string& f) { return xah.Shown(f); }).empty()) << "all found";
}

TEST(ProblemPlay, SeveralPointsAreFoundOneByOne) {
    Screen screen(Bundled("XAH"));
    const auto& answers = screen.board().answers;
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(screen.Touch(answers[1].point), TouchOutcome::Found);
    EXPECT_EQ(screen.Touch(answers[1].point), TouchOutcome::Again);
    EXPECT_EQ(screen.Stored(), 0);
    EXPECT_EQ(screen.Touch(answers[0].point), TouchOutcome::Right);
    EXPECT_EQ(screen.Stored(), 1);
    EXPECT_EQ(screen.Touch(answers[0].point), TouchOutcome::Again);
}

}  // namespace
}  // namespace seki::boards
