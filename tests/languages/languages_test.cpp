#include <gtest/gtest.h>

#include <QFont>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "Assets/Script/catalogue/screen_names.h"
#include "app/languages.h"
#include "app/library_shelf.h"
#include "app/practice_sets.h"
#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

TEST(Languages, FollowTheFirstSystemLanguageTheAppSpeaks) {
    struct Case {
        QStringList ui_languages;
        const char* code;
    };
    // Chinese is chosen by script or region: Hans, SG and a bare zh give zh-CN, while Hant, TW and
    // HK give zh-TW. For the others the region doesn't matter. A list with no language the app
    // speaks, or an empty one, ends in English.
    const Case cases[] = {
        {{"ja-JP"}, "ja"},          {{"ko-KR"}, "ko"},    {{"zh-Hans-CN"}, "zh-CN"},
        {{"zh-SG"}, "zh-CN"},       {{"zh"}, "zh-CN"},    {{"zh-Hant-TW"}, "zh-TW"},
        {{"zh-TW"}, "zh-TW"},       {{"zh-HK"}, "zh-TW"}, {{"de-AT"}, "de"},
        {{"fr-CA"}, "fr"},          {{"es-MX"}, "es"},    {{"ru-RU"}, "ru"},
        {{"pt-BR", "de-DE"}, "de"},  // one the app does not speak is passed over
        {{"en-GB", "ja-JP"}, "en"},  // English wanted first stays English
        {{"pt-BR"}, "en"},          {{"C"}, "en"},        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFor(c.ui_languages).toStdString(), c.code) << c.ui_languages.join(",").toStdString();
}

TEST(Languages, EveryCatalogueIsBuiltInAndTranslatesTheBehavioursTexts) {
    for (const auto& code : LanguageCodes()) {
        const AppLanguage language(code);
        EXPECT_TRUE(language.loaded()) << code.toStdString();
        // One known text stands for the catalogue: coming back unchanged in a language other than
        // English means it was not translated.
        const std::string all_clear = language.texts().Translate("All clear");
        if (code == "en")
            EXPECT_EQ(all_clear, "All clear");
        else
            EXPECT_NE(all_clear, "All clear") << code.toStdString();
    }
    // An unknown code falls back to English.
    EXPECT_EQ(AppLanguage("xx").code(), "en");
}

// The count boxes read numbers as the language writes them: its decimal
// separator and its groups, either no-break space where it groups with one.
TEST(Languages, ReadNumbersAsEachLanguageWritesThem) {
    struct Case {
        const char* code;
        const char* typed;
        float value;
    };
    const Case cases[] = {
        {"en", "2.5", 2.5f},           {"en", "1,000", 1000.0f},
        {"de", "2,5", 2.5f},           {"de", "2.0", 20.0f},
        {"fr", "2,5", 2.5f},           {"fr", "1\u202F000", 1000.0f},
        {"fr", "1\u00A0000", 1000.0f}, {"es", "2,5", 2.5f},
        {"ru", "2,5", 2.5f},           {"ru", "1\u00A0000", 1000.0f},
        {"ja", "2.5", 2.5f},           {"zh-CN", "2.5", 2.5f},
        {"zh-TW", "1,000", 1000.0f},   {"ko", "\uFF12\uFF0E\uFF15", 2.5f},
    };
    for (const auto& c : cases) {
        const LocaleNumberParser parser(NumberFormatOf(*FindLanguage(c.code)));
        EXPECT_EQ(parser.Parse(c.typed), c.value) << c.code << " \"" << c.typed << "\"";
    }
}

