// The app on a desktop with a window manager (on_desktop.sh): where its first
// window opens at scale 1 and 2, its size and place kept over a restart and
// brought back from off the screens, the keys of the grids and the screens,
// the dark look from the desktop portal (seki_test_portal) and from Main's
// setting, live; the whole 19x19 board's room in the smallest window;
// pictures of the dark look at two sizes for a look by eye.
#include <gtest/gtest.h>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <optional>
#include <string>

#include "app/qml_engine.h"
#include "app/window_place.h"
#include "platform/memory/in_memory_engine.h"
#include "platform/sqlite_preference_store.h"
#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// Runs xdotool (or another X tool) to its end while this process's own window goes on running.
bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess tool;
    tool.start(program, arguments);
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000)) return false;
    if (output) *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}
bool XDo(const QStringList& arguments, QString* output = nullptr) {
    return Run(QStringLiteral("xdotool"), arguments, output);
}

// A window's place and size on the X screen, in device pixels.
QRect Geometry(const QString& window) {
    QString shell;
    if (!XDo({"getwindowgeometry", "--shell", window}, &shell)) return {};
    QMap<QString, int> values;
    for (const QString& line : shell.split('\n')) values[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

// The shipped binary, started on a data folder as from the menu.
class AppProcess {
public:
    AppProcess(const DataFolder& folder, double scale = 1) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(scale));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(SEKI_APP), {"--data-dir", QString::fromStdString(folder.path().string()),
                                                  "--consent", "not-required", "--ad-latency", "0"});
    }
    ~AppProcess() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    // Its window once the window manager has shown it.
    QString Window() {
        QString id;
        const bool found = QTest::qWaitFor(
            [&] {
                return XDo({"search", "--onlyvisible", "--pid", QString::number(process_.processId())}, &id) &&
                       !id.isEmpty();
            },
            10000);
        return found ? id.section('\n', 0, 0) : QString();
    }
    // Closes its window as a user does, through the window manager (Alt+F4).
    bool Close(const QString& window) {
        if (!XDo({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"})) return false;
        return QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, 10000) &&
               process_.exitCode() == 0;
    }
    std::string Log() { return process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
};

const QRect kScreen(0, 0, 1280, 720);

// A double click on the window's title bar, which the window manager takes
// as maximise or restore: just above the window's inside, where xwininfo
// finds it (xdotool counts the title bar into the place it reports).
bool TitleBarDoubleClicked(const QString& window) {
    QString info;
    if (!Run(QStringLiteral("xwininfo"), {"-id", window}, &info)) return false;
    const auto value = [&](const char* label) {
        for (const QString& line : info.split('\n'))
            if (line.trimmed().startsWith(label)) return line.section(':', 1).trimmed().toInt();
        return 0;
    };
    const int x = value("Absolute upper-left X") + value("Width") / 2;
    const int y = value("Absolute upper-left Y") - 8;
    return XDo({"mousemove", "--sync", QString::number(x), QString::number(y), "click", "--repeat", "2", "--delay",
                "80", "1"});
}

TEST(Desktop, TheFirstWindowFitsA1280x720ScreenAtScaleOneAndTwo) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), kScreen) << "the display this test is made for";
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        DataFolder folder;
        AppProcess app(folder, scale);
        const QString window = app.Window();
        ASSERT_FALSE(window.isEmpty()) << app.Log();
        const QRect shown = Geometry(window);
        EXPECT_TRUE(kScreen.contains(shown.adjusted(0, -20, 0, 0)))
            << "with its title bar, at " << PlaceText({shown}).toStdString();
        if (scale == 1) {
            EXPECT_GT(shown.height(), 600);
            EXPECT_NEAR(double(shown.height()) / shown.width(), 720.0 / 405, 0.02) << "phone-shaped";
        } else {
            EXPECT_GT(shown.width(), shown.height()) << "too low to stand: lying down";
            EXPECT_GE(shown.height(), 2 * 300);
        }
    }
}

