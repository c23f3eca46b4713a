#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Assets/Script/catalogue/catalogue.h"
#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += "\n  " + line;
    return text;
}

// Every screen of the app builds from its layout with every field of every
// behaviour bound, every button running an operation its behaviour has and
// every navigation button naming a screen that exists: the builder logs each
// fault as an error, so one error line fails the screen (a part made after
// the first frame is checked once it is made).
// The app as it ships: with the SDKs, so that every behaviour class exists.
WindowApp::Setup Shipped() {
    StandInOptions stand_ins;
    stand_ins.consent = "not-required";
    return WindowApp::Setup().WithStandIns(stand_ins);
}

TEST(Layouts, EveryScreenLoadsWithEveryFieldAndButtonBound) {
    WindowApp app(Shipped());
    app.Start("Main");
    for (const auto& name : app.engine().layouts().Names()) {
        const auto before = app.log().Errors().size();
        app.engine().director().Open(name);
        // With what the screen makes after its first frame.
        ASSERT_TRUE(app.WaitFor([&] { return app.engine().current()->Settled(); })) << name;
        const auto errors = app.log().Errors();
        const std::vector<std::string> added(errors.begin() + static_cast<long>(before), errors.end());
        EXPECT_TRUE(added.empty()) << "screen \"" << name << "\":" << Joined(added);
        ASSERT_EQ(app.ScreenName(), name);
        EXPECT_FALSE(app.engine().current()->Behaviours().empty()) << name << " carries no behaviour";
    }
}

// The roles: Main carries every chapter's counter and title, each menu its chapter's menu and title.
TEST(Layouts, MainCarriesEveryCounterAndEachMenuItsChapter) {
    WindowApp app(Shipped());
    app.Start("Main");
    std::set<std::string> on_main;
    for (const auto& attached : app.engine().current()->Behaviours()) on_main.insert(attached.class_name);
    for (const auto& chapter : Chapters()) {
        EXPECT_TRUE(on_main.count(chapter.counter)) << chapter.counter << " is not on Main";
        EXPECT_EQ(app.Text(std::string("Title ") + chapter.letter), chapter.title);
    }
    for (const auto& chapter : Chapters()) {
        app.engine().director().Open(MenuScreenName(chapter.letter));
        EXPECT_EQ(app.Text("Chapter title"), std::string("Chapter ") + chapter.letter + " · " + chapter.title);
        const auto behaviours = app.engine().current()->Behaviours();
        EXPECT_TRUE(std::any_of(behaviours.begin(), behaviours.end(),
                                [&](const auto& attached) { return attached.class_name == chapter.menu; }))
            << chapter.menu << " is not on its menu";
    }
}

}  // namespace
}  // namespace seki::qt::testing