// What a tile says of its count and what a multi-point problem shows of its
// points agree with the number: French is singular at 0 and 1, Spanish at 1,
// Russian has three forms; the liberties counted are feminine.
TEST(Languages, CountsAgreeWithTheirNumber) {
    struct Case {
        const char* code;
        std::vector<std::string> solved;  // 0, 1, 2 and 5 of 14
        std::vector<std::string> found;   // 0, 1 and 2 of 4
    };
    const Case cases[] = {
        {"en",
         {"0 of 14 solved", "1 of 14 solved", "2 of 14 solved", "5 of 14 solved"},
         {"0 of 4 found", "1 of 4 found", "2 of 4 found"}},
        {"fr",
         {"0 problème résolu sur 14", "1 problème résolu sur 14", "2 problèmes résolus sur 14",
          "5 problèmes résolus sur 14"},
         {"0 liberté trouvée sur 4", "1 liberté trouvée sur 4", "2 libertés trouvées sur 4"}},
        {"es",
         {"0 problemas resueltos de 14", "1 problema resuelto de 14", "2 problemas resueltos de 14",
          "5 problemas resueltos de 14"},
         {"0 libertades encontradas de 4", "1 libertad encontrada de 4", "2 libertades encontradas de 4"}},
        {"ru",
         {"Решено 0 задач из 14", "Решена 1 задача из 14", "Решены 2 задачи из 14", "Решено 5 задач из 14"},
         {"Найдено дамэ: 0 из 4", "Найдено дамэ: 1 из 4", "Найдено дамэ: 2 из 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        WindowApp app(WindowApp::Setup().Speaking(c.code));
        app.Start("Main");
        QQuickItem* tile = app.Item("Title A")->parentItem();
        const char* const counts[] = {"0/14", "1/14", "2/14", "5/14"};
        for (std::size_t i = 0; i < std::size(counts); ++i) {
            QString spoken;
            ASSERT_TRUE(QMetaObject::invokeMethod(tile, "spokenCount", Q_RETURN_ARG(QString, spoken),
                                                  Q_ARG(QString, QString::fromLatin1(counts[i]))));
            EXPECT_EQ(spoken.toStdString(), c.solved[i]);
        }
        app.Open("XAA");
        const auto& answers = LayoutOf("XAA").answers;
        ASSERT_EQ(answers.size(), 4u);
        for (std::size_t found = 0; found < c.found.size(); ++found) {
            if (found > 0) app.TouchPoint(answers[found - 1].point);
            EXPECT_EQ(app.Text("Found count"), c.found[found]);
        }
    }
}

// A text as drawn: its glyphs' rectangle on the window, the part of it that
// clipping ancestors (a scrolled list) let show, and its parent's rectangle.
struct DrawnText {
    QString text;
    // Not clipped, so that a text too large for its parent is noticed even where a clipping
    // ancestor hides the excess.
    QRectF rect;
    // Used for overlaps: rows scrolled out of a list are empty here and can't collide with what is
    // drawn over their place.
    QRectF shown;
    QRectF parent;
};

QRectF OnWindow(QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

// A text item can be larger than its glyphs, so its own rectangle would report overlaps nobody
// sees. The content is placed by the alignment: 80 wide in an item of 200, it starts at 120 when
// right-aligned and at 60 when centred. Left and top stay at 0. The effective horizontal alignment
// is read because mirroring for right-to-left layouts can swap the sides.
QRectF Painted(QQuickItem& item) {
    const double width = item.property("contentWidth").toDouble();
    const double height = item.property("contentHeight").toDouble();
    const int horizontal = item.property("effectiveHorizontalAlignment").toInt();
    const int vertical = item.property("verticalAlignment").toInt();
    double x = 0, y = 0;
    if (horizontal & Qt::AlignRight) x = item.width() - width;
    if (horizontal & Qt::AlignHCenter) x = (item.width() - width) / 2;
    if (vertical & Qt::AlignBottom) y = item.height() - height;
    if (vertical & Qt::AlignVCenter) y = (item.height() - height) / 2;
    return item.mapRectToScene(QRectF(x, y, width, height));
}

// A text that fits itself to its box (fontSizeMode) may give up this much of its size at most.
constexpr double kLeastScale = 0.85;

// The size a text is drawn at against the size it asks for: below 1 where it shrank to fit.
double DrawnScale(QQuickItem& text) {
    const double wanted = text.property("font").value<QFont>().pixelSize();
    const double drawn = text.property("fontInfo").value<QJSValue>().property("pixelSize").toNumber();
    return wanted > 0 && drawn > 0 ? drawn / wanted : 1;
}

void CollectTexts(QQuickItem& item, QRectF clip, std::vector<DrawnText>& texts, std::vector<std::string>& faults) {
    if (!item.isVisible() || item.opacity() == 0) return;
    if (item.clip()) clip = clip.intersected(OnWindow(item));
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
        const QString text = item.property("text").toString();
        if (item.property("truncated").toBool()) faults.push_back("cut short: " + text.toStdString());
        if (const double scale = DrawnScale(item); scale < kLeastScale)
            faults.push_back("shrunk to " + std::to_string(qRound(scale * 100)) + " %: " + text.toStdString());
        const QRectF rect = Painted(item);
        texts.push_back({text, rect, rect.intersected(clip), OnWindow(*item.parentItem())});
    }
    for (QQuickItem* child : item.childItems()) CollectTexts(*child, clip, texts, faults);
}

// Every text under `root` shows whole: not cut short, not shrunk below
// kLeastScale of its size, inside its parent and the window's width, and
// clear of every other text where both show.
void ExpectTextsApart(QQuickItem& root, double window_width) {
    std::vector<DrawnText> texts;
    std::vector<std::string> faults;
    CollectTexts(root, QRectF(-1e6, -1e6, 2e6, 2e6), texts, faults);
    for (const auto& fault : faults) ADD_FAILURE() << fault;
    const double slack = 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& a = texts[i];
        const QRectF inside = a.parent.adjusted(-slack, -slack, slack, slack);
        EXPECT_TRUE(inside.contains(a.rect)) << "spills out of its parent: " << a.text.toStdString();
        EXPECT_TRUE(a.rect.left() >= -slack && a.rect.right() <= window_width + slack)
            << "off the window: " << a.text.toStdString();
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF both = a.shown.intersected(texts[j].shown);
            EXPECT_FALSE(both.width() > slack && both.height() > slack)
                << "\"" << a.text.toStdString() << "\" overlaps \"" << texts[j].text.toStdString() << "\"";
        }
    }
}