TEST(Desktop, SizeAndPlaceAreKeptOverARestartAndAPlaceOffTheScreensComesBack) {
    DataFolder folder;
    QRect moved;
    {
        AppProcess app(folder);
        const QString window = app.Window();
        ASSERT_FALSE(window.isEmpty()) << app.Log();
        ASSERT_TRUE(XDo({"windowsize", "--sync", window, "500", "600"}));
        ASSERT_TRUE(XDo({"windowmove", "--sync", window, "150", "60"}));
        moved = Geometry(window);
        ASSERT_EQ(moved.size(), QSize(500, 600));
        ASSERT_TRUE(app.Close(window)) << app.Log();
    }
    {
        AppProcess app(folder);
        const QString window = app.Window();
        ASSERT_FALSE(window.isEmpty()) << app.Log();
        EXPECT_EQ(Geometry(window), moved) << PlaceText({Geometry(window)}).toStdString();
        ASSERT_TRUE(TitleBarDoubleClicked(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Geometry(window).width() >= kScreen.width() - 10; }, 5000))
            << "maximised";
        ASSERT_TRUE(app.Close(window)) << app.Log();
    }
    {
        AppProcess app(folder);
        const QString window = app.Window();
        ASSERT_FALSE(window.isEmpty()) << app.Log();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Geometry(window).width() >= kScreen.width() - 10; }, 5000))
            << "maximised again";
        ASSERT_TRUE(TitleBarDoubleClicked(window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Geometry(window) == moved; }, 5000))
            << "and back to its place: " << PlaceText({Geometry(window)}).toStdString();
        ASSERT_TRUE(app.Close(window)) << app.Log();
    }
    {
        // As if a monitor on the right had been kept as this set-up's.
        memory::RecordingLog log;
        SqlitePreferenceStore store(folder.path(), log);
        store.Settings().Write(ScreenSetupKey(QGuiApplication::screens()).toStdString(), "1500,100,500,600");
    }
    AppProcess app(folder);
    const QString window = app.Window();
    ASSERT_FALSE(window.isEmpty()) << app.Log();
    const QRect shown = Geometry(window);
    EXPECT_TRUE(kScreen.contains(shown)) << PlaceText({shown}).toStdString();
    EXPECT_EQ(shown.size(), FirstWindow(QGuiApplication::primaryScreen()->availableGeometry()).size());
}

// The app in this process on its own X window, keys pressed by xdotool.
class OnDesktop {
public:
    explicit OnDesktop(const DataFolder& folder) : app(Setup(folder)) {}

    static WindowApp::Setup Setup(const DataFolder& folder) {
        WindowApp::Setup setup;
        setup.data_folder = folder.path();
        setup.window_size = QSize(405, 640);
        return setup;
    }
    void Start(const std::string& screen) {
        app.Start(screen);
        window_ = QString::number(app.engine().window()->winId());
        XDo({"windowactivate", "--sync", window_});
        if (!app.WaitFor([&] { return app.engine().window()->isActive(); }))
            ADD_FAILURE() << "the window is not active";
    }
    // Presses keys as xdotool names them ("Tab", "alt+Left"), each followed by two frames.
    bool Keys(const QStringList& keys) {
        for (const QString& key : keys) {
            if (!XDo({"key", "--clearmodifiers", key})) return false;
            app.Frames(2);
        }
        return true;
    }
    // The name of the item with the keyboard focus.
    std::string Focused() {
        QQuickItem* item = app.engine().window()->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string();
    }
    // Opens `screen` with the key (a button's press) and waits for it.
    bool Opens(const QString& key, const std::string& screen) {
        if (!Keys({key})) return false;
        return app.WaitFor([&] { return app.ScreenName() == screen; });
    }
    // Scrolls with the mouse wheel until the item is on the window, as a user would, and clicks it.
    bool Click(const std::string& name) {
        QQuickWindow& window = *app.engine().window();
        const auto inside = [&] { return app.Rect(name).bottom() <= app.Rect("screenArea").bottom(); };
        for (int turn = 0; turn < 40 && !inside(); ++turn) {
            XDo({"mousemove", "--window", window_, QString::number(window.width() / 2),
                 QString::number(window.height() / 2), "click", "5"});
            app.Frames(2);
        }
        // The wheel scrolls smoothly: the item is clicked once it stands still.
        const bool still = app.WaitFor([&] {
            const QRectF before = app.Rect(name);
            app.Frames(1);
            return app.Rect(name) == before;
        });
        const QPointF centre = app.Rect(name).center();
        const bool done = still && XDo({"mousemove", "--window", window_, QString::number(qRound(centre.x())),
                                        QString::number(qRound(centre.y())), "click", "1"});
        app.Frames(2);
        return done;
    }
    // The colour of the window's background at its top left corner.
    QColor Paper() {
        app.Frames(1);
        const QImage image = app.Grab();
        return image.pixelColor(QPoint(2, 2) * image.devicePixelRatio());
    }

