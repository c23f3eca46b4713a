/*
 * Paints a shaded disc on a transparent square for each request, from the id and the width alone,
 * with constants as the only shared state.
 */
#include "app/stone_images.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace seki::qt {
namespace {

struct Shade {
    QColor top, middle, bottom;
};

// From the top down; the middle stop lies a little above the centre.
const Shade kBlack{QColor(0x5a, 0x5a, 0x5a), QColor(0x26, 0x26, 0x26), QColor(0x0a, 0x0a, 0x0a)};
const Shade kWhite{QColor(0xff, 0xff, 0xff), QColor(0xf4, 0xf2, 0xec), QColor(0xd2, 0xce, 0xc4)};
const QColor kWhiteRim(0x8c, 0x85, 0x78);
constexpr double kRimShare = 0.03;  // of the stone's width

}  // namespace

QImage StoneImages::requestImage(const QString& id, QSize* size, const QSize& requested_size) {
    const QImage image = Draw(id, requested_size);
    // An unknown id reports 0 by 0, the size of the empty image.
    if (size) *size = image.size();
    return image;
}

QImage StoneImages::Draw(const QString& id, const QSize& requested_size) {
    const bool black = id == QLatin1String("black");
    if (!black && id != QLatin1String("white")) return {};
    // Only the width counts: 64 by 32 asked gives a 64-pixel square, and a width of zero or less
    // gives kSide.
    const int side = std::max(1, requested_size.width() > 0 ? requested_size.width() : kSide);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const Shade& shade = black ? kBlack : kWhite;
    QLinearGradient light(0, 0, 0, side);
    light.setColorAt(0.0, shade.top);
    light.setColorAt(0.45, shade.middle);
    light.setColorAt(1.0, shade.bottom);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(light);
    // The rim lies inside the disc, as a rectangle's border does.
    const double rim = black ? 0 : side * kRimShare;
    // A pen of width 0 would still draw a thin line, so black gets none.
    painter.setPen(black ? QPen(Qt::NoPen) : QPen(kWhiteRim, rim));
    // A pen straddles its outline; at 128 pixels the rim is 3.84, so an inset of 1.92 keeps it
    // inside the image.
    const double inset = rim / 2;
    painter.drawEllipse(QRectF(inset, inset, side - rim, side - rim));
    painter.end();
    return image;
}

}  // namespace seki::qt
