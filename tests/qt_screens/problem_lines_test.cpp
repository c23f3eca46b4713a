// The board answers a touch: Black's stone where a wrong touch went and
// White's refutation after it, the right answer's line played out, the
// counted points of a right count, the points found so far. Fixture files
// (tests/fixtures/lines) stand in for bundled files with lines.
#include <gtest/gtest.h>
#include <filesystem>

#include <algorithm>
#include <sstream>

#include "platform/settings_store.h"
#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/fixture_problems.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

go::Point P(const char* sgf) { return *go::ParseSgfPoint(sgf, 19); }
std::string Key(go::Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// What the line has put on the board, as "ef:W df:B", in the order asked.
std::string LineStones(WindowApp& app, const std::vector<const char*>& points) {
    std::string shown;
    for (const char* point : points) {
        QQuickItem* stone = app.Item("Line stone " + Key(P(point)));
        if (!stone || !stone->isVisible()) continue;
        const bool black = stone->property("modelData").toMap()["black"].toBool();
        shown.append(shown.empty() ? "" : " ").append(point).append(black ? ":B" : ":W");
    }
    return shown;
}

bool Faded(WindowApp& app, const std::string& item) { return app.Item(item) && app.Item(item)->opacity() == 0; }

// The line is at its end, so that its player has stopped.
bool Idle(WindowApp& app) {
    const QObject* model = app.Item("Board")->property("model").value<QObject*>();
    return model->property("lineStep").toInt() == model->property("lineSteps").toInt();
}

// A wrong touch and a right one on one problem of each kind. `line` lists
// the points looked at; `wrong_shows` is what stands there once the
// refutation is played out, `right_shows` once the proving line is.
struct TouchCase {
    const char* problem;
    const char* wrong;
    const char* caption;
    std::vector<const char*> line;
    const char* wrong_shows;
    const char* right_shows;
};

void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.problem; }

class TouchOnTheBoard : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchOnTheBoard, ShowsTheRefutationAndPlaysOutTheAnswer) {
    const TouchCase& c = GetParam();
    FixtureProblems fixtures;
    WindowApp app;
    app.Start(c.problem);
    const std::string name = c.problem;
    const Problem& row = *FindProblem(name);

    app.TouchPoint(P(c.wrong));
    // What a wrong touch did before stays: the message and the store.
    EXPECT_TRUE(app.Visible(name + ".Description"));
    EXPECT_EQ(app.Stored(row.key), 0);
    ASSERT_TRUE(app.Visible("Touched point"));
    EXPECT_EQ(app.Item("Touched point")->property("modelData").toMap()["x"].toInt(), P(c.wrong).x);
    EXPECT_EQ(app.Text("Line caption"), c.caption);
    EXPECT_EQ(app.Visible("Line caption"), std::string(c.caption) != "");
    ASSERT_TRUE(app.WaitFor([&] { return Idle(app); }));
    EXPECT_EQ(LineStones(app, c.line), c.wrong_shows);