    WindowApp app;

private:
    QString window_;
};

TEST(Desktop, ArrowsHomeAndEndMoveInTheGridsAndAScreenOpenedByKeyboardFocusesItsMainControl) {
    DataFolder folder;
    OnDesktop x(folder);
    x.Start("Main");
    for (int tab = 0; tab < 10 && x.Focused() != "Chapter A"; ++tab) x.Keys({"Tab"});
    ASSERT_EQ(x.Focused(), "Chapter A");
    const int columns = x.app.Item("Chapter A")->parentItem()->property("columns").toInt();
    ASSERT_GE(columns, 3);
    const auto chapter = [](int index) { return std::string("Chapter ") + "ABCDEFGHIJKLMNOPQRSTX"[index]; };
    struct Step {
        const char* key;
        std::string focused;
    } steps[] = {
        {"Right", "Chapter B"}, {"Down", chapter(1 + columns)}, {"Left", chapter(columns)}, {"Up", "Chapter A"},
        {"Up", "Chapter A"},    {"Left", "Chapter A"},          {"End", "Chapter X"},       {"Right", "Chapter X"},
        {"Down", "Chapter X"},  {"Home", "Chapter A"}};
    for (const Step& step : steps) {
        ASSERT_TRUE(x.Keys({step.key}));
        EXPECT_EQ(x.Focused(), step.focused) << step.key;
    }

    ASSERT_TRUE(x.Opens("Return", "Menu A"));
    EXPECT_EQ(x.Focused(), "Problem AAA") << "the first tile";
    ASSERT_TRUE(x.Keys({"Right", "End"}));
    EXPECT_EQ(x.Focused(), "Problem AAN");
    ASSERT_TRUE(x.Opens("alt+Left", "Main"));
    EXPECT_EQ(x.Focused(), "Chapter A");
    ASSERT_TRUE(x.Opens("Return", "Menu A"));
    ASSERT_TRUE(x.Opens("BackSpace", "Main"));

    // A problem: the board has the focus, after Next and its keys too.
    ASSERT_TRUE(x.Opens("Return", "Menu A"));
    ASSERT_TRUE(x.Opens("Return", "AAA"));
    EXPECT_EQ(x.Focused(), "Board cursor");
    ASSERT_TRUE(x.Opens("n", "AAB"));
    EXPECT_EQ(x.Focused(), "Board cursor");
    ASSERT_TRUE(x.Opens("Next", "AAC"));
    ASSERT_TRUE(x.Opens("Prior", "AAB"));
    ASSERT_TRUE(x.Opens("p", "AAA"));
    EXPECT_EQ(x.Focused(), "Board cursor");
    for (int tab = 0; tab < 10 && x.Focused() != "Next"; ++tab) x.Keys({"Tab"});
    ASSERT_TRUE(x.Opens("Return", "AAB")) << "Next pressed with Enter";
    EXPECT_EQ(x.Focused(), "Board cursor");
    ASSERT_TRUE(x.Opens("p", "AAA"));
    ASSERT_TRUE(x.Opens("p", "Menu A")) << "before the first: the chapter";
    EXPECT_EQ(x.Focused(), "Problem AAA");

    // Escape closes the question and nothing else; the focus goes back to its button.
    for (int tab = 0; tab < 30 && x.Focused() != "Reset chapter"; ++tab) x.Keys({"Tab"});
    ASSERT_TRUE(x.Keys({"Return"}));
    ASSERT_TRUE(x.app.Visible("Confirmation"));
    ASSERT_TRUE(x.Keys({"BackSpace", "Escape"}));
    EXPECT_FALSE(x.app.Visible("Confirmation"));
    EXPECT_EQ(x.app.ScreenName(), "Menu A") << "Backspace is not back while the question is open";
    EXPECT_EQ(x.Focused(), "Reset chapter");
}

