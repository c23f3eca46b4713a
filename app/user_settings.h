#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include "platform/settings_store.h"

namespace seki::qt {

// The app's own settings as QML sees them: the store the engine starts
// with, read from memory, each write durable once it returns.
class UserSettings : public QObject {
    Q_OBJECT
public:
    void Use(SettingsStore* store) { store_ = store; }

    // The stored text, or `fallback` when the setting was never written.
    Q_INVOKABLE QString value(const QString& key, const QString& fallback = {}) const;
    Q_INVOKABLE void setValue(const QString& key, const QString& value);

signals:
    void valueChanged(const QString& key);

private:
    SettingsStore* store_ = nullptr;
};

// The QML singleton `UserSettings`: the engine's own.
struct UserSettingsSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::UserSettings)
    QML_NAMED_ELEMENT(UserSettings)
    QML_SINGLETON
public:
    static UserSettings* create(QQmlEngine* qml, QJSEngine* js);
};

}  // namespace seki::qt
