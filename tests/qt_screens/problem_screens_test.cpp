// The problem screens on the real window with a real data folder: every
// screen played by touch or by typing, the road from a menu and back, a
// restart, the multi-point orders, Solve again, and where the pixels are.
#include <gtest/gtest.h>

#include <QColor>
#include <sstream>

#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/window_app.h"
#include "tests/support/chapter_facts.h"

namespace seki::qt::testing {
namespace {

using seki::testing::LastOf;
using seki::testing::SizeOf;

// The stream prints a float without trailing zeros, so 8.0 is typed as "8" and 8.5 as "8.5", much
// as a user would write them.
std::string NumberText(float number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// One window and one store serve the whole loop, so each problem is judged by its own key. A wrong
// answer comes before the right one on every board that offers a wrong point and on every counting
// screen, so both messages and the change of the stored value from 0 to 1 are seen.
TEST(EveryProblemScreen, LoadsBindsEveryFieldAndIsSolvedOnItsBoard) {
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("Main");
    int played = 0;
    for (const auto& name : AllProblemNames()) {
        SCOPED_TRACE(name);
        const auto layout = LayoutOf(name);
        const Problem& row = *FindProblem(name);
        // The log runs on through all problems. Counting its errors before Open charges a screen
        // only with those of its own loading.
        const std::size_t errors = app.log().Errors().size();
        app.Open(name);
        ASSERT_EQ(app.log().Errors().size(), errors) << app.log().Errors().back();
        EXPECT_EQ(app.Text(name + ".Main"), "Back to \n Main");
        EXPECT_FALSE(app.Visible(name + ".Good"));

        if (row.kind == ProblemKind::Counting) {
            // Zeros stand for a wrong count here, which holds as long as no counting row expects
            // zero in all its boxes.
            for (const auto& entry : layout.entries) app.Type(name + "." + entry, "0");
            app.Touch("Check");
            EXPECT_EQ(app.Stored(row.key), 0);
            EXPECT_TRUE(app.Visible(name + ".Description"));
            // Boxes and expected numbers are paired by index, so the layout must list its entries
            // in the order of the row's expected values.
            for (std::size_t i = 0; i < layout.entries.size(); ++i)
                app.Type(name + "." + layout.entries[i], NumberText(row.expected[i]));
            app.Touch("Check");
        } else {
            // Some boards leave no empty point where Black may play but the answer.
            if (const auto wrong = WrongPoint(layout)) {
                app.TouchPoint(*wrong);
                // A key reads 0 before anything is played as well, so this alone does not show
                // that the touch was judged; the visible message below does.
                EXPECT_EQ(app.Stored(row.key), 0);
                EXPECT_TRUE(app.Visible(name + ".Description"));
                if (layout.touch_plays) app.TouchPoint(*wrong);  // takes Black's wrong stone away
            }
            for (const auto& answer : layout.answers) app.TouchPoint(answer.point);
            // Touch answers (no object): the first marked point of the answer.
            if (layout.answers.empty()) {
                // ForEach has no early exit, so the stored value acts as the stop: once a touch
                // has solved the problem it reads 1 and the remaining marked points are skipped.
                layout.shown.ForEach([&](go::Point p) {
                    if (app.Stored(row.key) == 0 && layout.OperationAt(p) == boards::kCorrectOperation)
                        app.TouchPoint(p);
                });
            }
            for (const auto& answer : layout.answers) EXPECT_TRUE(app.Visible(name + "." + answer.field));
            // Setup stones with a field name are the ones a solution takes off the board. The
            // others have no name to look up and are passed over.
            for (const auto& stone : layout.setup)
                if (!stone.field.empty()) {
                    EXPECT_FALSE(app.Visible(name + "." + stone.field));
                }
        }
        EXPECT_EQ(app.Stored(row.key), 1);
        EXPECT_TRUE(app.Visible(name + ".Good"));
        EXPECT_FALSE(app.Visible(name + ".Description"));
        ++played;
    }
    app.Open("Main");
    // The number of problems played goes into the test's report as a property.
    RecordProperty("played", played);
}

// The folder is declared outside the inner block and so outlives the first app. That app is
// destroyed at the block's end, before the second one opens the same store, and whatever the
// second shows as solved must have come from disk.
TEST(ProblemScreen, SolvedFromItsMenuAfterAWrongTouchAndStillSolvedAfterARestart) {
    const auto layout = LayoutOf("AAA");
    DataFolder folder;
    {
        WindowApp app(folder.path());
        app.Start("Menu A");
        app.Touch("Problem AAA");
        // The touch only starts the change of screen. The test waits for the new name, then for
        // one more frame, before it reads items, and stops here if the screen does not come, since
        // all that follows looks up items of AAA.
        ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "AAA"; }));
        app.Frames(1);
        EXPECT_TRUE(app.Visible("AAA.WS"));
        EXPECT_FALSE(app.Visible("AAA.BS"));

