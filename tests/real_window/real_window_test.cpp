// What a user does in the first minutes, on a real X window (Xvfb) with real
// key presses, clicks and typing from xdotool, on a fresh data folder: the
// back key held for a real press's length, round trips between screens, the
// consent form, a count typed over, and what the screen shows while waiting.
// Either the shipped binary runs as a child process and is watched through
// its log, or the app runs in this process on its own X window.
#include <gtest/gtest.h>
#include <QColor>
#include <QInputMethodEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>

#include "boards/problem_file_reading.h"
#include "go/sgf.h"
#include "platform/sqlite_preference_store.h"
#include "tests/qt_support/fixture_problems.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

constexpr int kPressMs = 80;  // an ordinary press of a key

// Runs xdotool to its end while this process's own window goes on running.
bool XDo(const QStringList& arguments, QString* output = nullptr) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000)) return false;
    if (output) *output = QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList PressBack(const QString& window) {
    return {"windowfocus", "--sync", window, "keydown", "Escape", "sleep", QString::number(kPressMs / 1000.0),
            "keyup",       "Escape"};
}

// The shipped binary on the virtual display, its log read as it comes.
class AppProcess {
public:
    AppProcess(const DataFolder& folder, QStringList arguments) {
        arguments << "--data-dir" << QString::fromStdString(folder.path().string()) << "--ad-latency"
                  << "0";
        process_.start(QStringLiteral(SEKI_APP), arguments);
    }
    ~AppProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Waits until the log holds `count` lines containing `text`.
    bool WaitForLines(const std::string& text, int count = 1, int timeout_ms = 5000) {
        return QTest::qWaitFor([&] { return Count(text) >= count; }, timeout_ms);
    }
    int Count(const std::string& text) {
        Read();
        int found = 0;
        for (std::size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++found;
        return found;
    }
    // The last log line containing `text`.
    std::string LastLine(const std::string& text) {
        Read();
        const std::size_t at = log_.rfind(text);
        if (at == std::string::npos) return {};
        const std::size_t start = log_.rfind('\n', at);
        return log_.substr(start == std::string::npos ? 0 : start + 1,
                           log_.find('\n', at) - (start == std::string::npos ? 0 : start + 1));
    }
    // Its window, once mapped; a search made while windows come and go may fail, so it is repeated.
    QString Window() {
        QString id;
        const bool found = QTest::qWaitFor(
            [&] {
                return XDo({"search", "--onlyvisible", "--pid", QString::number(process_.processId())}, &id) &&
                       !id.isEmpty();
            },
            5000);
        return found ? id.section('\n', 0, 0) : QString();
    }
    bool Running() { return process_.state() == QProcess::Running; }
    bool EndsWithStatus(int status) {
        if (!QTest::qWaitFor([&] { return process_.state() == QProcess::NotRunning; }, 5000)) return false;
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == status;
    }
    const std::string& log() {
        Read();
        return log_;
    }

private:
    void Read() { log_ += process_.readAllStandardError().toStdString(); }

    QProcess process_;
    std::string log_;
};

// Where the shipped Main screen draws an item, from its own --dump-screen.
QPoint CentreOnMain(const DataFolder& folder, const QString& name) {
    QProcess dump;
    dump.start(QStringLiteral(SEKI_APP), {"--screen", "Main", "--dump-screen", "--consent", "not-required",
                                          "--data-dir", QString::fromStdString(folder.path().string())});
    dump.waitForFinished(20000);
    for (const QJsonValue& object : QJsonDocument::fromJson(dump.readAllStandardOutput()).array()) {
        if (object["name"].toString() != name) continue;
        const QJsonArray rect = object["rect"].toArray();
        return QPoint(qRound(rect[0].toDouble() + rect[2].toDouble() / 2),
                      qRound(rect[1].toDouble() + rect[3].toDouble() / 2));
    }
    return {};
}

TEST(RealWindow, OnePressOfBackOnAMenuOrAProblemGoesToMainAndTheAppStaysUntilTheNextPress) {
    for (const char* screen : {"Menu A", "AAA"}) {
        SCOPED_TRACE(screen);
        DataFolder folder;
        AppProcess app(folder, {"--android", "--screen", screen, "--consent", "not-required"});
        const QString window = app.Window();
        ASSERT_FALSE(window.isEmpty()) << app.log();

        ASSERT_TRUE(XDo(PressBack(window)));
        ASSERT_TRUE(app.WaitForLines("Creating banner view")) << "Main is shown\n" << app.log();
        QTest::qWait(500);
        EXPECT_TRUE(app.Running()) << "one press does not also quit from Main";

        ASSERT_TRUE(XDo(PressBack(window)));
        EXPECT_TRUE(app.EndsWithStatus(0)) << "a new press on Main quits";
    }
}

TEST(RealWindow, TenRoundTripsFromMainToAMenuLeaveOneLiveBanner) {
    DataFolder folder;
    const QPoint chapter = CentreOnMain(folder, "Chapter A");
    ASSERT_FALSE(chapter.isNull());
    AppProcess app(folder, {"--android", "--consent", "not-required"});
    ASSERT_TRUE(app.WaitForLines("Creating banner view")) << app.log();
    const QString window = app.Window();
    for (int trip = 1; trip <= 10; ++trip) {
        ASSERT_TRUE(XDo({"mousemove", "--window", window, QString::number(chapter.x()), QString::number(chapter.y()),
                         "click", "1"}));
        ASSERT_TRUE(app.WaitForLines("Loading the interstitial ad.", trip)) << "trip " << trip << "\n" << app.log();
        ASSERT_TRUE(XDo(PressBack(window)));
        ASSERT_TRUE(app.WaitForLines("Creating banner view", trip + 1)) << "trip " << trip << "\n" << app.log();
    }
    ASSERT_TRUE(app.WaitForLines(" alive.", 21));  // a creation and a destruction per trip, and the first
    EXPECT_NE(app.LastLine("Stand-in ads:").find("1 banner view alive."), std::string::npos) << app.log();
    EXPECT_EQ(app.Count("Destroying banner view."), 10);
    EXPECT_TRUE(app.Running());
}

// The app in this process on its own X window, driven by xdotool.
class OnXWindow {
public:
    explicit OnXWindow(WindowApp::Setup setup) : app(std::move(setup)) {}

