// The board takes the largest square the window leaves it: above the
// messages and the buttons in a window standing up, left of them in one
// lying down; nothing of the screen covers it. So do a lesson's board and
// a board of one's own problems.
#include <gtest/gtest.h>
#include <QQuickWindow>

#include <fstream>

#include "app/library_shelf.h"
#include "library/problem_reading.h"
#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// What a problem screen shows besides the board.
const char* const kAround[] = {"Question", "Right message", "Wrong message", "Line caption",
                               "Previous", "Main",          "Again",         "Next"};

void ExpectClearOfTheBoard(WindowApp& app) {
    const QRectF board = app.Rect("Board");
    for (const char* name : kAround) EXPECT_FALSE(app.Rect(name).intersects(board)) << name << " over the board";
    EXPECT_TRUE(QRectF(0, 0, app.engine().window()->width(), app.engine().window()->height()).contains(board));
}

// A whole 19x19 board is the one that asks most of the room; the
// solved look of a chapter's last problem makes room for the chapter's end.
TEST(BoardRoom, AtTheSmallestWindowEveryShownAreaIsFourteenPixelsAPointAtLeast) {
    WindowApp::Setup setup;
    setup.window_size = QSize(320, 480);
    WindowApp app(setup);
    app.Start("Main");
    for (const std::string& name : AllProblemNames()) {
        SCOPED_TRACE(name);
        app.Open(name);
        EXPECT_GE(app.Item("Board")->property("shownCell").toDouble(), 14.0);
        ExpectClearOfTheBoard(app);
    }
}

// Shown by its behaviour once the last problem is solved: above the buttons, whole.
TEST(BoardRoom, TheChaptersEndStandsBetweenTheBoardAndTheButtons) {
    WindowApp::Setup setup;
    setup.window_size = QSize(320, 480);
    WindowApp app(setup);
    app.Start("Main");
    app.Open("RAN");
    app.Item("Chapter end")->setVisible(true);
    app.Frames(1);
    const QRectF end = app.Rect("Chapter end");
    EXPECT_TRUE(end.contains(app.Rect("Next chapter"))) << "as high as what it holds";
    EXPECT_LE(end.bottom(), app.Rect("Previous").top());
    EXPECT_GE(end.top(), app.Rect("Board").bottom());
}

TEST(BoardRoom, InAWindowLyingDownTheBoardIsLeftOfTheTextAndTheButtons) {
    WindowApp::Setup setup;
    setup.window_size = QSize(800, 480);
    WindowApp app(setup);
    app.Start("Main");
    app.engine().window()->setMinimumSize(QSize(200, 200));
    // 1280x720 at scale 2, 800x480, a wide desktop window.
    for (const QSize size : {QSize(540, 304), QSize(800, 480), QSize(1280, 720)}) {
        app.Resize(size.width(), size.height());
        for (const char* name : {"RAN", "OAA", "SAA", "AAA"}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()));
            app.Open(name);
            ExpectClearOfTheBoard(app);
            const QRectF board = app.Rect("Board");
            EXPECT_LE(board.right(), app.Rect("Question").left());
            EXPECT_LE(board.right(), app.Rect("Previous").left());
            if (std::string(name) == "RAN") {  // the whole board: the square is the window's height, less its edges
                EXPECT_GE(board.height(), size.height() * 0.9);
            }
        }
    }
}

// A lesson and a problem of one's own, lying down (1280x720 at scale 2,
// 800x480): the board left of the text and the buttons, as high as the
// window allows, not squeezed under the text.
TEST(BoardRoom, ALessonAndAProblemOfOnesOwnLyingDownPutTheBoardLeft) {
    DataFolder folder;
    const std::string file = "(;SZ[19]AB[cd][dc][de]AW[dd]C[Capture.](;B[ed]C[RIGHT])(;B[ee]C[WRONG]))\n";
    std::ofstream(folder.path() / "own.sgf") << file;
    const std::string own = library::ReadProblemText(file, "own.sgf").problems.at(0).problem->id;
    WindowApp app(folder.path());
    app.Start("Main");
    LibraryShelf& shelf = app.engine().library();
    shelf.AddPaths({QString::fromStdString((folder.path() / "own.sgf").string())});
    ASSERT_TRUE(app.WaitFor([&] { return !shelf.busy(); }));
    app.engine().window()->setMinimumSize(QSize(200, 200));
    struct Screen {
        std::string name, text, button;
    } screens[] = {{"Lesson A", "Lesson text", "To the problems"}, {own, "Question", "Again"}};
    for (const QSize size : {QSize(540, 304), QSize(800, 480)}) {
        app.Resize(size.width(), size.height());
        for (const Screen& screen : screens) {
            SCOPED_TRACE(screen.name + " at " + std::to_string(size.width()));
            app.Open(screen.name);
            ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Board"); }));
            const QRectF board = app.Rect("Board");
            EXPECT_LE(board.right(), app.Rect(screen.text).left());
            EXPECT_LE(board.right(), app.Rect(screen.button).left());
            EXPECT_GE(std::max(board.width(), board.height()), size.height() * 0.6);
            EXPECT_LE(board.bottom(), size.height());
        }
    }
}

}  // namespace
}  // namespace seki::qt::testing
