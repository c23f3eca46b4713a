/*
 * Runs the built application as a separate process and judges it by its exit status, standard
 * output and standard error. Each test goes through Seki, which returns these three as an Outcome.
 * The tests about screens add --dump-screen and parse the JSON array the process prints, usually
 * by object name through DumpedObjects. Runs share one data folder unless a test passes its own
 * --data-dir, so a test that expects an unsolved course depends on no earlier run having stored
 * progress there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <sstream>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/listing.h"
#include "tests/support/chapter_facts.h"

namespace {

using seki::testing::LastOf;
using seki::testing::SizeOf;

struct Outcome {
    int status;
    QByteArray out;
    QByteArray err;
};

// seki as a user starts it, offscreen, with a fresh data folder, on a system
// whose UI language is `ui_language` (English unless a test says otherwise).
Outcome Seki(QStringList arguments, const QString& ui_language = "en") {
    // Being static, the folder outlives the single call and is removed when the test process ends.
    static QTemporaryDir data;
    QProcess process;
    // The system environment is the base, so that the child keeps whatever else it needs to start;
    // the two inserts replace values the developer's shell may have set.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANGUAGE", ui_language);
    process.setProcessEnvironment(environment);
    // The shared folder comes first, so a test's own --data-dir follows it on the command line.
    // Tests with their own folder rely on the later one taking effect.
    process.start(SEKI_APP, QStringList{"--data-dir", data.path()} + arguments);
    process.waitForFinished(20000);
    // A crash becomes -1, which cannot be mistaken for the statuses 0, 1 and 2 that the tests
    // compare with.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

TEST(CommandLine, HelpNamesEveryOption) {
    const Outcome run = Seki({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--data-dir", "--screen", "--android", "--screenshot", "--dump-screen", "--list-problems", "--check-problems",
          "--ad-fill", "--ad-latency", "--consent", "--language"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

TEST(CommandLine, WrongArgumentsEndWithStatusTwo) {
    // Each list is a run of its own: an unknown option, values that are not accepted (an unknown
    // screen, a word, a negative number, an empty path, an unknown language), and an option that
    // lacks the files it needs.
    for (const QStringList& arguments :
         {QStringList{"--no-such-option"}, QStringList{"--screen", "Nowhere"}, QStringList{"--ad-fill", "sometimes"},
          QStringList{"--ad-latency", "-5"}, QStringList{"--data-dir", ""}, QStringList{"--language", "xx"},
          QStringList{"--check-problems"}}) {
        const Outcome run = Seki(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

TEST(CommandLine, ListsTheCatalogue) {
    const Outcome run = Seki({"--list-problems"});
    EXPECT_EQ(run.status, 0);
    // The expected text comes from the same function, called in this process. The test therefore
    // pins that the application prints that listing byte for byte, not what the listing says.
    std::ostringstream listing;
    seki::WriteCatalogueListing(listing);
    EXPECT_EQ(run.out.toStdString(), listing.str());
}

TEST(CommandLine, ChecksProblemFilesAndSaysWhetherAnyRead) {
    const QString fixtures = QStringLiteral(SEKI_SOURCE_DIR "/tests/fixtures/library/");
    const Outcome run = Seki({"--check-problems", fixtures + "collection.sgf", fixtures + "missing.sgf"});
    // One readable file is enough for status 0, even with a missing one beside it. The missing
    // file gets its own line but is not counted in "from 1 file". With nothing read at all, as in
    // the last check, the status is 1.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("collection.sgf: problem 3: sgf:")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("9x9, Black plays, 1 right line, 0 wrong lines, unsolved\n"));
    EXPECT_TRUE(run.out.contains("missing.sgf: No such file or directory"));
    EXPECT_TRUE(run.out.endsWith("3 problems read, 1 skipped, from 1 file\n"));
    EXPECT_EQ(Seki({"--check-problems", fixtures + "missing.sgf"}).status, 1);
}

TEST(CommandLine, ScreenshotShowsTheFirstFrameOfMain) {
    QTemporaryDir folder;
    const QString file = folder.filePath("main.png");
    // Without a successful run there is no image to load, so the test stops here.
    ASSERT_EQ(Seki({"--screenshot", file}).status, 0);
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    // Cross-multiplying compares the ratio 405:720 in whole numbers: 810 x 1440 gives 583200 on
    // both sides.
    EXPECT_EQ(image.width() * 720, image.height() * 405);  // phone-shaped, at any device pixel ratio
    // Not one flat colour: the screen's controls are drawn.
    const QRgb corner = image.pixel(0, 0);
    bool drawn = false;
    // A sample every 7 pixels each way is enough to find a control; both loops end at the first
    // pixel that differs from the corner.
    for (int y = 0; y < image.height() && !drawn; y += 7)
        for (int x = 0; x < image.width() && !drawn; x += 7) drawn = image.pixel(x, y) != corner;
    EXPECT_TRUE(drawn);
}

TEST(CommandLine, DumpShowsTheFirstFramesObjectsAndOperations) {
    const Outcome run = Seki({"--screen", "Menu A", "--dump-screen"});
    ASSERT_EQ(run.status, 0);
    // Standard output has to be the JSON array and nothing else: any stray text makes fromJson
    // return a null document, whose array is empty, and the lookup below then fails.
    const QJsonArray objects = QJsonDocument::fromJson(run.out).array();
    std::map<QString, QJsonObject> by_name;
    for (const auto& value : objects) by_name[value.toObject()["name"].toString()] = value.toObject();
    ASSERT_TRUE(by_name.count("AMain.CountSub"));
    EXPECT_EQ(by_name["AMain.CountSub"]["kind"], "label");
    EXPECT_EQ(by_name["AMain.CountSub"]["text"].toString().toStdString(), "Complete : 0/" + SizeOf('A'));
    EXPECT_EQ(by_name["AMain.Ok"]["visible"], false);
    EXPECT_EQ(by_name["Problem AAB"]["operation"], "AMain.MANU_ACTION_GotoPage(\"AAB\")");
    EXPECT_EQ(by_name["Reset chapter"]["operation"], "AMain.Reset");
    EXPECT_FALSE(by_name["Reset chapter"]["confirm"].toString().isEmpty());
    EXPECT_EQ(by_name["Problem AAA"]["rect"].toArray().size(), 4);
}

TEST(CommandLine, DumpListsEveryBoardPointWithTheOperationATouchRuns) {
    const Outcome run = Seki({"--screen", "XAH", "--dump-screen"});
    ASSERT_EQ(run.status, 0);
    std::map<QString, QString> operations;
    for (const auto& value : QJsonDocument::fromJson(run.out).array()) {
        const QJsonObject entry = value.toObject();
        // Labels, buttons and other kinds are left out, so the map holds only what a touch can
        // hit, keyed by name.
        if (entry["kind"] == "touch target") operations[entry["name"].toString()] = entry["operation"].toString();
    }
    ASSERT_FALSE(operations.empty());
    int first = 0, second = 0, wrong = 0;
    // Each comparison adds 0 or 1. Exactly one point must run each of the two right actions and at
    // least one point the wrong one; a target with some other operation is not counted.
    for (const auto& [point, operation] : operations) {
        first += operation == "XAH.Action1True";
        second += operation == "XAH.Action2True";
        wrong += operation == "XAH.Action";
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_GT(wrong, 0);
}

// The first frame's objects by name.
std::map<QString, QJsonObject> DumpedObjects(const Outcome& run) {
    // Output that is no JSON array gives an empty map. Looking up a missing name with [] then
    // yields an empty object, so a test sees a failed comparison rather than a crash. Of objects
    // with the same name the last one stays.
    std::map<QString, QJsonObject> by_name;
    for (const auto& value : QJsonDocument::fromJson(run.out).array())
        by_name[value.toObject()["name"].toString()] = value.toObject();
    return by_name;
}

// A problem file of --problems that is no small regular file opens its screen
// without stones and says why, as a missing one does; nothing waits on it or
// reads it whole.
TEST(CommandLine, ProblemFilesFromAFolderAreReadAsSmallRegularFilesOnly) {
    // Each case puts something unsuitable where the problem file is expected: `name` labels the
    // trace, `make` creates it at the given path, and `why` is the reason the error output must
    // give.
    const struct {
        const char* name;
        std::function<void(const QString& file)> make;
        const char* why;
    } cases[] = {
        {"a pipe", [](const QString& file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
         "not a regular file"},
        {"an endless device", [](const QString& file) { ASSERT_TRUE(QFile::link("/dev/zero", file)); },
         "not a regular file"},
        {"100 MB",
         [](const QString& file) {
             QFile huge(file);
             // The size is 100 * 1048576 = 104857600 bytes, a hundred times the limit named in the
             // message; resize sets the length without the test writing any content.
             ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(100 << 20));
         },
         "larger than 1048576 bytes"},
    };
    for (const auto& [name, make, why] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir folder;
        make(folder.filePath("AAA.sgf"));
        // No process ever writes to the pipe, so an ordinary blocking open for reading would hang,
        // and reading the device would never reach an end. The run can finish only if the kind of
        // file is checked first.
        const Outcome run = Seki({"--problems", folder.path(), "--screen", "AAA", "--dump-screen"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(
            ("AAA: the problem file " + folder.filePath("AAA.sgf") + " cannot be read: " + why).toUtf8()))
            << run.err.toStdString();
    }
}

TEST(CommandLine, MainTellsWhereAProgressFileThatCouldNotBeReadWasKept) {
    QTemporaryDir folder;
    QFile file(folder.filePath("progress.sqlite"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // Closing flushes the byte to disk before the other process looks at the file.
    file.close();
    auto objects = DumpedObjects(Seki({"--data-dir", folder.path(), "--dump-screen"}));
    EXPECT_TRUE(objects["Store notice"]["visible"].toBool());
    // The part of the name after "corrupt-" is not known here, so the file is found by pattern,
    // and the notice must then contain the exact name.
    const QStringList kept = QDir(folder.path()).entryList({"progress.sqlite.corrupt-*"});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(objects["Store notice"]["text"].toString().contains(kept[0]))
        << objects["Store notice"]["text"].toString().toStdString();

    objects = DumpedObjects(Seki({"--data-dir", folder.path(), "--dump-screen"}));
    EXPECT_FALSE(objects["Store notice"]["visible"].toBool()) << "the next start finds a sound store";
}

TEST(CommandLine, MainTellsThatProgressCannotBeSavedInAFolderTooDeepForTheStore) {
    QTemporaryDir root;
    // Each turn adds 61 characters until the path has at least 600. A single folder name stays at
    // 60, below the usual 255-byte limit for a name, so mkpath succeeds although the whole path is
    // too long for the store.
    QString deep = root.path();
    while (deep.size() < 600) deep += "/" + QString(60, 'd');
    ASSERT_TRUE(QDir().mkpath(deep));
    const Outcome run = Seki({"--data-dir", deep, "--dump-screen"});
    ASSERT_EQ(run.status, 0);
    auto objects = DumpedObjects(run);
    EXPECT_TRUE(objects["Store notice"]["visible"].toBool());
    const QString text = objects["Store notice"]["text"].toString();
    EXPECT_TRUE(text.contains("can’t be saved") && text.contains("path is too long")) << text.toStdString();
}

// The title a chapter menu shows, from its dump.
std::string MenuTitle(const Outcome& run) {
    return DumpedObjects(run)["Chapter title"]["text"].toString().toStdString();
}

TEST(CommandLine, SpeaksTheSystemsLanguageUnlessTheOptionNamesOne) {
    const QStringList menu = {"--screen", "Menu A", "--dump-screen"};
    const std::string english = "Chapter A \u00B7 " + seki::Chapters().front().title;
    // The German title is taken from the application itself, not spelled out: it must differ from
    // the English one, and the run under "de_AT" must give the same text.
    const std::string german = MenuTitle(Seki(menu + QStringList{"--language", "de"}));
    EXPECT_NE(german, english);
    EXPECT_EQ(MenuTitle(Seki(menu)), english);
    EXPECT_EQ(MenuTitle(Seki(menu, "de_AT")), german);
    // Option and system language disagree here, and the option wins.
    EXPECT_EQ(MenuTitle(Seki(menu + QStringList{"--language", "en"}, "de_DE")), english);
    EXPECT_EQ(MenuTitle(Seki(menu, "pt_BR")), english);  // a language the app does not speak
}

}  // namespace