// The wrong move of a problem whose reason is the longest in English.
const go::WrongMove& LongestCaptionLine(const std::string& problem) {
    static std::map<std::string, boards::ProblemBoard> layouts;
    if (!layouts.count(problem)) layouts.emplace(problem, LayoutOf(problem));
    const auto& wrong = layouts.at(problem).wrong;
    return *std::max_element(wrong.begin(), wrong.end(),
                             [](const auto& a, const auto& b) { return a.caption.size() < b.caption.size(); });
}

class EveryLanguage : public ::testing::TestWithParam<std::string> {};

// Returns a reference to one static list: the instantiation below calls it twice, and begin and
// end must come from the same vector.
const std::vector<std::string>& Codes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const auto& code : LanguageCodes()) all.push_back(code.toStdString());
        return all;
    }();
    return codes;
}

// Makes the consent form come up first, so that it can be measured before the screens behind it,
// and sets the ad delay to zero.
StandInOptions ConsentFirst() {
    StandInOptions options;
    options.consent = "required";
    options.ad_latency_ms = 0;
    return options;
}

const QSize kSizes[] = {QSize(320, 480), QSize(405, 720), QSize(800, 1280)};

// Main, menus with the longest titles, a problem of each kind, the consent
// form and the confirmation, at the smallest window and larger ones.
TEST_P(EveryLanguage, ShowsEveryTextWholeAndApartFromTheSmallestWindowToALargeOne) {
    WindowApp app(WindowApp::Setup().WithStandIns(ConsentFirst()).Speaking(GetParam()));
    app.Start("Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Consent form"); }));
    for (QSize size : kSizes) {
        SCOPED_TRACE("consent form at " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
        app.Resize(size.width(), size.height());
        ExpectTextsApart(*app.Item("Consent form"), size.width());
    }
    app.Touch("Consent form Consent");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Banner") && !app.sdk().bannerTitle().isEmpty(); }));

    for (const char* screen :
         {"Main", "Menu A", "Menu N", "Menu O", "KAB", "OAA", "IAA", "XAE", "Progress", "Review"}) {
        app.Open(screen);
        for (QSize size : kSizes) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            app.Resize(size.width(), size.height());
            ExpectTextsApart(*app.engine().window()->contentItem(), size.width());
            if (std::string(screen) == "KAB") {  // the two messages, one after the other
                app.Touch("Again");
                app.TouchPoint(LongestCaptionLine(screen).point);  // with the reason it fails
                app.Frames(2);
                ASSERT_TRUE(app.Visible("KAB.Description"));
                ASSERT_TRUE(app.Visible("Line caption"));
                ExpectTextsApart(*app.engine().window()->contentItem(), size.width());
                app.TouchPoint(LongestCaptionLine(screen).point);  // takes the refutation away
                for (const auto& answer : LayoutOf(screen).answers) app.TouchPoint(answer.point);
                app.Frames(2);
                ASSERT_TRUE(app.Visible("KAB.Good"));
                ExpectTextsApart(*app.engine().window()->contentItem(), size.width());
            }
            if (std::string(screen) == "OAA") {  // the hint under empty boxes
                app.Touch("Check");
                app.Frames(2);
                ASSERT_TRUE(app.Visible("Count hint"));
                ExpectTextsApart(*app.engine().window()->contentItem(), size.width());
            }
            if (std::string(screen) == "Menu A") {
                app.Touch("Reset chapter");
                ASSERT_TRUE(app.Visible("Confirmation"));
                app.Frames(2);  // laid out for the question's lines
                ExpectTextsApart(*app.Item("Confirmation"), size.width());
                app.Touch("Confirmation cancel");
            }
        }
    }
}