    void Start(const std::string& screen) {
        app.Start(screen);
        window_ = QString::number(app.engine().window()->winId());
        XDo({"windowfocus", "--sync", window_});
    }
    // Scrolls with the mouse wheel until the item is on the window, as a user would: a list makes
    // its rows only as they come near.
    void ScrollTo(const std::string& name) {
        QQuickWindow& window = *app.engine().window();
        const QRectF screen = app.Rect("screenArea");
        const auto inside = [&] { return app.Item(name) && app.Rect(name).bottom() <= screen.bottom(); };
        for (int turn = 0; turn < 40 && !inside() && !IsCover(name); ++turn) {
            XDo({"mousemove", "--window", window_, QString::number(window.width() / 2),
                 QString::number(window.height() / 2), "click", "5"});
            app.Frames(2);
        }
    }
    // Scrolls to the item and clicks it.
    bool Click(const std::string& name) {
        ScrollTo(name);
        const QPointF centre = app.Rect(name).center();
        const bool done = XDo({"mousemove", "--window", window_, QString::number(qRound(centre.x())),
                               QString::number(qRound(centre.y())), "click", "1"});
        app.Frames(2);
        return done;
    }
    // Clicks the field, selects what it holds and types over it.
    bool Type(const std::string& field, const std::string& text) {
        if (!Click(field)) return false;
        const bool done = XDo({"key", "ctrl+a", "type", "--delay", "30", QString::fromStdString(text)});
        app.Frames(2);
        return done;
    }
    // Clicks the field, selects what it holds and commits text over it as an
    // input method does: a CJK one hands over what was composed at once, not
    // as key presses.
    bool Compose(const std::string& field, const std::string& text) {
        if (!Click(field) || !XDo({"key", "ctrl+a"})) return false;
        app.Frames(1);
        QObject* focused = app.engine().window()->focusObject();
        if (!focused) return false;
        QInputMethodEvent event;
        event.setCommitString(QString::fromStdString(text));
        QCoreApplication::sendEvent(focused, &event);
        app.Frames(2);
        return true;
    }
    // Clicks a point of the current problem's board.
    bool ClickPoint(const char* sgf) {
        const QPointF at = app.PointOnWindow(*go::ParseSgfPoint(sgf, 19));
        const bool done = XDo({"mousemove", "--window", window_, QString::number(qRound(at.x())),
                               QString::number(qRound(at.y())), "click", "1"});
        app.Frames(2);
        return done;
    }
    bool PressBack() {
        const bool done = XDo(seki::qt::testing::PressBack(window_));
        app.Frames(2);
        return done;
    }

