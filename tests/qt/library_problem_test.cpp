#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/library_problem_model.h"
#include "app/library_shelf.h"
#include "library/problem_reading.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

std::string Point(int x, int y) { return {static_cast<char>('a' + x), static_cast<char>('a' + y)}; }

// Different one-move problems, numbered [from, to), one after another in one file (2,000 are some
// 200 KiB): a white stone in atari, the capture right and a move beside it wrong, one more black
// stone of each problem's own.
std::string Collection(int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i) {
        const int x = i % 14 + 1, y = i / 14 % 14 + 1, k = i / 196;
        text += "(;SZ[19]AB[" + Point(x - 1, y) + "][" + Point(x, y - 1) + "][" + Point(x, y + 1) + "][" +
                Point(k, 18) + "]AW[" + Point(x, y) + "]C[Capture.](;B[" + Point(x + 1, y) + "]C[RIGHT])(;B[" +
                Point(x + 1, y + 1) + "]C[WRONG]))\n";
    }
    return text;
}

// A problem of a large file is read off the UI thread: until the read is done the model says it
// is loading and has no board (its answer can only come through the event loop); a small file's
// problem is there at once. On the window, the large file's problem is then solved.
TEST(LibraryProblem, OneOfALargeFileIsReadOffTheUiThread) {
    DataFolder folder;
    const std::string text = Collection(0, 2000);
    ASSERT_GT(text.size(), 128u << 10);
    const auto large = folder.path() / "large.sgf";
    const auto small = folder.path() / "small.sgf";
    std::ofstream(large) << text;
    const std::string one = Collection(2000, 2001);
    std::ofstream(small) << one;
    const auto read = library::ReadProblemText(text, "large.sgf");
    ASSERT_EQ(read.problems.size(), 2000u);
    const library::LibraryProblem& last = *read.problems.back().problem;
    const go::Point answer = last.nodes[static_cast<std::size_t>(last.first_move)].move.value();

    WindowApp app(folder.path());
    app.Start("Main");
    LibraryShelf& shelf = app.engine().library();
    shelf.AddPaths({QString::fromStdString(large.string()), QString::fromStdString(small.string())});
    ASSERT_TRUE(app.WaitFor([&] { return !shelf.busy(); }));
    ASSERT_EQ(shelf.lastAdded(), 2001);

    LibraryProblemModel model;
    model.Use(&shelf, 0);
    model.setProblem(QString::fromStdString(last.id));
    EXPECT_TRUE(model.loading());
    EXPECT_EQ(model.size(), 0);
    ASSERT_TRUE(app.WaitFor([&] { return !model.loading(); }));
    EXPECT_EQ(model.error(), "");
    EXPECT_EQ(model.size(), 19);
    model.play(answer.x, answer.y);
    EXPECT_EQ(model.state(), LibraryProblemModel::State::Right);

    LibraryProblemModel at_once;
    at_once.Use(&shelf, 0);
    at_once.setProblem(QString::fromStdString(library::ReadProblemText(one, "small.sgf").problems[0].problem->id));
    EXPECT_FALSE(at_once.loading());
    EXPECT_EQ(at_once.size(), 19);

    app.Open(last.id);
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Board"); }));
    EXPECT_FALSE(app.Visible("Opening"));
    app.TouchPoint(answer);
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Right message"); }));
    EXPECT_TRUE(app.Visible("Solved mark"));
}

// The stones the question talks about carry the file's triangle, and a marked stone taken off
// takes its triangle along; a triangle list the board cannot take costs only the triangles.
TEST(LibraryProblem, TheMarkedStonesCarryATriangle) {
    DataFolder folder;
    const auto file = folder.path() / "marked.sgf";
    // Two white stones in atari, both marked; Black's right move takes them.
    std::ofstream(file) << "(;SZ[9]C[Capture the marked stones.]AB[ba][ab][db][bc][cc]AW[bb][cb]TR[bb][cb]"
                           "(;B[ca]C[RIGHT])(;B[ee]C[WRONG]))"
                           "(;SZ[9]AB[ab]AW[bb]TR[zz](;B[ba]C[RIGHT]))";
    const auto read = library::ReadProblemText(
        std::string((std::istreambuf_iterator<char>(std::ifstream(file).rdbuf())), {}), "marked.sgf");
    ASSERT_EQ(read.problems.size(), 2u);
    ASSERT_TRUE(read.problems[1].problem);
    EXPECT_TRUE(read.problems[1].problem->marked.empty());

    WindowApp app(folder.path());
    app.Start("Main");
    LibraryShelf& shelf = app.engine().library();
    shelf.AddPaths({QString::fromStdString(file.string())});
    ASSERT_TRUE(app.WaitFor([&] { return !shelf.busy(); }));
    app.Open(read.problems[0].problem->id);
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Board"); }));
    EXPECT_TRUE(app.Visible("Mark 1,1"));
    EXPECT_TRUE(app.Visible("Mark 2,1"));
    EXPECT_FALSE(app.Visible("Mark 1,0")) << "an unmarked stone";
    app.TouchPoint({2, 0});
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Right message"); }));
    EXPECT_FALSE(app.Item("Mark 1,1")) << "the taken stone's triangle went with it";
}

}  // namespace
}  // namespace seki::qt::testing