// One wrong move for each reason the problem files give.
std::map<std::string, std::pair<std::string, go::Point>> OneLinePerCaption() {
    // Keyed by the reason: emplace keeps the first entry, so a reason shared by several problems
    // is tried once, with the first problem that gives it. Moves without a reason have no caption
    // to check and are skipped.
    std::map<std::string, std::pair<std::string, go::Point>> lines;
    for (const auto& name : AllProblemNames())
        for (const auto& wrong : LayoutOf(name).wrong)
            if (!wrong.caption.empty()) lines.emplace(wrong.caption, std::make_pair(name, wrong.point));
    return lines;
}

// Each reason, in its two lines under the board of the smallest window.
TEST_P(EveryLanguage, FitsEveryReasonAWrongMoveGivesInTheSmallestWindow) {
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Main");
    app.Resize(320, 480);
    for (const auto& [caption, line] : OneLinePerCaption()) {
        SCOPED_TRACE(line.first + ": " + caption);
        if (app.ScreenName() != line.first) app.Open(line.first);
        if (app.Visible("Touched point")) app.TouchPoint(line.second);  // takes the last reason's line away
        app.TouchPoint(line.second);
        // White's answer may come a frame later on a busy machine.
        ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Line caption"); }));
        app.Frames(1);
        EXPECT_FALSE(app.Item("Line caption")->property("truncated").toBool()) << app.Text("Line caption");
    }
}

// One problem for each sentence a proving line ends with.
std::map<std::string, std::string> OneProblemPerProofCaption() {
    std::map<std::string, std::string> problems;
    for (const auto& name : AllProblemNames())
        if (const auto& board = LayoutOf(name); !board.proof_caption.empty())
            problems.emplace(board.proof_caption, name);
    return problems;
}

// Each sentence at a proving line's end, in its two lines under the board of the smallest window:
// the answer, then a second touch that takes the line to its end.
TEST_P(EveryLanguage, FitsEverySentenceAProvingLineEndsWithInTheSmallestWindow) {
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Main");
    app.Resize(320, 480);
    for (const auto& [caption, name] : OneProblemPerProofCaption()) {
        SCOPED_TRACE(name + ": " + caption);
        app.Open(name);
        const go::Point answer = LayoutOf(name).answers[0].point;
        app.TouchPoint(answer);
        app.TouchPoint(answer);
        app.Frames(1);
        ASSERT_TRUE(app.Visible("Line caption"));
        EXPECT_FALSE(app.Item("Line caption")->property("truncated").toBool()) << app.Text("Line caption");
    }
}