    WindowApp app;

private:
    // What lies over the whole window, the banner included, needs no scrolling.
    static bool IsCover(const std::string& name) { return name.rfind("Consent form", 0) == 0; }

    QString window_;
};

WindowApp::Setup FreshFolder(const DataFolder& folder, const char* consent) {
    WindowApp::Setup setup;
    setup.data_folder = folder.path();
    setup.window_size.reset();
    StandInOptions stand_ins;
    stand_ins.consent = consent;
    stand_ins.ad_latency_ms = 0;
    setup.stand_ins = stand_ins;
    return setup;
}

bool HasLine(WindowApp& app, const std::string& text) {
    const auto lines = app.log().Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
}

TEST(RealWindow, AdsWaitForTheUsersAnswerAndPrivacyChoicesStartThemAtOnce) {
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "required").AsAndroid());
    x.Start("Main");
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Consent form"); }));
    x.app.Frames(10);
    EXPECT_FALSE(HasLine(x.app, "Loading banner ad.")) << "no ad is requested while the form is open";

    ASSERT_TRUE(x.Click("Consent form Manage later"));
    ASSERT_TRUE(x.app.WaitFor([&] { return !x.app.Visible("Consent form"); }));
    x.app.Frames(10);
    EXPECT_FALSE(HasLine(x.app, "Loading banner ad.")) << "nor after \"later\"";

    ASSERT_TRUE(x.Click("Privacy choices"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Consent form"); }));
    ASSERT_TRUE(x.Click("Consent form Consent"));
    ASSERT_TRUE(x.app.WaitFor([&] { return HasLine(x.app, "Loading banner ad."); })) << "without a restart";
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Banner"); }));
    EXPECT_TRUE(x.app.log().Errors().empty()) << x.app.log().Errors().front();

    ASSERT_TRUE(x.Click("Privacy choices"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Consent form"); }));
    ASSERT_TRUE(x.PressBack());
    ASSERT_TRUE(x.app.WaitFor([&] { return !x.app.Visible("Consent form"); })) << "back closes the form";
    x.app.Frames(5);
    EXPECT_FALSE(x.app.quit_requested()) << "and nothing else";
    EXPECT_TRUE(x.app.Visible("Banner")) << "the decision made before holds";
}

// Counts read in the app's language, whatever the C library's locale says:
// "8.0" is eight in English on a German system; a Japanese input method's
// full-width digit and the no-break space it may leave after it are the digit.
TEST(RealWindow, CountsAreReadAsTheAppsLanguageWritesThemAndAsInputMethodsTypeThem) {
    // The C library's numbers in German while this runs.
    struct GermanNumbers {
        std::string before = std::setlocale(LC_NUMERIC, nullptr);
        bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        ~GermanNumbers() { std::setlocale(LC_NUMERIC, before.c_str()); }
    } german;
    struct Case {
        const char* language;
        const char* text;
        bool composed;  // committed by an input method, not typed key by key
    };
    for (const Case& c : {Case{"en", "8.0", false}, Case{"de", "8,0", false}, Case{"ja", "\xEF\xBC\x98", true},
                          Case{"ja", "\xEF\xBC\x98\xC2\xA0", true}}) {
        SCOPED_TRACE(std::string(c.language) + " \"" + c.text + "\"");
        DataFolder folder;
        OnXWindow x(FreshFolder(folder, "not-required").Speaking(c.language));
        x.Start("TAF");
        ASSERT_TRUE(c.composed ? x.Compose("TAF.Black", c.text) : x.Type("TAF.Black", c.text));
        ASSERT_EQ(x.app.Text("TAF.Black"), c.text);
        ASSERT_TRUE(x.Click("Check"));
        EXPECT_EQ(x.app.Stored("taf"), 1);
        EXPECT_FALSE(x.app.Visible("Count hint"));
    }
    if (!german.set) GTEST_SKIP() << "de_DE.UTF-8 is not installed: the C library's numbers stayed its own";
}

TEST(RealWindow, LettersTypedOverARightCountAreNotJudgedRight) {
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "not-required"));
    x.Start("TAF");
    ASSERT_TRUE(x.Type("TAF.Black", "8"));
    ASSERT_TRUE(x.Click("Check"));
    ASSERT_EQ(x.app.Stored("taf"), 1);
    ASSERT_TRUE(x.Click("TAF.Again"));
    ASSERT_EQ(x.app.Stored("taf"), 0);

    ASSERT_TRUE(x.Type("TAF.Black", "eight"));
    ASSERT_EQ(x.app.Text("TAF.Black"), "eight");
    ASSERT_TRUE(x.Click("Check"));
    EXPECT_EQ(x.app.Stored("taf"), 0);
    EXPECT_FALSE(x.app.Visible("TAF.Good"));
    EXPECT_TRUE(x.app.Visible("Count hint"));
}

// While no ad is shown the strip is plain background; the screen does not
// move when the ad arrives; the messages leave the board free, at the
// smallest window too.
TEST(RealWindow, WhileWaitingTheStripIsPlainAndNoMessageCoversTheBoard) {
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "required"));
    x.Start("Main");
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Consent form"); }));
    ASSERT_TRUE(x.Click("Consent form Manage later"));
    ASSERT_TRUE(x.app.WaitFor([&] { return !x.app.Visible("Consent form"); }));
    x.app.Frames(3);
    QQuickWindow& window = *x.app.engine().window();
    const QRectF screen = x.app.Rect("screenArea");
    const QImage waiting = x.app.Grab();
    const double scale = waiting.devicePixelRatio();
    const QColor strip = waiting.pixelColor(QPoint(5, window.height() - 5) * scale);
    for (int at = 0; at < window.width(); at += 7) {
        EXPECT_EQ(waiting.pixelColor(QPoint(at, window.height() - 25) * scale), strip) << "no empty ad box at x " << at;
    }
    EXPECT_LE(screen.bottom(), window.height() - 50);

    ASSERT_TRUE(x.Click("Privacy choices"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Consent form"); }));
    ASSERT_TRUE(x.Click("Consent form Consent"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Banner"); }));
    EXPECT_EQ(x.app.Rect("screenArea"), screen) << "the layout does not jump when the banner arrives";

    x.app.Resize(320, 480);
    x.app.Open("OAA");
    ASSERT_TRUE(x.Type("OAA.Black", "2"));
    ASSERT_TRUE(x.Type("OAA.White", "2"));
    ASSERT_TRUE(x.Click("Check"));
    ASSERT_TRUE(x.Type("OAA.White", "3"));
    ASSERT_TRUE(x.Click("Check"));
    ASSERT_TRUE(x.app.Visible("OAA.Good"));
    ASSERT_TRUE(x.app.Visible("OAA.Description"));
    const QRectF board = x.app.Rect("Board");
    for (const char* message : {"OAA.Good", "OAA.Description"})
        EXPECT_FALSE(x.app.Rect(message).intersects(board)) << message;
}

// A wrong click: Black's stone, then White's capture and the reason; the
// right one: a ladder run out, a click skipping to its capture.
TEST(RealWindow, AWrongClickIsRefutedAndARightOnePlaysOut) {
    FixtureProblems fixtures;
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "not-required"));
    x.Start("BAA");
    ASSERT_TRUE(x.ClickPoint("dd"));
    EXPECT_TRUE(x.app.Visible("BAA.Description"));
    EXPECT_TRUE(x.app.Visible("Line stone 3,3"));
    EXPECT_EQ(x.app.Text("Line caption"), "White takes the stone.");
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Line stone 4,5"); })) << "White's capture at ef";
    EXPECT_EQ(x.app.Item("Stone 4,4")->opacity(), 0);

    x.app.Open("GAA");
    ASSERT_TRUE(x.ClickPoint("ed"));
    EXPECT_EQ(x.app.Stored("gaa"), 1);
    ASSERT_TRUE(x.ClickPoint("ed"));
    EXPECT_TRUE(x.app.Visible("Line stone 0,4")) << "Black's capture at ae, at once";
    EXPECT_EQ(x.app.Item("Stone 4,4")->opacity(), 0);
    EXPECT_TRUE(x.Click("Replay"));
    EXPECT_FALSE(x.app.Item("Line stone 0,4"));
}

// A folder added from the command line; a three-move problem of it solved
// with real clicks after a wrong move; the solve still there after a restart.
TEST(RealWindow, ProblemsAddedFromTheCommandLineAreSolvedMoveByMoveAndStaySolved) {
    DataFolder folder;
    DataFolder added;
    const std::filesystem::path corner = added.path() / "Corner";
    std::filesystem::create_directories(corner);
    std::filesystem::copy_file(SEKI_SOURCE_DIR "/tests/fixtures/library/right-comment.sgf", corner / "chase.sgf");
    {
        AppProcess seki(folder, {"--consent", "not-required", QString::fromStdString(corner.string())});
        ASSERT_TRUE(seki.WaitForLines("Added 1 problems from 1 files; 0 skipped")) << seki.log();
    }
    {
        OnXWindow x(FreshFolder(folder, "not-required"));
        // The tree answers at once, so that the test waits for no pace.
        static_cast<SqlitePreferenceStore&>(x.app.store()).Settings().Write("line_pace_ms", "0");
        x.Start("Library");
        ASSERT_TRUE(x.Click("Collection Corner"));
        ASSERT_TRUE(x.Click("Problem 1"));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.ScreenName().rfind("sgf:", 0) == 0; }));

        ASSERT_TRUE(x.ClickPoint("de"));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Wrong message"); })) << "the tree marks it wrong";
        EXPECT_TRUE(x.app.Item("Stone 4,3")) << "White's refutation at ed";
        EXPECT_EQ(x.app.Text("Comment"), "White runs away.");

        ASSERT_TRUE(x.Click("Again"));
        EXPECT_FALSE(x.app.Item("Stone 3,4"));
        ASSERT_TRUE(x.ClickPoint("ed"));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Item("Stone 3,4") != nullptr; })) << "White's reply at de";
        EXPECT_FALSE(x.app.Visible("Right message"));
        ASSERT_TRUE(x.ClickPoint("ee"));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Right message"); }));
        EXPECT_TRUE(x.app.Visible("Solved mark"));
        // One attempt in the history the course shares: wrong at first, then solved.
        const auto& attempts = x.app.history().Attempts();
        ASSERT_EQ(attempts.size(), 1u);
        EXPECT_EQ(attempts[0].problem, x.app.ScreenName());
        EXPECT_FALSE(attempts[0].first_right);
        EXPECT_EQ(attempts[0].wrong_touches, 1);
        EXPECT_TRUE(attempts[0].solved);
    }
    OnXWindow again(FreshFolder(folder, "not-required"));
    again.Start("Library");
    EXPECT_EQ(again.app.Item("Collection Corner")->property("detail").toString(), "1 of 1 solved");

    // Removing asks first; then the collection and its copies go.
    ASSERT_TRUE(again.Click("Remove Corner"));
    ASSERT_TRUE(again.app.Visible("Confirmation"));
    ASSERT_TRUE(again.Click("Confirmation accept"));
    ASSERT_TRUE(again.app.WaitFor([&] { return again.app.Item("Collection Corner") == nullptr; }));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "library" / "collection-1"));
}

