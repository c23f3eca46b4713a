#include <gtest/gtest.h>
#include <QTest>

#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// A chapter menu polls the store every frame, but setting what is already
// shown changes nothing, so nothing is rendered again.
TEST(Frames, AnIdleMenuRunsFramesButRendersNone) {
    WindowApp app;
    app.Start("Menu A");
    app.Frames(3);
    int rendered = 0;
    QObject::connect(app.engine().window(), &QQuickWindow::frameSwapped, [&] { ++rendered; });
    app.Frames(10);
    EXPECT_EQ(rendered, 0);

    app.store().Write("aaa", 1);  // a change does render
    ASSERT_TRUE(app.WaitFor([&] { return rendered > 0; }));
    EXPECT_TRUE(app.Visible("AMain.Ok"));
}

TEST(Frames, StopWhileTheWindowIsHiddenAndResumeWhenShown) {
    WindowApp app;
    app.Start("Menu A");
    int frames = 0;
    QObject::connect(&app.engine(), &Engine::frameDone, [&] { ++frames; });
    app.engine().window()->hide();
    QTest::qWait(100);
    EXPECT_EQ(frames, 0);
    app.engine().window()->show();
    ASSERT_TRUE(app.WaitFor([&] { return frames > 0; }));
}

}  // namespace
}  // namespace seki::qt::testing
