// Where the window opens and whether a kept place still holds.
#include <gtest/gtest.h>

#include "app/window_place.h"

namespace seki::qt::testing {
namespace {

TEST(WindowPlace, TheFirstWindowIsPhoneShapedWhereThereIsRoomAndFitsTheScreenWhereThereIsNot) {
    struct Case {
        QRect available;
        QSize size;
    } cases[] = {
        {{0, 0, 1920, 1080}, {405, 720}},  // room to spare: the phone's size
        {{0, 0, 1280, 720}, {373, 664}},   // a little low: shrunk, its proportions kept
        {{0, 0, 640, 360}, {540, 304}},    // 1280x720 at scale 2: too low to stand, so lying down
        {{0, 28, 1366, 740}, {384, 684}},  // below a panel
        {{0, 0, 320, 480}, {288, 424}},    // a phone's screen: standing, as large as the window may be there
    };
    for (const Case& c : cases) {
        const QRect window = FirstWindow(c.available);
        EXPECT_EQ(window.size(), c.size) << c.available.width() << "x" << c.available.height();
        EXPECT_TRUE(c.available.contains(window.adjusted(0, 0, 0, 40))) << "its title bar on the screen too";
        EXPECT_LE(std::abs(window.center().x() - c.available.center().x()), 1);
        EXPECT_TRUE(SmallestWindow(c.available).width() <= window.width() &&
                    SmallestWindow(c.available).height() <= window.height())
            << "no smaller than the window may be";
    }
}

TEST(WindowPlace, AKeptPlaceHoldsWhileEnoughOfItIsOnAScreen) {
    const QList<QRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_EQ(KeptOnScreens({100, 100, 405, 720}, screens), QRect(100, 100, 405, 720));
    EXPECT_EQ(KeptOnScreens({2000, 50, 405, 720}, screens), QRect(2000, 50, 405, 720)) << "on the second screen";
    EXPECT_EQ(KeptOnScreens({1800, 50, 405, 720}, screens), QRect(1800, 50, 405, 720)) << "across both";
    EXPECT_EQ(KeptOnScreens({-250, 100, 405, 720}, screens), QRect(-250, 100, 405, 720)) << "a part to grab";
    EXPECT_EQ(KeptOnScreens({-400, 100, 405, 720}, screens), std::nullopt) << "5 px of it";
    EXPECT_EQ(KeptOnScreens({3300, 100, 405, 720}, screens), std::nullopt) << "a screen that has gone";
    EXPECT_EQ(KeptOnScreens({10, 10, 2500, 1500}, {{0, 0, 1920, 1080}}), QRect(0, 0, 1920, 1080))
        << "larger than its screen now: shrunk onto it";
}

TEST(WindowPlace, APlaceIsKeptAsTextAndOnlyItsOwnTextReadsBack) {
    EXPECT_EQ(PlaceText({{-12, 30, 405, 720}}), "-12,30,405,720");
    EXPECT_EQ(PlaceText({{0, 0, 405, 720}, true}), "0,0,405,720,maximized");
    EXPECT_EQ(PlaceFromText("-12,30,405,720"), KeptPlace{QRect(-12, 30, 405, 720)});
    EXPECT_EQ(PlaceFromText("0,0,405,720,maximized"), (KeptPlace{QRect(0, 0, 405, 720), true}));
    for (const char* other : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "1,2,0,4", "1,2,-5,4", "1,2,3,4x", "maximized"})
        EXPECT_EQ(PlaceFromText(other), std::nullopt) << other;
}

}  // namespace
}  // namespace seki::qt::testing