// Clicks that mean what the learner meant: a click on White's reply stone
// takes the refutation away and is no answer, a click on a stone says the
// point is taken, and the answer clicked again after its line leaves it.
TEST(RealWindow, AClickOnAStoneIsNoMove) {
    FixtureProblems fixtures;
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "not-required"));
    x.Start("BAA");
    ASSERT_TRUE(x.ClickPoint("dd"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Line stone 4,5"); })) << "White's capture at ef";
    ASSERT_TRUE(x.ClickPoint("ef"));
    EXPECT_FALSE(x.app.Visible("BAA.Good"));
    EXPECT_EQ(x.app.Stored("baa"), 0);
    EXPECT_FALSE(x.app.Item("Line stone 4,5"));
    EXPECT_EQ(x.app.Item("Stone 4,4")->opacity(), 1) << "the captured stone is back";

    ASSERT_TRUE(x.ClickPoint("ed"));
    EXPECT_EQ(x.app.Text("Line caption"), "That point is taken.");
    EXPECT_TRUE(x.app.Visible("BAA.Description")) << "from the wrong click before";
    EXPECT_EQ(x.app.Stored("baa"), 0);

    ASSERT_TRUE(x.ClickPoint("ef"));
    EXPECT_EQ(x.app.Stored("baa"), 1);
    EXPECT_FALSE(x.app.Visible("Line caption"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Line stone 3,5"); })) << "the line's Black at df";
    ASSERT_TRUE(x.ClickPoint("ef"));
    EXPECT_TRUE(x.app.Visible("Line stone 3,5")) << "the screen stays as it is";
    EXPECT_TRUE(x.app.Visible("BAA.Good"));
}

// Two wrong clicks bring the Hint: a click shades where the answer lies, a
// second one says the chapter's idea.
TEST(RealWindow, TwoMissesBringAHint) {
    FixtureProblems fixtures;
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "not-required"));
    x.Start("BAA");
    ASSERT_TRUE(x.ClickPoint("cc"));
    ASSERT_TRUE(x.ClickPoint("cc"));  // takes Black's stone away
    EXPECT_FALSE(x.app.Item("Hint"));
    ASSERT_TRUE(x.ClickPoint("cc"));
    ASSERT_TRUE(x.app.Item("Hint"));
    ASSERT_TRUE(x.Click("Hint"));
    EXPECT_TRUE(x.app.Visible("Hint 4,5")) << "the answer's point, ef";
    ASSERT_TRUE(x.Click("Hint"));
    EXPECT_EQ(x.app.Text("Line caption"), "Too far from the fight.") << "the wrong move's reason first";
    ASSERT_TRUE(x.ClickPoint("cc"));
    EXPECT_EQ(x.app.Text("Line caption"), "Look for the move that gives the marked black stone more liberties.");
    EXPECT_FALSE(x.app.Item("Hint"));
}

// From a chapter's menu to the first problem of its practice set, with real clicks; the tree
// answers at once, so that the test waits for no pace.
bool OpenFirstPracticeProblem(OnXWindow& x, const char* menu = "Menu A") {
    static_cast<SqlitePreferenceStore&>(x.app.store()).Settings().Write("line_pace_ms", "0");
    x.Start(menu);
    return x.Click("More practice") && x.app.WaitFor([&] { return x.app.ScreenName() == "Library"; }) &&
           x.Click("Problem 1") && x.app.WaitFor([&] { return x.app.ScreenName().rfind("sgf:", 0) == 0; });
}

// A chapter's menu opens its practice set on the library's screen, and a practice problem is
// solved there with real clicks on the file's answer and the rest of its proving line; the set
// counts it. A capture, a net, a kill whose proving line the learner plays to the end, and the
// first of the set that asks both of chapter N's questions.
TEST(RealWindow, AChapterOpensItsPracticeSetAndAPracticeProblemIsSolved) {
    struct Set {
        const char* menu;
        const char* folder;
        const char* tile;
    };
    for (const Set& s : {Set{"Menu A", "capture", "Collection Capture"}, Set{"Menu H", "net", "Collection Net"},
                         Set{"Menu M", "vital-point", "Collection Vital point"},
                         Set{"Menu N", "false-eyes", "Collection Real and false eyes"}}) {
        SCOPED_TRACE(s.folder);
        const std::string folder_path = std::string(SEKI_SOURCE_DIR "/layouts/practice/") + s.folder;
        const auto first = boards::ReadProblemFile(folder_path + "/" + s.folder + "-01.sgf");
        ASSERT_TRUE(first.problem && !first.problem->answers.empty());
        // The answer, then Black's moves of the proving line, each after White's reply.
        std::vector<std::string> moves{go::SgfPointText(first.problem->answers[0].points[0])};
        const auto& line = first.problem->answers[0].continuation;
        for (std::size_t i = 1; i < line.size(); i += 2) moves.push_back(go::SgfPointText(line[i]));
        DataFolder folder;
        OnXWindow x(FreshFolder(folder, "not-required"));
        ASSERT_TRUE(OpenFirstPracticeProblem(x, s.menu));
        for (const auto& move : moves) ASSERT_TRUE(x.ClickPoint(move.c_str()));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Right message"); }));
        EXPECT_TRUE(x.app.Visible("Solved mark"));
        EXPECT_EQ(x.app.Text("Question"), first.problem->question);
        ASSERT_TRUE(x.Click("Back to your problems"));
        ASSERT_TRUE(x.app.WaitFor([&] { return x.app.ScreenName() == "Library"; }));
        ASSERT_TRUE(x.Click("Back to your problems"));
        const auto set =
            std::distance(std::filesystem::directory_iterator(folder_path), std::filesystem::directory_iterator());
        x.ScrollTo(s.tile);
        QQuickItem* tile = x.app.Item(s.tile);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->property("detail").toString(), QString("1 of %1 solved").arg(set));
    }
}

