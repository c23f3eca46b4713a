/*
 * Starts the window on a data folder whose progress file can't be read and checks the notice on
 * Main: when it shows, what it says and whether it fits. The file must exist before the WindowApp
 * is built on the folder, and the folder must outlive the app, so it is declared first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// A data folder whose progress file is one byte of no database.
struct FolderWithAnUnreadableStore {
    // The folder member is ready before this body runs, and the temporary stream closes at the end
    // of the statement, so the byte is on disk when the constructor returns.
    FolderWithAnUnreadableStore() { std::ofstream(folder.path() / "progress.sqlite") << "x"; }
    DataFolder folder;
};

TEST(StoreNotice, ShowsOnTheFirstMainOfARunOnly) {
    FolderWithAnUnreadableStore data;
    WindowApp app(data.folder.path());
    app.Start("Main");
    EXPECT_TRUE(app.Visible("Store notice"));
    EXPECT_NE(app.Text("Store notice").find("progress.sqlite.corrupt-"), std::string::npos) << app.Text("Store notice");
    // Leaves Main and comes back within the same run; the notice must not return.
    app.Open("Menu A");
    app.Open("Main");
    EXPECT_FALSE(app.Visible("Store notice"));
}

TEST(StoreNotice, FitsTheSmallestAndTheUsualWindow) {
    for (const QSize size : {QSize(320, 480), QSize(405, 720)}) {
        SCOPED_TRACE(size.width());
        // A new folder for each size, because the first start moves the bad file aside and a
        // second one there would have nothing to report.
        FolderWithAnUnreadableStore data;
        WindowApp app(data.folder.path());
        app.Start("Main");
        app.Resize(size.width(), size.height());
        const QRectF notice = app.Rect("Store notice");
        const QRectF first_chapter = app.Rect("Chapter A");
        EXPECT_GE(notice.left(), 0);
        EXPECT_LE(notice.right(), size.width());
        EXPECT_LE(notice.bottom(), first_chapter.top()) << "the notice pushes the chapters down, never over them";
        // The first chapter must begin in the upper half: above 240 in the small window and above
        // 360 in the usual one.
        EXPECT_LT(first_chapter.top(), size.height() / 2) << "the chapters stay in sight";
        // value(0) gives null when there is no child, which the assertion below catches before the
        // pointer is used.
        auto* text = app.Item("Store notice")->childItems().value(0);
        ASSERT_TRUE(text);
        // The laid-out text can be wider than its item when a long word, such as the kept file's
        // name, does not wrap.
        EXPECT_LE(text->property("contentWidth").toReal(), text->width()) << "every line fits";
    }
}

}  // namespace
}  // namespace seki::qt::testing