TEST(Desktop, LettersAndBackspaceTypedInACountsBoxStayInTheBox) {
    DataFolder folder;
    OnDesktop x(folder);
    x.Start("TAF");
    ASSERT_TRUE(x.Click("TAF.Black"));
    ASSERT_TRUE(x.Keys({"n", "p", "BackSpace"}));
    EXPECT_EQ(x.app.ScreenName(), "TAF");
    EXPECT_EQ(x.app.Text("TAF.Black"), "n");
}

TEST(Desktop, TheOtherAppsLinksSayTheyAreForAndroidOnlyOffAndroid) {
    for (const bool android : {false, true}) {
        WindowApp::Setup setup;
        setup.android = android;
        WindowApp app(setup);
        app.Start("Main");
        QQuickItem* link = app.Item("More apps 1");
        ASSERT_TRUE(link);
        EXPECT_EQ(link->property("detail").toString().toStdString(), android ? "" : "on Android");
        EXPECT_EQ(link->property("accessibleName").toString().toStdString(), android ? "" : "Shogi Quest, on Android");
    }
}

TEST(Desktop, EveryNineteenByNineteenProblemIsFourteenPixelsAPointInTheSmallestWindow) {
    DataFolder folder;
    OnDesktop x(folder);
    x.Start("Main");
    x.app.Resize(320, 480);
    ASSERT_EQ(x.app.engine().window()->size(), QSize(320, 480));
    int problems = 0;
    for (const std::string& name : AllProblemNames()) {
        if (LayoutOf(name).size != 19) continue;
        x.app.Open(name);
        EXPECT_GE(x.app.Item("Board")->property("shownCell").toDouble(), 14.0) << name;
        ++problems;
    }
    EXPECT_GT(problems, 0);
}

TEST(Desktop, F11TurnsFullScreenOnAndOff) {
    DataFolder folder;
    OnDesktop x(folder);
    x.Start("AAA");
    QQuickWindow& window = *x.app.engine().window();
    ASSERT_TRUE(x.Keys({"F11"}));
    EXPECT_TRUE(x.app.WaitFor([&] { return window.visibility() == QWindow::FullScreen; }));
    EXPECT_TRUE(x.app.WaitFor([&] { return window.width() == kScreen.width(); })) << "the whole screen";
    ASSERT_TRUE(x.Keys({"F11"}));
    EXPECT_TRUE(x.app.WaitFor([&] { return window.visibility() == QWindow::Windowed; }));
}

TEST(Desktop, TheBannersStripIsKeptOnlyUnderMain) {
    WindowApp::Setup setup;
    StandInOptions stand_ins;
    stand_ins.consent = "not-required";
    stand_ins.ad_latency_ms = 0;
    setup.stand_ins = stand_ins;
    WindowApp app(setup);
    app.Start("Main");
    const double bottom = app.engine().window()->height();
    EXPECT_LE(app.Rect("screenArea").bottom(), bottom - 50);
    for (const char* screen : {"Menu A", "AAA"}) {
        app.Open(screen);
        EXPECT_EQ(app.Rect("screenArea").bottom(), bottom) << screen;
    }
}

