#pragma once
#include <QJsonArray>
#include <QQuickWindow>

#include "app/qml_screen.h"

namespace seki::qt {

// The objects of the window as they stand: every bound field of the screen,
// every button and every named item (the SDK screens), each with its name,
// kind, visibility, text, rectangle in window pixels and the operation that a
// touch on it runs.
QJsonArray DumpScreen(QQuickWindow& window, const QmlScreen* screen);

// The operation a button runs, as "<class>.<operation>" or
// "<class>.<operation>(\"<argument>\")", after the one it runs first if any
// ("AdScreen.ShowInterstitialAd, then AMain.MANU_ACTION_GotoPage(\"Main\")");
// empty for any other item.
QString ButtonOperation(const QQuickItem& item);

}  // namespace seki::qt