    const std::vector<go::Point> rights = [&] {
        std::vector<go::Point> points;
        // The file the screen shows: the fixture where there is one, else the bundled file.
        const std::filesystem::path fixtures = FixtureProblems::kFolder;
        const auto layout =
            std::filesystem::exists(fixtures / (name + ".sgf")) ? LayoutOf(name, fixtures) : LayoutOf(name);
        layout.shown.ForEach([&](go::Point p) {
            if (points.empty() && layout.OperationAt(p) == boards::kCorrectOperation) points.push_back(p);
        });
        return points;
    }();
    app.TouchPoint(rights.at(0));
    EXPECT_FALSE(app.Visible("Touched point")) << "the wrong line goes with the next touch";
    EXPECT_FALSE(app.Visible("Line caption"));
    if (std::string(c.wrong_shows) != "") {
        // While its stones stand, that touch does nothing else.
        EXPECT_EQ(LineStones(app, c.line), "");
        EXPECT_FALSE(app.Visible(name + ".Good"));
        EXPECT_EQ(app.Stored(row.key), 0);
        app.TouchPoint(rights[0]);
    }
    EXPECT_TRUE(app.Visible(name + ".Good"));
    EXPECT_EQ(app.Stored(row.key), 1);
    if (!Idle(app)) app.TouchPoint(rights[0]);  // a touch while it plays skips to the end
    EXPECT_TRUE(Idle(app));
    EXPECT_EQ(LineStones(app, c.line), c.right_shows);
    EXPECT_EQ(app.Stored(row.key), 1) << "playing out writes nothing";
    EXPECT_EQ(app.Visible("Replay"), std::string(c.right_shows) != "");
    // The answer touched again leaves the screen as it is.
    app.TouchPoint(rights[0]);
    EXPECT_TRUE(Idle(app));
    EXPECT_EQ(LineStones(app, c.line), c.right_shows);
    EXPECT_EQ(app.Stored(row.key), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ProblemLines, TouchOnTheBoard,
    ::testing::Values(
        // A refutation that captures; the right answer's line.
        TouchCase{"BAA", "dd", "White takes the stone.", {"dd", "ef", "ff", "df"}, "dd:B ef:W", "ff:W df:B"},
        // A wrong point with a caption and no line; a ladder run to its capture.
        TouchCase{"GAA",
                  "de",
                  "White extends and has three liberties.",
                  {"de", "ed", "ce", "dd", "ab", "ad", "ae"},
                  "de:B ed:W",
                  "ce:B ab:B ae:B"},
        // A wrong point the file does not answer: Black's stone, no caption.
        TouchCase{"AAB", "fd", "", {"fd", "ea"}, "fd:B", ""},
        // A touch problem: the point is marked, nothing is played.
        TouchCase{"IAA", "aa", "", {"aa"}, "", ""}));

// The bundled files: in each chapter, the first problem whose file refutes a
// wrong move is played on the window, wrong and then right.
TEST(ProblemLines, EachChaptersFirstRefutedProblemShowsItsLinesFromTheBundledFile) {
    WindowApp app;
    app.Start("Main");
    int chapters = 0;
    for (const auto& chapter : Chapters()) {
        for (const auto& problem : chapter.problems) {
            const auto layout = LayoutOf(problem.name);
            const auto wrong = std::find_if(layout.wrong.begin(), layout.wrong.end(),
                                            [](const go::WrongMove& w) { return !w.refutation.empty(); });
            if (wrong == layout.wrong.end() || layout.answers.size() != 1) continue;
            SCOPED_TRACE(problem.name);
            app.Open(problem.name);
            app.TouchPoint(wrong->point);
            EXPECT_TRUE(app.Visible(problem.name + ".Description"));
            EXPECT_EQ(app.Text("Line caption"), wrong->caption);
            EXPECT_TRUE(app.Visible("Line stone " + Key(wrong->point)));
            const go::Point reply = wrong->refutation.front();
            EXPECT_TRUE(app.WaitFor([&] { return app.Visible("Line stone " + Key(reply)); })) << "White's reply";
            ASSERT_TRUE(app.WaitFor([&] { return Idle(app); }));

            app.TouchPoint(layout.answers[0].point);  // takes the refutation away
            EXPECT_EQ(app.Stored(problem.key), 0);
            EXPECT_FALSE(app.Visible("Line stone " + Key(reply)));
            app.TouchPoint(layout.answers[0].point);
            EXPECT_EQ(app.Stored(problem.key), 1);
            EXPECT_FALSE(app.Visible("Line caption"));
            if (!Idle(app)) app.TouchPoint(layout.answers[0].point);
            EXPECT_TRUE(Idle(app));
            EXPECT_EQ(app.Visible("Replay"), !layout.proof.empty());
            ++chapters;
            break;
        }
    }
    EXPECT_GE(chapters, 10);
    RecordProperty("chapters", chapters);
}

TEST(ProblemLines, TheProvingLineRetakesTheAnswersPointAndReplaysFromTheAnswer) {
    FixtureProblems fixtures;
    WindowApp app;
    app.Start("KAA");
    app.TouchPoint(P("ea"));
    ASSERT_TRUE(app.Visible("KAA.BS"));
    ASSERT_TRUE(app.WaitFor([&] { return LineStones(app, {"da"}) == "da:W"; }));
    EXPECT_TRUE(Faded(app, "KAA.BS")) << "White takes the thrown-in stone";
    ASSERT_TRUE(app.WaitFor([&] { return Idle(app); }));
    EXPECT_FALSE(Faded(app, "KAA.BS")) << "and Black takes back on the same point";
    EXPECT_EQ(LineStones(app, {"da", "ea"}), "");
    EXPECT_TRUE(Faded(app, "Stone " + Key(P("db"))));
    EXPECT_TRUE(Faded(app, "Stone " + Key(P("eb"))));
    // Once its last move is drawn, the line draws nothing more.
    app.Frames(2);
    int rendered = 0;
    QObject::connect(app.engine().window(), &QQuickWindow::frameSwapped, [&] { ++rendered; });
    app.Frames(10);
    EXPECT_EQ(rendered, 0);

    app.Touch("Replay");
    EXPECT_FALSE(Faded(app, "Stone " + Key(P("db"))));
    ASSERT_TRUE(app.WaitFor([&] { return Faded(app, "Stone " + Key(P("db"))); }));
    ASSERT_TRUE(app.WaitFor([&] { return Idle(app); }));

    app.Touch("KAA.Again");
    EXPECT_FALSE(Faded(app, "Stone " + Key(P("db"))));
    EXPECT_FALSE(app.Visible("KAA.BS"));
    EXPECT_EQ(app.Stored("kaa"), 0);
}

// Where the answer is a move, a stone's point and a move the rules forbid
// say why under the board and write nothing; the next touch plays.
TEST(ProblemLines, ATouchThatIsNoMoveSaysWhyAndWritesNothing) {
    struct Notice {
        const char* problem;
        const char* point;
        const char* says;
    };
    const Notice notices[] = {
        {"AAA", "ed", "That point is taken."},
        {"AAA", "ee", "That point is taken."},
        {"NAA", "ae", "Black may not play there: the stone would have no liberty."},
    };
    WindowApp app;
    app.Start("Main");
    for (const auto& notice : notices) {
        SCOPED_TRACE(std::string(notice.problem) + " " + notice.point);
        const std::string name = notice.problem;
        app.Open(name);
        app.TouchPoint(P(notice.point));
        EXPECT_EQ(app.Text("Line caption"), notice.says);
        EXPECT_TRUE(app.Visible("Line caption"));
        EXPECT_FALSE(app.Visible(name + ".Description"));
        EXPECT_FALSE(app.Visible("Touched point"));
        app.TouchPoint(LayoutOf(name).answers[0].point);
        EXPECT_FALSE(app.Visible("Line caption"));
        EXPECT_TRUE(app.Visible(name + ".Good"));
        app.Touch(name + ".Again");
    }
}

QObject* Model(WindowApp& app) { return app.Item("Board")->property("model").value<QObject*>(); }
int LineStep(WindowApp& app) { return Model(app)->property("lineStep").toInt(); }
int Pace(WindowApp& app) { return Model(app)->property("pace").toInt(); }
bool Playing(WindowApp& app) { return app.Item("Line bar")->property("playing").toBool(); }

// The ladder's proving line, stepped by its buttons and by Left and Right,
// its stones numbered, played at the pace of the setting.
TEST(ProblemLines, ALineIsSteppedByButtonsAndArrowKeysAndPlayedAtItsPace) {
    FixtureProblems fixtures;
    WindowApp app;
    app.Start("GAA");
    // A value that is no pace one could follow or wait for: the default.
    for (const char* stored : {"", "fast", "-1", "10001", "800ms"}) {
        app.user_settings().Write(setting::kLinePace, stored);
        EXPECT_EQ(Pace(app), 800) << stored;
    }
    app.user_settings().Write(setting::kLinePace, "1600");
    EXPECT_FALSE(app.Visible("Line play")) << "no line yet";
    EXPECT_EQ(Pace(app), 1600);
    app.TouchPoint(P("ed"));
    ASSERT_EQ(app.Stored("gaa"), 1);
    ASSERT_TRUE(app.Visible("Line play"));
    EXPECT_TRUE(Playing(app)) << "a new line plays at once";
    app.Touch("Line play");
    EXPECT_FALSE(Playing(app)) << "paused";
    EXPECT_EQ(LineStep(app), 0);

    app.Touch("Line forward");
    app.Touch("Line forward");
    EXPECT_EQ(LineStones(app, {"de", "ce"}), "de:W ce:B");
    EXPECT_EQ(app.Text("Line move"), "2 / 14");
    app.PressKey(Qt::Key_Right);
    EXPECT_EQ(LineStep(app), 3);
    app.PressKey(Qt::Key_Left);
    app.PressKey(Qt::Key_Left);
    EXPECT_EQ(LineStones(app, {"de", "ce"}), "de:W");
    app.Touch("Line back");
    app.Touch("Line back");
    EXPECT_EQ(LineStep(app), 0) << "and no further back";
    EXPECT_EQ(LineStones(app, {"de"}), "");

    for (int i = 0; i < 3; ++i) app.Touch("Line forward");
    EXPECT_EQ(app.Item("Line stone " + Key(P("ce")))->property("number").toInt(), 0) << "numbers off";
    app.Touch("Move numbers");
    EXPECT_EQ(app.Item("Line stone " + Key(P("de")))->property("number").toInt(), 1);
    EXPECT_EQ(app.Item("Line stone " + Key(P("dd")))->property("number").toInt(), 3);

    // Play from the end starts over; the pace goes round its choices and is kept.
    for (int i = 0; i < 14; ++i) app.PressKey(Qt::Key_Right);
    ASSERT_TRUE(Idle(app));
    app.Touch("Line pace");
    EXPECT_EQ(app.user_settings().Read(setting::kLinePace), "800");
    EXPECT_EQ(app.Text("Line pace"), "0.8 s");
    app.Touch("Line play");
    EXPECT_EQ(LineStep(app), 0);
    EXPECT_TRUE(Playing(app));
    EXPECT_EQ(Pace(app), 800);
}

// A wrong move on a solved screen, stepped back to its start: the problem's
// own position, not the solved board.
TEST(ProblemLines, AWrongLineOnASolvedScreenStartsFromTheProblemsOwnPosition) {
    FixtureProblems fixtures;
    WindowApp app(WindowApp::Setup().Storing({{"baa", 1}}));
    app.Start("BAA");
    ASSERT_TRUE(app.Visible("BAA.BS"));
    app.TouchPoint(P("dd"));
    app.Touch("Line back");
    EXPECT_EQ(LineStep(app), 0);
    EXPECT_TRUE(Faded(app, "BAA.BS")) << "the answer's stone is not in the problem";
    EXPECT_EQ(LineStones(app, {"dd", "ef"}), "");
    app.Touch("Line forward");
    EXPECT_EQ(LineStones(app, {"dd", "ef"}), "dd:B");
}

// Two wrong touches bring the Hint: first where the answer lies (kept with
// the attempt), then the chapter's idea in words; both go once it is solved.
TEST(ProblemLines, TwoWrongTouchesBringAHintWhereToLookAndThenTheIdea) {
    WindowApp app;
    app.Start("AAA");
    const auto layout = LayoutOf("AAA");
    const go::Point wrong = *WrongPoint(layout);
    app.TouchPoint(wrong);
    app.TouchPoint(wrong);  // takes the refutation away
    EXPECT_FALSE(app.Item("Hint")) << "after one wrong touch";
    app.TouchPoint(wrong);
    ASSERT_TRUE(app.Item("Hint") && app.Visible("Hint"));
    app.Touch("Hint");
    const go::Point answer = layout.answers[0].point;
    EXPECT_TRUE(app.Visible("Hint " + Key(answer)));
    QString spoken;
    QMetaObject::invokeMethod(app.Item("Board points"), "spokenPoint", Q_RETURN_ARG(QString, spoken),
                              Q_ARG(int, answer.x), Q_ARG(int, answer.y));
    EXPECT_EQ(spoken.toStdString(), "F5, empty, where the hint points") << "a screen reader hears it too";
    EXPECT_TRUE(app.Visible("Hint " + Key({answer.x + 1, answer.y + 1})));
    EXPECT_FALSE(app.Item("Hint " + Key({answer.x + 2, answer.y})));
    EXPECT_TRUE(app.history().Attempts().back().hint);
    app.TouchPoint(wrong);  // takes the refutation away; the idea shows under the board
    app.Touch("Hint");
    EXPECT_EQ(app.Text("Line caption"), "Count the white stones' liberties: take the last one.");
    EXPECT_FALSE(app.Item("Hint")) << "no third hint";
    app.TouchPoint(answer);
    EXPECT_EQ(app.Stored("aaa"), 1);
    EXPECT_FALSE(app.Item("Hint " + Key(answer)));
    EXPECT_NE(app.Text("Line caption"), "Count the white stones' liberties: take the last one.");
    EXPECT_FALSE(app.history().Attempts().back().first_right);
}

TEST(ProblemLines, SolveAgainTakesTheWrongLineAway) {
    FixtureProblems fixtures;
    WindowApp app;
    app.Start("BAA");
    app.TouchPoint(P("dd"));
    ASSERT_TRUE(app.WaitFor([&] { return Faded(app, "Stone " + Key(P("ee"))); }));
    app.Touch("BAA.Again");
    EXPECT_FALSE(Faded(app, "Stone " + Key(P("ee"))));
    EXPECT_FALSE(app.Visible("Touched point"));
    EXPECT_EQ(LineStones(app, {"dd", "ef"}), "");
    EXPECT_FALSE(app.Visible("Line caption"));
}

TEST(ProblemLines, MultiPointScreensCountThePointsFound) {
    const auto layout = LayoutOf("XAA");
    WindowApp app;
    app.Start("XAA");
    EXPECT_EQ(app.Text("Found count"), "0 of 4 found");
    app.TouchPoint(P("bb"));
    EXPECT_EQ(LineStones(app, {"bb"}), "bb:B");
    app.TouchPoint(layout.answers[0].point);
    EXPECT_EQ(LineStones(app, {"bb"}), "");
    EXPECT_EQ(app.Text("Found count"), "0 of 4 found") << "the touch that clears the wrong stone finds nothing";
    app.TouchPoint(layout.answers[0].point);
    app.TouchPoint(layout.answers[1].point);
    EXPECT_EQ(app.Text("Found count"), "2 of 4 found");
    app.Touch("XAA.Again");
    EXPECT_EQ(app.Text("Found count"), "0 of 4 found");
}

// After a right count the board shows what was counted: the marked chains'
// liberties, or Black's territory.
TEST(ProblemLines, ARightCountMarksTheCountedPoints) {
    struct Count {
        const char* problem;
        std::vector<const char*> counted;
        const char* not_counted;
    };
    const Count counts[] = {
        {"OAA", {"ad", "ae", "dd", "de"}, "aa"},
        {"TAA", {"aa", "ab", "ea", "eb"}, "ae"},
    };
    WindowApp app;
    app.Start("Main");
    for (const auto& count : counts) {
        SCOPED_TRACE(count.problem);
        const Problem& row = *FindProblem(count.problem);
        const auto layout = LayoutOf(count.problem);
        app.Open(count.problem);
        EXPECT_FALSE(app.Visible("Counted " + Key(P(count.counted[0]))));
        for (std::size_t i = 0; i < layout.entries.size(); ++i) {
            std::ostringstream number;
            number << row.expected[i];
            app.Type(std::string(count.problem) + "." + layout.entries[i], number.str());
        }
        app.Touch("Check");
        ASSERT_EQ(app.Stored(row.key), 1);
        for (const char* point : count.counted) EXPECT_TRUE(app.Visible("Counted " + Key(P(point)))) << point;
        EXPECT_FALSE(app.Visible("Counted " + Key(P(count.not_counted))));
    }
}

}  // namespace
}  // namespace seki::qt::testing