// A practice problem missed with a real click comes back a day later in Main's review run, on the
// library's board, and Next after it ends the run.
TEST(RealWindow, AMissedPracticeProblemComesBackInTheReviewRun) {
    const auto first = boards::ReadProblemFile(SEKI_SOURCE_DIR "/layouts/practice/capture/capture-01.sgf");
    ASSERT_TRUE(first.problem && !first.problem->wrong.empty());
    const std::string wrong = go::SgfPointText(first.problem->wrong[0].point);
    DataFolder folder;
    OnXWindow x(FreshFolder(folder, "not-required"));
    ASSERT_TRUE(OpenFirstPracticeProblem(x));
    const std::string id = x.app.ScreenName();
    ASSERT_TRUE(x.ClickPoint(wrong.c_str()));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Wrong message"); }));

    x.app.clock().AdvanceDays(1);
    x.app.Open("Main");
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Review"); }));
    EXPECT_EQ(x.app.Text("Review"), "Review: 1 due");
    ASSERT_TRUE(x.Click("Review"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.ScreenName() == "Review " + id; }));
    EXPECT_TRUE(x.app.Visible("Board"));
    EXPECT_FALSE(x.app.Visible("Wrong message")) << "a fresh board";
    ASSERT_TRUE(x.Click("Next"));
    ASSERT_TRUE(x.app.WaitFor([&] { return x.app.Visible("Review done"); }));
    EXPECT_EQ(x.app.Text("Review summary"), "Review done: 0 of 1 right at the first touch");
}

}  // namespace
}  // namespace seki::qt::testing