        app.TouchPoint(*WrongPoint(layout));
        EXPECT_TRUE(app.Visible("AAA.Description"));
        EXPECT_EQ(app.Text("AAA.Description"), "Try to think it through again~!");
        EXPECT_EQ(app.Stored("aaa"), 0);
        app.TouchPoint(*WrongPoint(layout));  // takes the refutation away

        app.TouchPoint(layout.answers[0].point);
        EXPECT_FALSE(app.Visible("AAA.Description"));
        EXPECT_TRUE(app.Visible("AAA.Good"));
        // The expected text has the typographic apostrophe U+2019; a plain one would not compare
        // equal.
        EXPECT_EQ(app.Text("AAA.Good"), "That\u2019s correct~!");
        EXPECT_TRUE(app.Visible("AAA.Ok"));
        EXPECT_TRUE(app.Visible("AAA.BS"));
        EXPECT_FALSE(app.Visible("AAA.WS"));
        EXPECT_EQ(app.Stored("aaa"), 1);

        app.Touch("AAA.Back");  // the first problem's previous is its menu
        ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Menu A"; }));
        // The text is waited for, not read once, because the count may be refreshed after the
        // screen's name has changed. In a fresh folder AAA is the only problem solved, hence the
        // 1.
        ASSERT_TRUE(app.WaitFor([&] { return app.Text("AMain.CountSub") == "Complete : 1/" + SizeOf('A'); }));
        EXPECT_TRUE(app.Visible("AMain.Ok"));
        EXPECT_FALSE(app.Visible("AMain.Ok1"));
    }
    WindowApp again(folder.path());
    // No point is touched in this run, so the solved board, message and mark can only follow from
    // the stored value.
    again.Start("AAA");
    EXPECT_TRUE(again.Visible("AAA.Good"));
    EXPECT_TRUE(again.Visible("AAA.Ok"));
    EXPECT_TRUE(again.Visible("AAA.BS"));
    EXPECT_FALSE(again.Visible("AAA.WS"));
    again.Touch("AAA.Main");
    ASSERT_TRUE(again.WaitFor([&] { return again.ScreenName() == "Main"; }));
    again.Frames(1);
    EXPECT_EQ(again.Text("ClearText2.CountSub"), "1/" + SizeOf('A'));
}

// Each setting gets a fresh folder and app, so the play counters start anew. The second touch on
// the wrong point takes the stone away and must make no sound, so one wrong and one right answer
// give a count of 1 each with sound on and 0 with it off: the setting's value is also the expected
// count.
TEST(ProblemScreen, AnswersOnTheBoardSoundWrongAndRightOnlyWithSoundOn) {
    const auto layout = LayoutOf("AAA");
    for (std::int32_t sound : {0, 1}) {
        DataFolder folder;
        WindowApp app(folder.path());
        app.Store("Sound", sound);
        app.Start("AAA");
        app.TouchPoint(*WrongPoint(layout));
        app.TouchPoint(*WrongPoint(layout));
        app.TouchPoint(layout.answers[0].point);
        EXPECT_EQ(app.Item("Wrong sound")->property("played").toInt(), sound);
        EXPECT_EQ(app.Item("Right sound")->property("played").toInt(), sound);
    }
}