// Each chapter's idea, the second hint, in its two lines under the board of
// the smallest window: two wrong touches on the chapter's first problem
// answered on the board, then both hints.
TEST_P(EveryLanguage, FitsEveryChaptersHintInTheSmallestWindow) {
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Main");
    app.Resize(320, 480);
    int chapters = 0;
    for (const auto& chapter : Chapters()) {
        const auto problem = std::find_if(chapter.problems.begin(), chapter.problems.end(), [](const Problem& row) {
            return row.kind != ProblemKind::Counting && WrongPoint(LayoutOf(row.name));
        });
        if (problem == chapter.problems.end()) continue;
        SCOPED_TRACE(problem->name);
        app.Open(problem->name);
        const go::Point wrong = *WrongPoint(LayoutOf(problem->name));
        for (int touch = 0; touch < 3; ++touch) app.TouchPoint(wrong);  // wrong, taken away, wrong
        if (app.Visible("Touched point")) app.TouchPoint(wrong);        // the line goes, the idea shows
        ASSERT_TRUE(app.Item("Hint"));
        app.Touch("Hint");
        app.Touch("Hint");
        app.Frames(1);
        ASSERT_TRUE(app.Visible("Line caption"));
        EXPECT_FALSE(app.Item("Line caption")->property("truncated").toBool()) << app.Text("Line caption");
        ++chapters;
    }
    EXPECT_EQ(chapters, 20);
}

