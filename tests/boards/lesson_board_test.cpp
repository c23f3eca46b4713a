// Each lesson's board as the lesson screen gets it: nothing touchable, and its
// line played whole from the setup, Black first, saying why only at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "boards/lesson_board.h"
#include "boards/problem_play.h"
#include "tests/boards/line_text.h"

namespace seki::boards {
namespace {

namespace fs = std::filesystem;

ProblemBoard Lesson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto built = BuildLessonBoard(text.str(), path.filename().string());
    if (!built.layout) throw std::runtime_error(built.error);
    return *built.layout;
}

const ShownObjects kNothingShown = [](const std::string&) { return false; };

TEST(LessonBoard, EveryLessonsLinePlaysWholeFromItsSetupAndSaysWhyAtItsEnd) {
    int boards = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SEKI_SOURCE_DIR) / "layouts" / "lessons")) {
        if (entry.path().extension() != ".sgf") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const ProblemBoard board = Lesson(entry.path());
        EXPECT_TRUE(board.shown.Empty());
        ProblemPlay play(board);
        play.ShowProof(kNothingShown);
        ASSERT_EQ(play.Line().size(), board.proof.size());
        ASSERT_TRUE(play.LineIsProof());
        EXPECT_EQ(play.Line()[0].added.at(0).colour, go::Colour::Black);
        EXPECT_EQ(play.Caption(), "");
        play.SetStep(static_cast<int>(play.Line().size()));
        EXPECT_FALSE(play.Caption().empty());
        ++boards;
    }
    EXPECT_GE(boards, 21);
}

// The snapback: Black's stone thrown in and taken, then White's five stones taken at its point.
TEST(LessonBoard, TheSnapbacksLineShowsTheThrowInTakenAndTheRecapture) {
    const ProblemBoard board = Lesson(fs::path(SEKI_SOURCE_DIR) / "layouts" / "lessons" / "K1.sgf");
    ProblemPlay play(board);
    play.ShowProof(kNothingShown);
    ASSERT_EQ(play.Line().size(), 3u);
    EXPECT_EQ(LineText(play.Line()[0]), "baB -");
    EXPECT_EQ(LineText(play.Line()[1]), "aaW -");
    EXPECT_EQ(LineText(play.Line()[2]), "baB - ca ab bb cb");
}

TEST(LessonBoard, AFileThatIsNoLessonIsAnError) {
    const auto built = BuildLessonBoard("(;FF[4]GM[1]CA[UTF-8]SZ[9]GN[A1]PL[B]C[Text.]AB[aa])", "A1.sgf");
    EXPECT_FALSE(built.layout);
    EXPECT_NE(built.error, "");
}

}  // namespace
}  // namespace seki::boards
