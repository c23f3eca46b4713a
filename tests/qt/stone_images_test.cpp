/*
 * Asks the image source for stones directly, with no window or QML engine, and judges the drawing
 * by a few sampled pixels rather than by a stored picture.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSize>

#include "app/stone_images.h"

namespace seki::qt::testing {
namespace {

QImage Stone(const char* id, QSize requested = {}) {
    StoneImages images;
    // Starts out as -1 by -1, while a null image measures 0 by 0, so the check below also demands
    // that the size is written for an unknown name.
    QSize size;
    QImage image = images.requestImage(QString::fromLatin1(id), &size, requested);
    EXPECT_EQ(size, image.size());
    return image;
}

// A disc lit from the top: clear outside the circle, lighter above than
// below, dark or light through the middle; the white one has a grey rim.
TEST(StoneImages, DrawADiscOfEachColourLitFromTheTop) {
    struct Case {
        const char* id;
        bool dark;
    };
    for (const Case& c : {Case{"black", true}, Case{"white", false}}) {
        SCOPED_TRACE(c.id);
        const QImage image = Stone(c.id);
        ASSERT_EQ(image.size(), QSize(StoneImages::kSide, StoneImages::kSide));
        const int side = image.width(), mid = side / 2;
        EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "a corner";
        EXPECT_EQ(image.pixelColor(side - 2, side - 2).alpha(), 0) << "a corner";
        const QColor centre = image.pixelColor(mid, mid);
        EXPECT_EQ(centre.alpha(), 255);
        // Checks both ways: the black stone's centre must be under 90, the white one's 90 or more.
        EXPECT_EQ(centre.lightness() < 90, c.dark) << centre.name().toStdString();
        // Compares one column near its top and bottom: with a side of 80, rows 10 and 70.
        EXPECT_GT(image.pixelColor(mid, side / 8).lightness(), image.pixelColor(mid, side * 7 / 8).lightness());
        const QColor rim = image.pixelColor(mid, 1);
        if (!c.dark) {
            EXPECT_LT(rim.lightness(), centre.lightness() - 40) << rim.name().toStdString();
        }
    }
}

TEST(StoneImages, DrawAtTheSizeAskedAndNothingForAnotherName) {
    EXPECT_EQ(Stone("white", QSize(40, 40)).size(), QSize(40, 40));
    EXPECT_TRUE(Stone("red").isNull());
    EXPECT_TRUE(Stone("").isNull());
}

}  // namespace
}  // namespace seki::qt::testing