// Every lesson, its line at its end so that why it ends shows too, from the smallest window to a
// large one, standing and lying down (1280x720 at scale 2, 800x480): its texts whole and apart,
// and room left for a board a learner can read.
TEST_P(EveryLanguage, ShowsEveryLessonWholeWithItsBoardFromTheSmallestWindowToALargeOne) {
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Main");
    app.engine().window()->setMinimumSize(QSize(200, 200));
    std::vector<QSize> sizes(std::begin(kSizes), std::end(kSizes));
    sizes.insert(sizes.end(), {QSize(540, 304), QSize(800, 480)});
    for (const auto& chapter : Chapters()) {
        app.Open(LessonScreenName(chapter.letter));
        QObject* lesson = app.Item("Board")->property("model").value<QObject*>();
        for (QSize size : sizes) {
            SCOPED_TRACE(LessonScreenName(chapter.letter) + " at " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            app.Resize(size.width(), size.height());
            lesson->setProperty("lineStep", lesson->property("lineSteps"));
            app.Frames(1);
            ASSERT_TRUE(app.Visible("Line caption"));
            ExpectTextsApart(*app.engine().window()->contentItem(), size.width());
            EXPECT_GE(app.Rect("Board").height(), size.height() * 0.25);
        }
    }
}

// The behaviours' texts, the chapter titles and the questions come in the
// language; English is the texts as written.
TEST_P(EveryLanguage, SpeaksItInTheBehavioursTextsTitlesAndQuestions) {
    const bool english = GetParam() == "en";
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Menu A");
    // Both texts belong to the menu and are read before the problem is opened.
    const std::string count = app.Text("AMain.CountSub");
    const std::string title = app.Text("Chapter title");
    app.Open("KAB");
    // The caption has to be brought up by a wrong move before it is read.
    app.TouchPoint(LongestCaptionLine("KAB").point);
    const std::pair<std::string, std::string> shown_and_english[] = {
        {app.Text("Line caption"), LongestCaptionLine("KAB").caption},
        {count.substr(0, 11), "Complete : "},
        {title, "Chapter A · " + Chapters().front().title},
        {app.Text("Question"), LayoutOf("KAB").question},
        {app.Text("KAB.Good"), "That\u2019s correct~!"},
        {app.Text("KAB.Next"), "Next \n Question"},
    };
    for (const auto& [shown, written] : shown_and_english) {
        if (english)
            EXPECT_EQ(shown, written);
        else
            EXPECT_NE(shown, written);
    }
}

// The practice sets ask and answer in the course's own words, so that every question and every
// comment of their trees reads in the app's language: a set whose words the course lacks fails here.
TEST_P(EveryLanguage, SpeaksItInThePracticeSetsQuestionsAndComments) {
    const bool english = GetParam() == "en";
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    PracticeSets practice;
    ASSERT_FALSE(practice.Sets().empty());
    for (const auto& set : practice.Sets())
        for (const auto& problem : set.problems) {
            const auto question = PracticeSets::Question(problem);
            ASSERT_TRUE(question) << problem.name << ": " << problem.question;
            EXPECT_EQ(question->toStdString() == problem.question, english) << problem.name;
            for (const auto& node : problem.nodes) {
                const std::string shown = PracticeSets::Comment(problem, node.comment).toStdString();
                if (shown.empty()) continue;  // RIGHT, or no comment
                EXPECT_EQ(shown == node.comment.substr(node.comment.starts_with("WRONG: ") ? 7 : 0), english)
                    << problem.name << ": " << node.comment;
            }
        }
}

// What the learner of a practice problem reads in German: the question, and a wrong move's reason
// without the file's marker.
TEST(Languages, APracticeProblemSpeaksTheCoursesGerman) {
    DataFolder folder;
    WindowApp::Setup setup;
    setup.data_folder = folder.path();
    WindowApp app(setup.Speaking("de"));
    app.user_settings().Write("line_pace_ms", "0");
    const PracticeSets practice;
    const library::LibraryProblem& capture = practice.Sets().front().problems.front();
    // The set's order is its grade's: the wrong move is looked up, not written down.
    const auto wrong = std::ranges::find_if(capture.nodes, [](const library::TreeNode& node) {
        return node.move && node.comment == "WRONG: White captures a stone.";
    });
    ASSERT_NE(wrong, capture.nodes.end()) << capture.name;
    app.Start(capture.id);
    EXPECT_EQ(app.Text("Question"), "Schwarz ist am Zug. Schlage den weißen Stein.");
    app.TouchPoint(*wrong->move);
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Wrong message"); }));
    EXPECT_EQ(app.Text("Comment"), "Weiß schlägt einen Stein.");
}

// Why the library left a file's problem out reads in the app's language on its screen, markers
// and all; the log keeps the English line.
TEST(Languages, TheLibrarySaysWhyAProblemWasLeftOutInTheAppsLanguage) {
    DataFolder folder;
    WindowApp::Setup setup;
    setup.data_folder = folder.path();
    WindowApp app(setup.Speaking("fr"));
    const std::filesystem::path bad = folder.path() / "bad.sgf";
    std::ofstream(bad) << "(;SZ[9]AB[aa])(;SZ[9]AB[aa](;B[aa]C[RIGHT]))";
    app.Start("Library");
    LibraryShelf& shelf = app.engine().library();
    shelf.AddPaths({QString::fromStdString(bad.string())});
    ASSERT_TRUE(app.WaitFor([&] { return !shelf.busy(); }));
    EXPECT_EQ(shelf.lastSkipped(),
              QStringList({QString::fromStdString(bad.string() + "\u00a0: problème 1\u00a0: aucun coup à jouer"),
                           QString::fromStdString(bad.string() +
                                                  "\u00a0: problème 2\u00a0: B[aa] est illégal\u00a0: le point est "
                                                  "occupé (ligne 1)")}));
    const auto errors = app.log().Errors();
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "Problem skipped: " + bad.string() + ": problem 1: no moves to play"),
        errors.end());
}

// googletest allows only letters, digits and underscores in these names, so zh-CN becomes zh_CN.
INSTANTIATE_TEST_SUITE_P(, EveryLanguage, ::testing::ValuesIn(Codes().begin(), Codes().end()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace seki::qt::testing
