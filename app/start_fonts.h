#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QQuickWindow;

namespace seki {
class SettingsStore;
}

namespace seki::qt {

// Loading a face at a size and drawing its first glyphs is most of what
// making a first screen costs, and it can only be done ahead on the thread
// that draws. A start keeps the fonts its first shown frame used, so that
// the next start loads them while the QML loader still makes the window.

// The fonts of the texts shown on the window, with the letters each shows,
// as a setting's text: a line a font (QFont::toString(), a tab, its letters).
QString FontsShown(const QQuickWindow& window);

// Loads the fonts such a text names and draws their letters off screen, on
// this thread; the QML loader's calls to this thread are answered between
// fonts, so that loading the window goes on meanwhile, and it stops once
// `done` says the window could be made (what is left loads as it is shown).
// Lines it cannot read are passed over.
void WarmFonts(const QString& shown, const std::function<bool()>& done);

// Writes FontsShown to the settings once the window shows its first frame
// (and only where it changed).
class StartFontsKeeper : public QObject {
    Q_OBJECT
public:
    StartFontsKeeper(QQuickWindow& window, SettingsStore& settings);
};

}  // namespace seki::qt
