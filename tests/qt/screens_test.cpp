/*
 * Drives the Main screen, the chapter menus, the sound switch, the back key and the links through
 * a real window with simulated touches and keys. Each test builds a WindowApp, if needed with
 * stored progress or Android behaviour, starts it on a screen, and reads back texts, visibility
 * and store values. Touches act on the store at once, while labels and screen changes may follow
 * in a later frame, which is why many checks wait or run frames first.
 */
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QUrl>

#include "tests/qt_support/window_app.h"
#include "tests/support/chapter_facts.h"

namespace seki::qt::testing {
namespace {

using seki::testing::LastOf;
using seki::testing::SizeOf;

// Builds one solved entry per letter from 'a' to `last`: ("ta", 'f') gives the six keys "taa" to
// "taf".
std::map<std::string, std::int32_t> ChapterSolved(const std::string& prefix, char last) {
    std::map<std::string, std::int32_t> keys;
    for (char c = 'a'; c <= last; ++c) keys[prefix + c] = 1;
    return keys;
}

TEST(MainScreen, CountsEachChapterAndAllClearForAFinishedOne) {
    WindowApp app(WindowApp::Setup().Storing(ChapterSolved("ta", 'f')));
    app.Start("Main");
    EXPECT_EQ(app.Text("ClearText2.CountSub"), "0/" + SizeOf('A'));  // chapter A, empty
    EXPECT_EQ(app.Text("ClearText1.CountSub"), "0/" + SizeOf('X'));  // chapter X
    EXPECT_EQ(app.Text("ClearText21.CountSub"), "All clear");        // chapter T, all six solved
}

// Main's lower part (the library, the settings, the links) is made after the
// first frame; from the moment it is there it lies below the chapters, so
// that no touch on the top of Main reaches it.
TEST(MainScreen, TheLowerPartLiesBelowTheChaptersFromTheMomentItIsMade) {
    WindowApp app;
    app.Start("Main");  // returns as soon as the part is made
    EXPECT_GT(app.Rect("Your problems").top(), app.Rect("Chapter A").bottom());
}

TEST(ChapterMenu, OpensFromMainResetsOnlyAfterConfirmingAndReturns) {
    // Two problems of chapter A and one of chapter B, so that the reset can be seen to touch only
    // its own chapter.
    WindowApp app(WindowApp::Setup().Storing({{"aaa", 1}, {"aac", 1}, {"baa", 1}}));
    app.Start("Main");
    EXPECT_EQ(app.Text("ClearText2.CountSub"), "2/" + SizeOf('A'));

    app.Touch("Chapter A");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Menu A"; }));
    // The menu takes its count and marks from the store in a frame, so one has to run before they
    // are read.
    app.Frames(1);
    EXPECT_EQ(app.Text("AMain.CountSub"), "Complete : 2/" + SizeOf('A'));
    EXPECT_TRUE(app.Visible("AMain.Ok"));
    // The marks follow the problems in order: "aaa" and "aac" are stored as solved and show
    // theirs, while "aab" between them does not.
    EXPECT_FALSE(app.Visible("AMain.Ok1"));
    EXPECT_TRUE(app.Visible("AMain.Ok2"));

    // A stray touch on reset only asks; cancelling keeps the progress.
    app.Touch("Reset chapter");
    EXPECT_TRUE(app.Visible("Confirmation"));
    EXPECT_EQ(app.store().Read("aaa"), 1);
    app.Touch("Confirmation cancel");
    EXPECT_FALSE(app.Visible("Confirmation"));
    app.Frames(2);
    EXPECT_EQ(app.store().Read("aaa"), 1);
    EXPECT_EQ(app.Text("AMain.CountSub"), "Complete : 2/" + SizeOf('A'));

    app.Touch("Reset chapter");
    app.Touch("Confirmation accept");
    // The store is cleared within the touch itself, so it can be read straight away; the label
    // needs a frame to catch up and is waited for.
    EXPECT_EQ(app.store().Read("aaa"), 0);
    EXPECT_EQ(app.store().Read("aac"), 0);
    EXPECT_EQ(app.store().Read("baa"), 1);  // other chapters keep theirs
    ASSERT_TRUE(app.WaitFor([&] { return app.Text("AMain.CountSub") == "Complete : 0/" + SizeOf('A'); }));
    EXPECT_FALSE(app.Visible("AMain.Ok"));
    EXPECT_FALSE(app.Visible("AMain.Ok2"));

    app.Touch("Back to Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; }));
    EXPECT_EQ(app.Text("ClearText2.CountSub"), "0/" + SizeOf('A'));
    EXPECT_EQ(app.Text("ClearText3.CountSub"), "1/" + SizeOf('B'));
}

TEST(ChapterMenu, ProblemButtonOpensTheProblemsScreen) {
    WindowApp app;
    app.Start("Menu B");
    app.Touch("Problem BAC");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "BAC"; }));
}

