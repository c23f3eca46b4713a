#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "app/desktop_color_scheme.h"

namespace seki {
class SettingsStore;
}

namespace seki::qt {

// Light or dark: the user's choice on Main (the setting `theme`: "system",
// "light" or "dark"), where "system" follows the desktop's preference live
// and is light when the desktop states none.
class Appearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY changed)
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
public:
    Appearance();
    // Reads the choice kept in `settings` and, where it follows the system,
    // the desktop's preference; later choices are kept there.
    void Attach(SettingsStore& settings);

    QString choice() const { return choice_; }
    void setChoice(const QString& choice);
    bool dark() const;

signals:
    void changed();

private:
    SettingsStore* settings_ = nullptr;
    QString choice_;
    DesktopColorScheme desktop_;
    bool desktop_read_ = false;
    bool desktop_was_dark_ = false;  // what the desktop said last, at this start or an earlier one
};

// The QML singleton `Appearance`: the engine's own.
struct AppearanceSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::Appearance)
    QML_NAMED_ELEMENT(Appearance)
    QML_SINGLETON
public:
    static Appearance* create(QQmlEngine* qml, QJSEngine* js);
};

}  // namespace seki::qt
