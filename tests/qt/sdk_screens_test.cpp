#include <gtest/gtest.h>

#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

StandInOptions StandIns(const char* consent) {
    StandInOptions options;
    options.consent = consent;
    // No added delay, though results may still arrive on a later frame, so the tests wait for
    // them.
    options.ad_latency_ms = 0;
    return options;
}

bool HasInfo(WindowApp& app, const std::string& start) {
    for (const auto& line : app.log().Lines())
        if (!line.error && line.text.rfind(start, 0) == 0) return true;
    return false;
}

TEST(SdkScreens, WhereConsentIsRequiredTheBannerAppearsOnceTheUserHasAnswered) {
    WindowApp app(WindowApp::Setup().WithStandIns(StandIns("required")));
    app.Start("Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Consent form"); }));
    // Frames pass with the form unanswered, to show that the banner is held back and not merely
    // late.
    app.Frames(3);
    EXPECT_FALSE(app.Visible("Banner"));
    app.Touch("Consent form Consent");
    // A visible strip is not enough; the title shows that an ad has filled it.
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Banner") && !app.sdk().bannerTitle().isEmpty(); }));
    EXPECT_FALSE(app.Visible("Consent form"));
}

TEST(SdkScreens, WhereConsentIsNotRequiredTheBannerAppearsAtOnceInItsOwnSpace) {
    WindowApp app(WindowApp::Setup().WithStandIns(StandIns("not-required")));
    app.Start("Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Banner") && !app.sdk().bannerTitle().isEmpty(); }));
    EXPECT_FALSE(app.Visible("Consent form"));
    QQuickItem* banner = app.Item("Banner");
    QQuickItem* screen = app.Item("screenArea");
    EXPECT_EQ(banner->width(), 320);
    EXPECT_EQ(banner->height(), 50);
    const QPointF at = banner->mapToScene({0, 0});
    const double window_width = app.engine().window()->width();
    // Whole pixels can miss the exact centre by half of one: in a window 405 wide the centre is
    // 42.5, so 42 and 43 both pass.
    EXPECT_NEAR(at.x(), (window_width - 320) / 2, 1);                  // centred, on whole pixels
    EXPECT_DOUBLE_EQ(at.y() + 50, app.engine().window()->height());    // on the bottom edge
    EXPECT_LE(screen->mapToScene({0, screen->height()}).y(), at.y());  // the screen ends above it
}

TEST(SdkScreens, LeavingAMenuShowsTheInterstitialAndLeavesOnceItIsClosed) {
    WindowApp app(WindowApp::Setup().WithStandIns(StandIns("not-required")));
    app.Start("Menu D");
    // Without this wait the touch could come before an ad is ready, and leaving would then be
    // immediate, as in the no-fill test below.
    ASSERT_TRUE(app.WaitFor([&] { return HasInfo(app, "Interstitial ad loaded with response : "); }));
    app.Touch("Back to Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Interstitial"); }));
    // The menu has to stay underneath until the close button is touched, not just for the first
    // frame.
    app.Frames(3);
    EXPECT_TRUE(app.Visible("Interstitial"));
    EXPECT_EQ(app.ScreenName(), "Menu D");
    app.Touch("Interstitial close");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; }));
    EXPECT_FALSE(app.Visible("Interstitial"));
}

TEST(SdkScreens, WithNoAdReadyLeavingTheMenuIsImmediate) {
    StandInOptions no_fill = StandIns("not-required");
    no_fill.ad_fill = "no-fill";
    WindowApp app(WindowApp::Setup().WithStandIns(no_fill));
    app.Start("Menu D");
    app.Touch("Back to Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; }));
    EXPECT_FALSE(app.Visible("Interstitial"));
}

// Back closes the consent form as "Decide later" (nothing decided) and the
// interstitial as its close button; the press does nothing else.
TEST(SdkScreens, AsAndroidBackClosesTheConsentFormAndTheInterstitialAndNothingElse) {
    WindowApp app(WindowApp::Setup().WithStandIns(StandIns("required")).AsAndroid());
    app.Start("Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Consent form"); }));
    app.PressKey(Qt::Key_Escape);
    // The key stays down while the form closes. On Main a back press quits, so one that also
    // reached the screen would end the app.
    app.Frames(3);
    app.ReleaseKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return !app.Visible("Consent form"); }));
    app.Frames(3);
    EXPECT_FALSE(app.quit_requested()) << "never quits from under the form";
    EXPECT_EQ(app.ScreenName(), "Main");
    // Closing with back leaves no answer on disk, unlike a choice made in the form.
    EXPECT_FALSE(std::filesystem::exists(app.sdk_folder() / "consent.txt"));

    // The form can be called up again after it was put off, and this time it is answered.
    app.Touch("Privacy choices");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Consent form"); }));
    app.Touch("Consent form Consent");
    ASSERT_TRUE(app.WaitFor([&] { return !app.Visible("Consent form"); }));
    app.Open("Menu D");
    ASSERT_TRUE(app.WaitFor([&] { return HasInfo(app, "Interstitial ad loaded with response : "); }));
    app.Touch("Back to Main");
    ASSERT_TRUE(app.WaitFor([&] { return app.Visible("Interstitial"); }));
    app.PressKey(Qt::Key_Escape);
    app.ReleaseKey(Qt::Key_Escape);
    ASSERT_TRUE(app.WaitFor([&] { return app.ScreenName() == "Main"; })) << "closed as by its button, which leaves";
    EXPECT_FALSE(app.Visible("Interstitial"));
    // The app is now on Main, where a press handled twice would quit, so a few frames pass before
    // that is checked.
    app.Frames(3);
    EXPECT_FALSE(app.quit_requested());
}

}  // namespace
}  // namespace seki::qt::testing
