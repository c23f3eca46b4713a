/*
 * Checks how the Back key and page requests turn into screen changes. The first test drives one
 * behaviour by hand against a recording navigator; the others run whole frames through the app and
 * its director. There a request made during a frame is carried out at the end of it, so a test
 * calls Frame() before it expects a new CurrentName(). The held key belongs to the platform and
 * outlasts a change of screen, so the tests also fix which screen may act on a press.
 */
#include <gtest/gtest.h>

#include "tests/shell/shell_app.h"
#include "tests/support/chapter_facts.h"

namespace seki::testing {
namespace {

// Records what behaviours ask of navigation, one entry per request.
class RecordingNavigator : public Navigator {
public:
    void LoadScene(const std::string& name) override { requests.push_back("load " + name); }
    void Quit() override { requests.push_back("quit"); }
    std::vector<std::string> requests;
};

struct BackKeyCase {
    std::string behaviour;
    bool android;
    std::string request;  // asked in every frame while the key is held; empty for none
};

TEST(BackKey, HeldOnAndroidAsksInEveryFrameAndNothingElsewhere) {
    // GotoPageName is listed on Android with an empty request: it can load pages, but the key
    // alone moves nothing there.
    const std::vector<BackKeyCase> cases = {
        {"EscapeMain", true, "load Main"}, {"AMain", true, "load Main"}, {"XA", true, "load Main"},
        {"MainButton", true, "quit"},      {"EscapeMain", false, ""},    {"AMain", false, ""},
        {"MainButton", false, ""},         {"GotoPageName", true, ""},
    };
    for (const auto& c : cases) {
        ShellApp shell;
        RecordingNavigator navigator;
        const Services& app = shell.app.services();
        // These are the app's own services with just the navigator exchanged, so requests land in
        // the recorder and no screen is really loaded.
        const Services services{app.store, app.log, app.numbers, navigator,    app.platform,
                                app.urls,  app.ads, app.consent, app.settings, app.user_settings};
        shell.app.platform().SetAndroid(c.android);
        memory::EventRecord record;
        // The lambda holds services by reference, so services must live as long as the table can
        // still build screens.
        memory::ScreenTable screens([&](const std::string& name) { return CreateBehaviour(name, services); }, record);
        screens.Define("Here", {c.behaviour});
        const auto screen = screens.Build("Here");
        Behaviour* behaviour = screen->Behaviours().at(0).behaviour;
        // Start runs before the key goes down, so the press is new to the behaviour. A press
        // already down at the start is a case of its own, tested below.
        behaviour->Start();
        shell.app.platform().Hold(Key::Back);
        for (int frame = 0; frame < 3; ++frame) behaviour->Update();
        // Three updates under one hold give three entries, for example {"quit", "quit", "quit"}
        // for MainButton on Android. An empty request expects an empty list, not three empty
        // strings.
        const std::vector<std::string> expected =
            c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>(3, c.request);
        EXPECT_EQ(navigator.requests, expected) << c.behaviour << (c.android ? " on Android" : " elsewhere");

        shell.app.platform().Release(Key::Back);
        behaviour->Update();
        EXPECT_EQ(navigator.requests, expected) << c.behaviour << ": released";
    }
}

// One press is one step: the press that returned to Main does not also end
// the app there, however long it is held; only a new press does.
TEST(BackKey, APressThatLeftAScreenActsOnlyThereAndANewPressActsOnTheNext) {
    for (const std::string from : {"EscapeMain", "PA"}) {
        ShellApp shell;
        shell.app.platform().SetAndroid(true);
        shell.app.DefineScreen("Main", {"ClearText1", "MainButton"});
        shell.app.DefineScreen("Elsewhere", {from});
        shell.app.Open("Elsewhere");
        shell.app.platform().Hold(Key::Back);

        shell.app.Frame();
        EXPECT_EQ(shell.app.director().CurrentName(), "Main") << from;
        // Main holds MainButton, which asks to quit on Back, so each of these frames would end the
        // app if the old press still counted.
        for (int frame = 0; frame < 5; ++frame) shell.app.Frame();
        EXPECT_FALSE(shell.app.director().QuitRequested()) << from << ": still the same press";

        shell.app.platform().Release(Key::Back);
        // This frame runs with the key up so that the release can be seen. Without it, Release and
        // Hold would fall between two frames and could pass for one unbroken press.
        shell.app.Frame();
        shell.app.platform().Hold(Key::Back);
        shell.app.Frame();
        EXPECT_TRUE(shell.app.director().QuitRequested()) << from << ": a new press";
    }
}

// A press already down when a screen starts counts there after its release.
TEST(BackKey, APressDownAtTheStartOfAScreenCountsOnlyOnceReleased) {
    for (const std::string behaviour : {"EscapeMain", "CA", "MainButton"}) {
        ShellApp shell;
        shell.app.platform().SetAndroid(true);
        shell.app.DefineScreen("Main", {"ClearText1"});
        shell.app.DefineScreen("Here", {behaviour});
        // The key goes down before Open, so the press is older than the screen and must not act in
        // the three frames that follow.
        shell.app.platform().Hold(Key::Back);
        shell.app.Open("Here");
        for (int frame = 0; frame < 3; ++frame) shell.app.Frame();
        EXPECT_EQ(shell.app.director().CurrentName(), "Here") << behaviour;
        EXPECT_FALSE(shell.app.director().QuitRequested()) << behaviour;

        shell.app.platform().Release(Key::Back);
        shell.app.Frame();
        shell.app.platform().Hold(Key::Back);
        shell.app.Frame();
        // The behaviours leave in different ways: EscapeMain loads Main, while MainButton quits.
        // Either result shows that the new press was taken.
        EXPECT_TRUE(shell.app.director().CurrentName() == "Main" || shell.app.director().QuitRequested()) << behaviour;
    }
}

TEST(BackKey, DoesNothingOffAndroidOnAnyScreen) {
    // SetAndroid is not called here, so the test relies on the platform starting as something
    // other than Android.
    ShellApp shell;
    shell.app.DefineScreen("Main", {"MainButton"});
    shell.app.DefineScreen("Menu", {"CA", "EscapeMain"});
    shell.app.Open("Menu");
    shell.app.platform().Hold(Key::Back);
    for (int frame = 0; frame < 3; ++frame) shell.app.Frame();
    EXPECT_EQ(shell.app.director().CurrentName(), "Menu");
    shell.app.Open("Main");
    shell.app.Frame();
    EXPECT_FALSE(shell.app.director().QuitRequested());
}

TEST(GotoPage, HandsTheNameToTheScreenLoaderOnEveryPlatform) {
    for (const bool android : {false, true}) {
        for (const std::string behaviour : {"GotoPageName", "MainButton", "DA"}) {
            ShellApp shell;
            shell.app.platform().SetAndroid(android);
            shell.app.DefineScreen("Main", {"ClearText1"});
            shell.app.DefineScreen("Here", {behaviour});
            shell.app.Open("Here");
            shell.app.Run(behaviour, "MANU_ACTION_GotoPage", "Main");
            EXPECT_EQ(shell.app.director().CurrentName(), "Here") << "loads wait for the end of the frame";
            shell.app.Frame();
            EXPECT_EQ(shell.app.director().CurrentName(), "Main") << behaviour;
        }
    }
}

// The screen lifecycle every engine shares.
TEST(ScreenDirector, AppliesALoadOnlyAfterEveryBehaviourOfTheFrameHasRun) {
    ShellApp shell;
    shell.app.platform().SetAndroid(true);
    // With the sound key at 1, SoundSensing and ADPage each report a "show" event, which serves as
    // the mark that they ran.
    shell.Store({kSoundKey}, 1);
    shell.app.DefineScreen("Menu", {"EscapeMain", "SoundSensing"});
    shell.app.DefineScreen("Main", {"ADPage"});
    shell.app.Open("Menu");
    shell.app.ClearEvents();
    shell.app.platform().Hold(Key::Back);
    shell.app.Frame();
    // EscapeMain stands first on Menu and asks for the load before SoundSensing has run.
    // SoundSensing still reports, and ADPage follows within the same Frame(), so the new screen
    // starts before that call returns.
    EXPECT_EQ(shell.app.Events(),
              (std::vector<std::string>{"show SoundSensing.SoundEffect", "show ADPage.SoundEffect"}));
    EXPECT_EQ(shell.app.director().CurrentName(), "Main");
}

TEST(ScreenDirector, ALaterRequestInTheSameFrameReplacesAnEarlierOne) {
    ShellApp shell;
    shell.app.DefineScreen("Menu", {"GotoPageName"});
    shell.app.DefineScreen("First", {"ClearText1"});
    shell.app.DefineScreen("Second", {"ClearText2"});
    shell.app.Open("Menu");
    shell.app.Run("GotoPageName", "MANU_ACTION_GotoPage", "First");
    shell.app.Run("GotoPageName", "MANU_ACTION_GotoPage", "Second");
    shell.app.Frame();
    EXPECT_EQ(shell.app.director().CurrentName(), "Second");
    EXPECT_EQ(shell.app.Events(), std::vector<std::string>{"text ClearText2.CountSub=0/" + SizeOf('A')})
        << "First is never built";
}

TEST(ScreenDirector, AnUnknownNameIsLoggedAsAnErrorAndTheScreenStays) {
    ShellApp shell;
    shell.app.DefineScreen("Menu", {"GotoPageName", "SoundSensing"});
    shell.app.Open("Menu");
    // The empty name is handled like any unknown one. The error must quote the name, so for "" the
    // search is for two quotation marks in a row.
    for (const std::string name : {"Nowhere", ""}) {
        shell.app.Run("GotoPageName", "MANU_ACTION_GotoPage", name);
        shell.app.Frame();
        EXPECT_EQ(shell.app.director().CurrentName(), "Menu");
        ASSERT_FALSE(shell.app.log().Errors().empty());
        EXPECT_NE(shell.app.log().Errors().back().find("\"" + name + "\""), std::string::npos);
    }
    EXPECT_EQ(shell.app.log().Errors().size(), 2u);
    shell.app.ClearEvents();
    shell.app.Frame();
    // No sound key was stored in this test, so the event is "hide" where a stored 1 gave "show"
    // above.
    EXPECT_EQ(shell.app.Events(), std::vector<std::string>{"hide SoundSensing.SoundEffect"}) << "the screen goes on";
}

TEST(ScreenDirector, AnAppThatQuitsLoadsNoFurtherScreen) {
    ShellApp shell;
    shell.app.platform().SetAndroid(true);
    shell.app.DefineScreen("Main", {"ClearText1"});
    // Both behaviours answer the same press: EscapeMain asks for Main, then MainButton asks to
    // quit. The quit wins over the load already requested.
    shell.app.DefineScreen("Menu", {"EscapeMain", "MainButton"});
    shell.app.Open("Menu");
    shell.app.platform().Hold(Key::Back);
    shell.app.ClearEvents();
    // The second frame makes sure the dropped load is not carried out late.
    for (int frame = 0; frame < 2; ++frame) shell.app.Frame();
    EXPECT_TRUE(shell.app.director().QuitRequested());
    EXPECT_EQ(shell.app.director().CurrentName(), "Menu");
    EXPECT_TRUE(shell.app.Events().empty());
}

}  // namespace
}  // namespace seki::testing
