#include "app/start_fonts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include "platform/settings_store.h"

namespace seki::qt {
namespace {

// Bounds on what a start warms, whatever its last first screen showed.
constexpr int kMostFonts = 12;
constexpr int kMostLetters = 128;

// Every text's font, hidden ones too (a text made is laid out, shown or not);
// the letters of those shown on the window.
void CollectTexts(const QQuickItem& item, const QRectF& window, QMap<QString, QString>& letters) {
    if (item.inherits("QQuickText")) {
        QString& seen = letters[item.property("font").value<QFont>().toString()];
        if (item.isVisible() && item.opacity() > 0 && item.mapRectToScene(item.boundingRect()).intersects(window))
            for (const QChar letter : item.property("text").toString())
                if (letter.isPrint() && !letter.isSpace() && !seen.contains(letter) && seen.size() < kMostLetters)
                    seen += letter;
    }
    for (const QQuickItem* child : item.childItems()) CollectTexts(*child, window, letters);
}

}  // namespace

QString FontsShown(const QQuickWindow& window) {
    QMap<QString, QString> letters;  // ordered, so that the same screen gives the same text
    CollectTexts(*window.contentItem(), QRectF(QPointF(), window.size()), letters);
    QString text;
    int fonts = 0;
    for (auto font = letters.cbegin(); font != letters.cend() && fonts < kMostFonts; ++font, ++fonts)
        text += font.key() + QLatin1Char('\t') + font.value() + QLatin1Char('\n');
    return text;
}

void WarmFonts(const QString& shown, const std::function<bool()>& done) {
    QImage canvas(8, 8, QImage::Format_ARGB32_Premultiplied);
    int fonts = 0;
    for (const QString& line : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        QFont font;
        if (tab <= 0 || !font.fromString(line.left(tab))) continue;
        if (++fonts > kMostFonts || done()) break;
        QFontMetricsF(font).height();  // the face at its size, for a text laid out but not shown
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.drawText(QPointF(0, 4), line.mid(tab + 1, kMostLetters));
        }
        // The QML loader posts its calls to this thread as user events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
    }
}

StartFontsKeeper::StartFontsKeeper(QQuickWindow& window, SettingsStore& settings) : QObject(&window) {
    // Queued from the render thread where there is one: the items are read on their own thread.
    connect(&window, &QQuickWindow::frameSwapped, this, [this, &window, &settings] {
        if (!window.isExposed()) return;
        const std::string shown = FontsShown(window).toStdString();
        if (settings.Read(setting::kStartFonts) != shown) settings.Write(setting::kStartFonts, shown);
        disconnect(&window, &QQuickWindow::frameSwapped, this, nullptr);
    });
}

}  // namespace seki::qt