TEST(ProblemScreen, ButtonsOpenTheNeighboursAndTheMenuAtTheEnds) {
    DataFolder folder;
    WindowApp app(folder.path());
    struct Step {
        std::string from;
        std::string button;
        std::string to;
    };
    // Two steps go to a neighbour, one back and one forward. The others leave a chapter at its
    // first or last problem, where the button leads to the chapter's menu, or go straight to Main.
    // LastOf supplies the last names, so the table does not depend on a chapter's length.
    const Step steps[] = {
        {"AAC", "AAC.Back", "AAB"},
        {"AAB", "AAB.Next", "AAC"},
        {LastOf('A'), LastOf('A') + ".Next", "Menu A"},
        {"XAA", "XAA.Back", "Menu X"},
        {LastOf('T'), LastOf('T') + ".Next", "Menu T"},
        {"SAB", "SAB.Main", "Main"},
    };
    app.Start("Main");
    // Every step opens its own starting screen, so a step that fails does not put the next one on
    // the wrong screen.
    for (const auto& step : steps) {
        app.Open(step.from);
        app.Touch(step.button);
        EXPECT_TRUE(app.WaitFor([&] { return app.ScreenName() == step.to; }))
            << step.from << " " << step.button << ": on " << app.ScreenName();
    }
}

// Solve again puts the board and the stored value back to the start, and the backward round relies
// on that: it runs on the same screen without opening it anew.
TEST(MultiPointScreen, IsSolvedInEitherOrderAndSolveAgainRestoresTheStones) {
    const auto layout = LayoutOf("XAA");
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("XAA");
    const std::size_t n = layout.answers.size();
    std::vector<std::size_t> forward(n), backward(n);
    // With three answers, forward is 0, 1, 2 and backward is 2, 1, 0.
    for (std::size_t i = 0; i < n; ++i) forward[i] = i, backward[i] = n - 1 - i;

    for (const auto& order : {forward, backward}) {
        for (std::size_t step = 0; step < n; ++step) {
            // Checked before each touch, the last one included, so a partly answered problem must
            // not be stored as solved.
            EXPECT_EQ(app.Stored("xaa"), 0);
            EXPECT_TRUE(app.Visible("XAA.WS")) << "the white stones stand until the last point";
            app.TouchPoint(layout.answers[order[step]].point);
            EXPECT_TRUE(app.Visible("XAA." + layout.answers[order[step]].field));
        }
        EXPECT_EQ(app.Stored("xaa"), 1);
        EXPECT_TRUE(app.Visible("XAA.Good"));
        EXPECT_FALSE(app.Visible("XAA.WS"));

        app.Touch("XAA.Again");
        EXPECT_EQ(app.Stored("xaa"), 0);
        EXPECT_TRUE(app.Visible("XAA.WS"));
        for (const auto& answer : layout.answers) EXPECT_FALSE(app.Visible("XAA." + answer.field));
        EXPECT_FALSE(app.Visible("XAA.Good"));
    }
}

TEST(CountingScreen, TakesTypedNumbersWithBlanksAndASign) {
    struct Typing {
        const char* problem;
        std::vector<std::string> texts;  // Black, then White
        std::int32_t stored;
    };
    const Problem& oaa = *FindProblem("OAA");
    const Problem& taf = *FindProblem("TAF");
    const std::string black = NumberText(oaa.expected[0]);
    const std::string white = NumberText(oaa.expected[1]);
    // The second row runs on the screen the first has just solved, so it also shows that a wrong
    // count sets the stored 1 back to 0. Its white text is the right one with a digit appended: 8
    // would become 81.
    const Typing typings[] = {
        {"OAA", {" " + black + " ", "+" + white}, 1},
        {"OAA", {black, white + "1"}, 0},
        {"TAF", {" +" + NumberText(taf.expected[0]) + " "}, 1},
    };
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("Main");
    std::string open;
    for (const auto& typing : typings) {
        // The screen is opened only when the problem changes; the assignment inside the call
        // remembers which one is open.
        if (open != typing.problem) app.Open(open = typing.problem);
        const std::vector<std::string> fields = {"Black", "White"};
        // The loop runs over the texts, not the field names, so a row with one text fills only the
        // Black box.
        for (std::size_t i = 0; i < typing.texts.size(); ++i) {
            const std::string field = std::string(typing.problem) + "." + fields[i];
            app.Type(field, typing.texts[i]);
        }
        app.Touch("Check");
        EXPECT_EQ(app.Stored(FindProblem(typing.problem)->key), typing.stored)
            << typing.problem << " " << typing.texts[0];
        // The hint is about text that is no number, so it stays hidden after a wrong number too.
        EXPECT_FALSE(app.Visible("Count hint"));
    }
}

