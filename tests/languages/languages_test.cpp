#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Assets/Script/catalogue/catalogue.h"
#include "app/languages.h"
#include "tests/qt_screens/problem_files.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

TEST(Languages, FollowTheFirstSystemLanguageTheAppSpeaks) {
    struct Case {
        QStringList ui_languages;
        const char* code;
    };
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
        const std::string all_clear = language.texts().Translate("All clear");
        if (code == "en")
            EXPECT_EQ(all_clear, "All clear");
        else
            EXPECT_NE(all_clear, "All clear") << code.toStdString();
    }
    EXPECT_EQ(AppLanguage("xx").code(), "en");
}

// A text as drawn: its glyphs' rectangle on the window, the part of it that
// clipping ancestors (a scrolled list) let show, and its parent's rectangle.
struct DrawnText {
    QString text;
    QRectF rect;
    QRectF shown;
    QRectF parent;
};

QRectF OnWindow(QQuickItem& item) { return item.mapRectToScene(QRectF(0, 0, item.width(), item.height())); }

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

void CollectTexts(QQuickItem& item, QRectF clip, std::vector<DrawnText>& texts, std::vector<std::string>& truncated) {
    if (!item.isVisible() || item.opacity() == 0) return;
    if (item.clip()) clip = clip.intersected(OnWindow(item));
    if (item.inherits("QQuickText") && !item.property("text").toString().isEmpty()) {
        const QString text = item.property("text").toString();
        if (item.property("truncated").toBool()) truncated.push_back(text.toStdString());
        const QRectF rect = Painted(item);
        texts.push_back({text, rect, rect.intersected(clip), OnWindow(*item.parentItem())});
    }
    for (QQuickItem* child : item.childItems()) CollectTexts(*child, clip, texts, truncated);
}

// Every text under `root` shows whole: not cut short, inside its parent and
// the window's width, and clear of every other text where both show.
void ExpectTextsApart(QQuickItem& root, double window_width) {
    std::vector<DrawnText> texts;
    std::vector<std::string> truncated;
    CollectTexts(root, QRectF(-1e6, -1e6, 2e6, 2e6), texts, truncated);
    for (const auto& text : truncated) ADD_FAILURE() << "cut short: " << text;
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

const std::vector<std::string>& Codes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const auto& code : LanguageCodes()) all.push_back(code.toStdString());
        return all;
    }();
    return codes;
}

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
        app.Touch("Again");
        app.TouchPoint(line.second);
        app.Frames(1);
        ASSERT_TRUE(app.Visible("Line caption"));
        EXPECT_FALSE(app.Item("Line caption")->property("truncated").toBool()) << app.Text("Line caption");
    }
}

// The behaviours' texts, the chapter titles and the questions come in the
// language; English is the texts as written.
TEST_P(EveryLanguage, SpeaksItInTheBehavioursTextsTitlesAndQuestions) {
    const bool english = GetParam() == "en";
    WindowApp app(WindowApp::Setup().Speaking(GetParam()));
    app.Start("Menu A");
    const std::string count = app.Text("AMain.CountSub");
    const std::string title = app.Text("Chapter title");
    app.Open("KAB");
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

INSTANTIATE_TEST_SUITE_P(, EveryLanguage, ::testing::ValuesIn(Codes().begin(), Codes().end()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

}  // namespace
}  // namespace seki::qt::testing
