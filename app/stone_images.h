#pragma once
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace seki::qt {

// The board's stones as pictures, "image://stones/black" and ".../white":
// a disc lit from the top, the white one with a thin rim. Every stone of a
// colour shows the same texture as four corners, where a rounded rectangle
// would cost some 150 vertices; boards of many stones would otherwise leave
// the scene graph's pooled vertex buffers at their size for the whole session.
class StoneImages : public QQuickImageProvider {
public:
    // Pixels a side when the layout asks for no size.
    static constexpr int kSide = 128;

    StoneImages() : QQuickImageProvider(QQuickImageProvider::Image) {}
    // An empty image for an id that names no colour.
    QImage requestImage(const QString& id, QSize* size, const QSize& requested_size) override;

private:
    static QImage Draw(const QString& id, const QSize& requested_size);
};

}  // namespace seki::qt