// Letters typed over a right answer are no answer: nothing is judged or
// written, and the hint asks for a number until the box holds one again.
TEST(CountingScreen, TextThatIsNoNumberIsNotJudgedAndTheHintAsksForANumber) {
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("TAF");
    app.Type("TAF.Black", NumberText(FindProblem("TAF")->expected[0]));
    app.Touch("Check");
    ASSERT_EQ(app.Stored("taf"), 1);
    // With the stored value back at 0, a 1 after the letters would show that the earlier right
    // number had been judged again.
    app.Touch("Again");
    ASSERT_EQ(app.Stored("taf"), 0);

    app.Type("TAF.Black", "eight");
    app.Touch("Check");
    app.Frames(1);
    EXPECT_EQ(app.Stored("taf"), 0);
    // A wrong answer would leave 0 in the store as well. That neither message shows is what tells
    // an unjudged text from a wrong one.
    EXPECT_FALSE(app.Visible("TAF.Good"));
    EXPECT_FALSE(app.Visible("TAF.Description"));
    EXPECT_TRUE(app.Visible("Count hint"));
    EXPECT_EQ(app.Text("Count hint"), "Type a number in each box");

    // A number again, but not the right one: it is judged, so the hint gives way to the message
    // for a wrong answer.
    app.Type("TAF.Black", "9");
    app.Touch("Check");
    app.Frames(1);
    EXPECT_FALSE(app.Visible("Count hint"));
    EXPECT_TRUE(app.Visible("TAF.Description"));
}

// Board problems have no Check button, so the item is looked up first and a missing one counts as
// not visible.
bool Visible(const std::string& name, WindowApp& app) { return app.Item(name) && app.Visible(name); }

// Positions are window pixels with y growing downwards, so "above" means a bottom no greater than
// the next part's top. Parts may touch but not overlap.
TEST(ProblemScreenLayout, KeepsItsPartsApartFromTheSmallestWindowToALargeOne) {
    DataFolder folder;
    WindowApp::Setup shipped;  // with the ads, so the banner's strip is kept too
    shipped.data_folder = folder.path();
    shipped.window_size.reset();
    shipped.stand_ins = StandInOptions{};
    shipped.stand_ins->consent = "not-required";
    WindowApp app(shipped);
    app.Start("Main");
    // A wide view, a tall one, a counting screen with two entries, a touch problem.
    for (const char* name : {"XAE", "KAB", "OAA", "IAA"}) {
        for (QSize size : {QSize(320, 480), QSize(405, 720), QSize(800, 1280)}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            app.Open(name);
            // The screen is already loaded when the size changes, so the checks cover a layout
            // that has to adapt, not only one built at its final size.
            app.Resize(size.width(), size.height());
            const std::string n = name;
            const QRectF board = app.Rect("Board");
            const QRectF question = app.Rect("Question");
            // The union takes the higher top and the lower bottom of the two buttons, so the
            // checks hold for both.
            const QRectF buttons = app.Rect(n + ".Back").united(app.Rect(n + ".Next"));
            EXPECT_LE(question.bottom(), board.top());
            EXPECT_LE(board.bottom(), buttons.top());
            EXPECT_GE(board.left(), 0);
            EXPECT_LE(board.right(), size.width());
            EXPECT_LE(buttons.bottom(), size.height());
            if (Visible("Check", app)) {
                EXPECT_LE(board.bottom(), app.Rect("Check").top());
                EXPECT_LE(app.Rect("Check").bottom(), buttons.top());
            }
            // Both messages at once (a wrong answer after a right one), and the
            // count hint: none covers the board or another part.
            QRectF below = buttons;
            if (Visible("Check", app)) {
                app.Item("Count hint")->setVisible(true);
                app.Frames(1);
                const QRectF hint = app.Rect("Count hint");
                EXPECT_LE(app.Rect("Check").bottom(), hint.top());
                EXPECT_LE(hint.bottom(), buttons.top());
                // On a counting screen the messages must end above the entry boxes; elsewhere the
                // bottom buttons are their limit.
                below = app.Rect("Black entry");
                app.Item("Count hint")->setVisible(false);
            }
            app.Item(n + ".Good")->setVisible(true);
            app.Item(n + ".Description")->setVisible(true);
            // The messages are switched on by hand, so a frame has to pass before their rectangles
            // are read.
            app.Frames(1);
            const QRectF right = app.Rect(n + ".Good");
            const QRectF wrong = app.Rect(n + ".Description");
            EXPECT_LE(board.bottom(), std::min(right.top(), wrong.top()));
            EXPECT_FALSE(right.intersects(wrong)) << "side by side, or one above the other";
            EXPECT_LE(right.bottom(), below.top());
            EXPECT_LE(wrong.bottom(), below.top());
            EXPECT_EQ(app.Rect("Board"), board) << "the board does not move when a message shows";
            app.Item(n + ".Good")->setVisible(false);
            app.Item(n + ".Description")->setVisible(false);
        }
    }
}