// Waits for the test portal to say it is on the bus; it ends with the test.
class TestPortal {
public:
    enum class Answers { AtOnce, Held };
    explicit TestPortal(int scheme, Answers answers = Answers::AtOnce) {
        QStringList arguments = {QString::number(scheme)};
        if (answers == Answers::Held) arguments << "held";
        process_.start(QStringLiteral(SEKI_TEST_PORTAL), arguments);
        ready_ =
            QTest::qWaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 5000) &&
            process_.readLine().trimmed() == "ready";
    }
    ~TestPortal() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(2000)) process_.kill();
    }
    bool ready() const { return ready_; }
    void Set(int scheme) { process_.write(QByteArray::number(scheme) + "\n"); }
    // Gives the answers held back so far.
    void Answer() { process_.write("answer\n"); }

private:
    QProcess process_;
    bool ready_ = false;
};

const QColor kLightPaper("#f3ead8");
const QColor kDarkPaper("#1c1916");

TEST(Desktop, TheDarkLookFollowsTheDesktopLiveUntilMainsSettingChoosesOne) {
    TestPortal portal(1);
    ASSERT_TRUE(portal.ready());
    DataFolder folder;
    {
        OnDesktop x(folder);
        x.Start("Main");
        EXPECT_TRUE(x.app.WaitFor([&] { return x.Paper() == kDarkPaper; })) << "the desktop prefers dark";
        portal.Set(2);
        EXPECT_TRUE(x.app.WaitFor([&] { return x.Paper() == kLightPaper; })) << "then light, live";
        portal.Set(0);
        EXPECT_TRUE(x.app.WaitFor([&] { return x.Paper() == kLightPaper; })) << "no preference: light";

        ASSERT_TRUE(x.Click("Theme dark"));
        EXPECT_EQ(x.Paper(), kDarkPaper);
        portal.Set(2);
        x.app.Frames(5);
        EXPECT_EQ(x.Paper(), kDarkPaper) << "the setting holds against the desktop";
    }
    OnDesktop again(folder);
    again.Start("Main");
    EXPECT_EQ(again.Paper(), kDarkPaper) << "and is kept";
    ASSERT_TRUE(again.Click("Theme system"));
    EXPECT_EQ(again.Paper(), kLightPaper) << "following the desktop again";
    ASSERT_TRUE(again.Click("Theme light"));
    portal.Set(1);
    again.app.Frames(5);
    EXPECT_EQ(again.Paper(), kLightPaper);
}

// A portal slow to answer holds nothing up: the first window ever shows in
// the light look and turns dark when the answer comes; later starts show the
// look the desktop last asked for, so that a dark desktop sees no light flash.
TEST(Desktop, TheFirstFrameDoesNotWaitForThePortal) {
    DataFolder folder;
    for (const bool first_start : {true, false}) {
        SCOPED_TRACE(first_start ? "first start" : "next start");
        TestPortal portal(1, TestPortal::Answers::Held);
        ASSERT_TRUE(portal.ready());
        OnDesktop x(folder);
        x.Start("Main");
        EXPECT_EQ(x.Paper(), first_start ? kLightPaper : kDarkPaper) << "shown before the portal answers";
        portal.Answer();
        EXPECT_TRUE(x.app.WaitFor([&] { return x.Paper() == kDarkPaper; })) << "the answer, once it comes";
    }
}

// Pictures of Main, a problem, the library, a lesson and the progress in
// the dark look, at the smallest window and one lying down, for a look by
// eye (build/tests/desktop/*.png).
TEST(Desktop, PicturesOfTheDarkLook) {
    DataFolder folder;
    OnDesktop x(folder);
    x.Start("Main");
    ASSERT_TRUE(x.Click("Theme dark"));
    const QString out = QStringLiteral(SEKI_BINARY_DIR "/tests/desktop/");
    for (const QSize size : {QSize(320, 480), QSize(800, 480)}) {
        x.app.Resize(size.width(), size.height());
        for (const char* screen : {"Main", "RAN", "Library", "Lesson A", "Progress", "Review"}) {
            x.app.Open(screen);
            const QString file = out + QStringLiteral("dark-%1-%2x%3.png")
                                           .arg(QString(screen).replace(' ', '-'))
                                           .arg(size.width())
                                           .arg(size.height());
            EXPECT_TRUE(x.app.Grab().save(file)) << file.toStdString();
        }
    }
}

}  // namespace
}  // namespace seki::qt::testing
