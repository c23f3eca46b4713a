/*
 * Exercises export and import of a learner's progress, through the facts object of a running
 * application and through the file writer directly. An import has two steps: previewImport reads a
 * file and returns a plan with a fault and the expected changes, and applyImport then carries out
 * the plan last previewed, or refuses if it had a fault. The tests compare what the screens show
 * before and after, check that rejected files leave the store alone, and open the file choosers on
 * the Progress page.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QUrl>
#include <fstream>

#include "Assets/Script/learning/review_schedule.h"
#include "app/progress_file.h"
#include "app/qml_engine.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// The cast is unchecked: it relies on the window application's engine being a QmlEngine.
ProgressFacts& Facts(WindowApp& app) { return static_cast<QmlEngine&>(app.engine().qml()).progressFacts(); }

// Runs an operation of the current screen's behaviour, as its board would.
void Answer(WindowApp& app, const std::string& problem, const std::string& operation) {
    // Nothing runs if no behaviour on the current screen has this class name, so the caller has to
    // open the problem's screen first.
    for (const auto& attached : app.engine().current()->Behaviours())
        if (attached.class_name == problem) {
            ASSERT_TRUE(attached.behaviour->Run(operation));
        }
}

// What the learner sees of the progress: Main's ways on, a menu's count, the review due.
std::vector<std::string> Seen(WindowApp& app) {
    // Each screen is opened anew so that its texts reflect the present store and clock. A hidden
    // review button is recorded as an empty string. The application is left on Menu A.
    app.Open("Main");
    std::vector<std::string> seen = {app.Text("Continue"), app.Visible("Review") ? app.Text("Review") : ""};
    app.Open("Menu A");
    seen.push_back(app.Text("Completion"));
    return seen;
}

// Two problems are solved (AAA and AAC) and one is missed (AAB), so the import must report 2 newly
// solved, 3 attempts and 1 changed review.
TEST(ProgressFile, ExportedThenImportedOnAFreshFolderShowsTheSame) {
    DataFolder from;
    DataFolder to;
    const QString file = QString::fromStdString((from.path() / "progress.json").string());
    std::vector<std::string> before;
    {
        // The inner scope ends the first application before the second one starts.
        WindowApp app(from.path());
        app.Start("AAA");
        Answer(app, "AAA", "ActionTrue");
        app.Open("AAB");
        Answer(app, "AAB", "Action");
        app.Open("AAC");
        Answer(app, "AAC", "ActionTrue");
        // A missed problem is due after one day, so two days later the review button is showing
        // and becomes part of the comparison.
        app.clock().Set(app.clock().NowMs() + 2 * kDayMs);
        before = Seen(app);
        EXPECT_EQ(before[1], "Review: 1 due");
        // An empty string means success; otherwise the text is the reason.
        ASSERT_EQ(Facts(app).exportTo(QUrl::fromLocalFile(file)).toStdString(), "");
    }
    WindowApp app(to.path());
    // The second clock has to be moved by the same two days, or the imported review would not be
    // due yet and the two lists would differ.
    app.clock().Set(app.clock().NowMs() + 2 * kDayMs);
    app.Start("Main");
    const QVariantMap plan = Facts(app).previewImport(QUrl::fromLocalFile(file));
    EXPECT_EQ(plan["fault"].toString(), "");
    EXPECT_EQ(plan["newlySolved"].toInt(), 2);
    EXPECT_EQ(plan["attemptsAdded"].toInt(), 3);
    EXPECT_EQ(plan["reviewChanged"].toInt(), 1);
    ASSERT_TRUE(Facts(app).applyImport());
    EXPECT_EQ(Seen(app), before);
    // A second import of the same file changes nothing.
    EXPECT_EQ(Facts(app).previewImport(QUrl::fromLocalFile(file))["changes"].toInt(), 0);
}

// A damaged, foreign or future file changes nothing and says why.
TEST(ProgressFile, ABadFileChangesNothing) {
    const std::string good = R"({"format": "seki-progress", "version": 1, "course": {"aaa": 1},
                                 "settings": {}, "attempts": [], "review": []})";
    // Each text is paired with the fault expected for it. Text that does not parse or lacks the
    // right format name is "foreign", even when it is the first half of a good file. A higher
    // version is "newer", although that entry lacks the lists too. A known version with missing
    // parts, wrong types or a box of 9 is "damaged".
    const std::vector<std::pair<std::string, std::string>> files = {
        {"", "foreign"},
        {"\x89PNG....", "foreign"},
        {R"({"format": "other", "version": 1})", "foreign"},
        {R"([1, 2, 3])", "foreign"},
        {good.substr(0, good.size() / 2), "foreign"},
        {R"({"format": "seki-progress", "version": 2, "course": {"aaa": 1}})", "newer"},
        {R"({"format": "seki-progress", "version": "1"})", "damaged"},
        {R"({"format": "seki-progress", "version": 1, "course": {"aaa": 1}})", "damaged"},
        {R"({"format": "seki-progress", "version": 1, "course": {"aaa": "1"}, "settings": {}, "attempts": [],
             "review": []})",
         "damaged"},
        {R"({"format": "seki-progress", "version": 1, "course": {"aaa": 1}, "settings": {}, "attempts": [{}],
             "review": []})",
         "damaged"},
        {R"({"format": "seki-progress", "version": 1, "course": {"aaa": 1}, "settings": {}, "attempts": [],
             "review": [{"problem": "aaa", "box": 9, "due_ms": 0}]})",
         "damaged"},
    };
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("Main");
    const auto path = folder.path() / "in.json";
    for (const auto& [text, fault] : files) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the preview reads it; trunc removes what a longer previous case left.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const QVariantMap plan = Facts(app).previewImport(QUrl::fromLocalFile(QString::fromStdString(path.string())));
        EXPECT_EQ(plan["fault"].toString().toStdString(), fault);
        // Applying after a faulty preview must refuse, and the course value that several of these
        // files carry must not reach the store.
        EXPECT_FALSE(Facts(app).applyImport());
        EXPECT_EQ(app.Stored("aaa"), 0);
    }
    const QVariantMap missing = Facts(app).previewImport(QUrl::fromLocalFile("/nonexistent/progress.json"));
    EXPECT_EQ(missing["fault"].toString(), "unreadable");
    // The complete text is accepted by the same application after all the refusals, so none of
    // them leaves the import blocked.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << good;
    EXPECT_EQ(Facts(app).previewImport(QUrl::fromLocalFile(QString::fromStdString(path.string())))["fault"], "");
    EXPECT_TRUE(Facts(app).applyImport());
    EXPECT_EQ(app.Stored("aaa"), 1);
}

}  // namespace
}  // namespace seki::qt::testing

namespace seki::qt::testing {
namespace {

// The file choosers open on the window without a QML warning (which fails the test).
// An export goes to a file: what lies at a chosen path and is no regular file
// (a pipe, a device such as /dev/null) is left as it is, with a reason.
TEST(ProgressFile, AnExportNeverReplacesWhatIsNoRegularFile) {
    DataFolder folder;
    const std::string pipe = (folder.path() / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The second path is the folder itself, which is no regular file either.
    for (const std::string& path : {pipe, folder.path().string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteProgressFile(QString::fromStdString(path), "{}").isEmpty());
    }
    // A reason alone is not enough: the path must still be a pipe, not a regular file put in its
    // place.
    struct stat status {};
    ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    const QString file = QString::fromStdString((folder.path() / "progress.json").string());
    EXPECT_EQ(WriteProgressFile(file, "{}"), QString());
    EXPECT_EQ(WriteProgressFile(file, "{}"), QString()) << "a file already there is replaced";
}

TEST(ProgressFile, TheFileChoosersOpen) {
    DataFolder folder;
    WindowApp app(folder.path());
    app.Start("Progress");
    for (const auto& [button, chooser] :
         {std::pair{"Export progress", "Export chooser"}, {"Import progress", "Import chooser"}}) {
        SCOPED_TRACE(button);
        QObject* dialog = nullptr;  // a child of the page, no item of its own
        // The dialog is a plain child object, so walking childItems alone would miss it. The walk
        // visits every visual item and asks each for a direct child of that name, keeping the
        // first found. It is a std::function so that it can call itself.
        const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
            if (!dialog) dialog = item->findChild<QObject*>(chooser, Qt::FindDirectChildrenOnly);
            for (QQuickItem* child : item->childItems()) look(child);
        };
        look(app.engine().window()->contentItem());
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(app.Item(button), "press");  // as Enter on it does
        EXPECT_TRUE(app.WaitFor([&] { return dialog->property("visible").toBool(); }));
        // Rejecting closes the chooser without choosing a file, so the next round starts with none
        // open.
        QMetaObject::invokeMethod(dialog, "reject");
        EXPECT_TRUE(app.WaitFor([&] { return !dialog->property("visible").toBool(); }));
    }
    EXPECT_EQ(app.ScreenName(), "Progress");
}

}  // namespace
}  // namespace seki::qt::testing