// QColor gives lightness from 0 to 255. Values from 90 to 200 are neither dark nor light, so a
// blurred or half-drawn stone fails both tests.
bool Dark(QColor c) { return c.lightness() < 90; }
// The saturation limit keeps pale wood from passing as a white stone. A wood pixel of (220, 180,
// 110) has lightness 165, saturation 127 and hue 38, so it is Wood and neither Dark nor Light;
// pure grey or white has hue -1 and fails Wood's lower bound.
bool Light(QColor c) { return c.lightness() > 200 && c.saturation() < 60; }
// The board's wood: warm and mid-light.
bool Wood(QColor c) { return c.hue() >= 25 && c.hue() <= 50 && c.saturation() > 80 && !Dark(c); }

TEST(ProblemScreenPixels, ShowEveryStoneWhereTheFilePutsIt) {
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("Main");
    for (const char* name : {"AAA", "AAN", "CAB", "XAE", "SAA", "OAA"}) {
        SCOPED_TRACE(name);
        const auto layout = LayoutOf(name);
        app.Open(name);
        QImage image = app.Grab();
        // The grabbed image is in device pixels while PointOnWindow answers in window pixels: at a
        // ratio of 2, the point (100, 50) is read at (200, 100).
        const double scale = image.devicePixelRatio();
        // The image is captured by reference, so after the second Grab the same lambda reads the
        // solved board.
        auto colour = [&](go::Point p) {
            // Up and left of the centre: clear of the grid, the answer's ring and the triangle marks.
            return image.pixelColor((app.PointOnWindow(p, -0.25, -0.25) * scale).toPoint());
        };
        for (const auto& stone : layout.setup) {
            if (!layout.area.Contains(stone.point)) continue;  // outside the view: not drawn
            EXPECT_TRUE(stone.colour == go::Colour::Black ? Dark(colour(stone.point)) : Light(colour(stone.point)))
                << go::SgfPointText(stone.point) << " " << colour(stone.point).name().toStdString();
        }
        // Before any touch, bare wood must show where the answers will stand.
        for (const auto& answer : layout.answers) EXPECT_TRUE(Wood(colour(answer.point))) << answer.field;

        // Solved: the answer stones stand, the captured stones are gone.
        for (const auto& answer : layout.answers) app.TouchPoint(answer.point);
        // The touched board has to be painted before it is grabbed, or the picture could still
        // show the old stones.
        app.Frames(2);
        image = app.Grab();
        for (const auto& answer : layout.answers)
            if (!answer.mark) {
                EXPECT_TRUE(Dark(colour(answer.point))) << answer.field;
            }
        // No check against the view is made here, so a problem added to the list needs its
        // captured stones inside it.
        for (const auto& stone : layout.setup)
            if (!stone.field.empty()) {
                EXPECT_TRUE(Wood(colour(stone.point))) << stone.field;
            }
    }
}

}  // namespace
}  // namespace seki::qt::testing