TEST(SoundSwitch, SwitchesOnAndOffAndTheSoundObjectFollows) {
    WindowApp app;
    app.Start("Main");
    EXPECT_TRUE(app.Visible("AudioOn"));
    EXPECT_FALSE(app.Visible("AudioOff"));
    EXPECT_FALSE(app.Visible("SoundOnOff.SoundEffect"));
    // The item exists while hidden, so the pointer taken here serves for the whole test.
    QQuickItem* sound = app.Item("SoundOnOff.SoundEffect");
    // The counter's starting value is kept so that later checks compare differences.
    const int silent = sound->property("played").toInt();

    app.Touch("AudioOn");
    EXPECT_EQ(app.store().Read("Sound"), 1);
    EXPECT_FALSE(app.Visible("AudioOn"));
    EXPECT_TRUE(app.Visible("AudioOff"));
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("SoundOnOff.SoundEffect"); }));
    EXPECT_EQ(sound->property("played").toInt(), silent);  // the touch came while it was hidden
    app.Touch("AudioOff");
    // The sound object is still visible when this touch arrives, so switching off is itself heard
    // once; it is hidden only in a later frame.
    EXPECT_EQ(sound->property("played").toInt(), silent + 1);
    EXPECT_EQ(app.store().Read("Sound"), 0);
    EXPECT_TRUE(app.Visible("AudioOn"));
    ASSERT_TRUE(app.WaitFor([&] { return !app.Visible("SoundOnOff.SoundEffect"); }));
}

// One press is one step: held on, the press that returned to Main does not
// also end the app there; a new press does.
TEST(BackKey, AsAndroidAHeldPressReturnsFromAMenuToMainAndOnlyANewPressQuits) {
    WindowApp app(WindowApp::Setup().AsAndroid());
    app.Start("Menu C");
    app.PressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; }));
    // The key is still down during these frames, which is when a repeated reading of it would
    // quit.
    app.Frames(5);
    EXPECT_FALSE(app.quit_requested());
    app.ReleaseKey(Qt::Key_Escape);
    // A frame between release and press lets the application see the key up, so that the second
    // press counts as new.
    app.Frames(1);
    app.PressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return app.quit_requested(); }));
}

// Back closes what covers the screen, and nothing else.
TEST(BackKey, AsAndroidClosesTheConfirmationAsCancelAndStaysOnTheMenu) {
    WindowApp app(WindowApp::Setup().AsAndroid().Storing({{"caa", 1}}));
    app.Start("Menu C");
    app.Touch("Reset chapter");
    ASSERT_TRUE(app.Visible("Confirmation"));
    app.PressKey(Qt::Key_Escape);
    // The key stays down for several frames after the confirmation has closed, to show that the
    // same press does not go on to leave the menu.
    app.Frames(3);
    app.ReleaseKey(Qt::Key_Escape);
    app.Frames(3);
    EXPECT_FALSE(app.Visible("Confirmation"));
    EXPECT_EQ(app.ScreenName(), "Menu C");
    EXPECT_EQ(app.Stored("caa"), 1);
    app.PressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; })) << "the next press goes back";
}

// The key is released with no frame requested in between, so the return must not depend on the key
// still being down when a frame runs.
TEST(BackKey, AsAndroidAShortPressReturnsToMainWithoutQuitting) {
    WindowApp app(WindowApp::Setup().AsAndroid());
    app.Start("Menu C");
    app.PressKey(Qt::Key_Escape);
    app.ReleaseKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; }));
    app.Frames(3);
    EXPECT_FALSE(app.quit_requested());
}

TEST(BackKey, OnTheDesktopEscapeDoesNothing) {
    // Without AsAndroid in the setup the key has no back function.
    WindowApp app;
    app.Start("Menu C");
    app.PressKey(Qt::Key_Escape);
    app.Frames(3);
    app.ReleaseKey(Qt::Key_Escape);
    EXPECT_EQ(app.ScreenName(), "Menu C");
    EXPECT_FALSE(app.quit_requested());
}

// Records what the desktop's URL handler is given.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> opened;
public slots:
    // QDesktopServices calls this by its name, so it has to be a slot, and the class needs the moc
    // file included at the end.
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

TEST(Links, EachButtonHandsItsAddressToTheDesktop) {
    UrlRecorder recorder;
    // Handlers are set per scheme; both are taken so that no touched link reaches a real browser.
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    WindowApp app;
    app.Start("Main");
    const AppSettings settings;
    app.Touch("Blog");
    app.Touch("More apps 1");
    app.Touch("More apps 4");
    // The handlers are removed before the checks and before the recorder goes out of scope, so
    // that none is left pointing at it.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
    // Buttons count from 1 and the address list from 0, so "More apps 4" must hand over entry 3.
    // The comparison also fixes the order and rules out extra openings.
    EXPECT_EQ(recorder.opened, (std::vector<std::string>{settings.blog_address, settings.sibling_store_addresses[0],
                                                         settings.sibling_store_addresses[3]}));
    EXPECT_EQ(app.ScreenName(), "Main");
}

}  // namespace
}  // namespace seki::qt::testing

#include "screens_test.moc"
#include "tests/support/chapter_facts.h"
