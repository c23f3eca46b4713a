// Text on its background reads at 4.5:1 at least in both looks, over the
// pairs the layouts draw.
#include <gtest/gtest.h>
#include <QColor>
#include <QQmlComponent>
#include <cmath>
#include <memory>

#include "app/desktop_url_opener.h"
#include "app/qml_engine.h"
#include "app/sdk_screens.h"

namespace seki::qt::testing {
namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The three weights add up
// to 1, with green counting most.
double Luminance(const QColor& colour) {
    // Undoes the sRGB curve before the weights apply, since they hold for linear light only: a
    // stored 0.5 becomes about 0.21.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top, so the order of arguments does not matter. Equal colours give 1,
// black on white gives 1.05 / 0.05 = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text colour, then what it is drawn on.
const std::pair<const char*, const char*> kPairs[] = {
    {"ink", "paper"},    {"ink", "card"},          {"ink", "paperDeep"},    {"inkSoft", "paper"},
    {"inkSoft", "card"}, {"inkSoft", "paperDeep"}, {"sealText", "card"},    {"sealText", "paper"},
    {"pine", "card"},    {"white", "woodDark"},    {"white", "woodDarker"}, {"white", "seal"},
    {"woodInk", "wood"}, {"woodInkSoft", "wood"},  {"paper", "ink"},  // a tip
};

TEST(ThemeContrast, EveryTextReadsAtFourAndAHalfToOneInBothLooks) {
    DesktopUrlOpener urls;
    SdkScreens sdk(urls);
    QmlEngine engine(sdk);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Seki\nQtObject { property QtObject theme: Theme }", QUrl());
    std::unique_ptr<QObject> holder(component.create());
    ASSERT_TRUE(holder) << component.errorString().toStdString();
    auto* theme = holder->property("theme").value<QObject*>();
    ASSERT_TRUE(theme);
    for (const char* look : {"light", "dark"}) {
        engine.appearance().setChoice(look);
        // Proves the theme followed the choice before its colours are read; otherwise both rounds
        // could measure the same look.
        ASSERT_EQ(theme->property("dark").toBool(), std::string(look) == "dark");
        for (const auto& [text, ground] : kPairs) {
            const auto colour = [&](const char* name) {
                return std::string(name) == "white" ? QColor(Qt::white) : theme->property(name).value<QColor>();
            };
            // A name the theme lacks yields an invalid QColor, whose channels read as black, so
            // without this check a misspelt name could still pass the contrast test.
            ASSERT_TRUE(colour(text).isValid() && colour(ground).isValid()) << text << " on " << ground;
            EXPECT_GE(Contrast(colour(text), colour(ground)), 4.5) << look << ": " << text << " on " << ground;
        }
    }
}

}  // namespace
}  // namespace seki::qt::testing
