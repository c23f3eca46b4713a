#include <gtest/gtest.h>

#include <QFont>
#include <QQuickWindow>

#include "app/start_fonts.h"
#include "platform/settings_store.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// The letters shown in a font with this family and weight, at any size.
QString LettersIn(const QString& shown, const QString& family, int weight) {
    QString letters;
    for (const QString& line : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto parts = line.split(QLatin1Char('\t'));
        QFont font;
        EXPECT_EQ(parts.size(), 2) << line.toStdString();
        EXPECT_TRUE(font.fromString(parts[0])) << line.toStdString();
        if (font.family() == family && font.weight() == weight) letters += parts.value(1);
    }
    return letters;
}

// What Main's first screenful shows, at the phone's size: the chapters'
// discs below the window's edge are not loaded ahead.
TEST(StartFonts, AStartKeepsTheFontsAndLettersItsWindowShows) {
    WindowApp::Setup phone;
    phone.window_size = QSize(405, 720);
    WindowApp app(phone);
    app.Start("Main");
    QQuickWindow& window = *app.engine().window();
    const StartFontsKeeper keeper(window, app.user_settings());
    window.update();
    ASSERT_TRUE(app.WaitFor([&] { return app.user_settings().Read(setting::kStartFonts).has_value(); }));

    const QString shown = QString::fromStdString(*app.user_settings().Read(setting::kStartFonts));
    EXPECT_EQ(shown, FontsShown(window));
    const QString serif_bold = LettersIn(shown, QStringLiteral("DejaVu Serif"), QFont::Bold);
    for (const char* letter : {"S", "e", "k", "i", "A", "R"}) EXPECT_TRUE(serif_bold.contains(letter)) << letter;
    EXPECT_FALSE(serif_bold.contains('U')) << "the last chapter's disc lies below the window";
    EXPECT_TRUE(LettersIn(shown, QStringLiteral("DejaVu Sans"), QFont::Normal).contains('/'));  // the counts

    const auto never_done = [] { return false; };
    WarmFonts(shown, never_done);  // what the next start does with it
    WarmFonts(QStringLiteral("not a font\tabc\n\tno font\nDejaVu Sans,-1,12\n"), never_done);  // passed over
}

}  // namespace
}  // namespace seki::qt::testing
