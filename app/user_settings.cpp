/*
 * Passes QML's reads and writes to the store given to Use; without one, reads give the fallback
 * and writes do nothing.
 */
#include "app/user_settings.h"

#include "app/qml_engine.h"

namespace seki::qt {

QString UserSettings::value(const QString& key, const QString& fallback) const {
    const std::optional<std::string> stored = store_ ? store_->Read(key.toStdString()) : std::nullopt;
    return stored ? QString::fromStdString(*stored) : fallback;
}

void UserSettings::setValue(const QString& key, const QString& value) {
    const std::string name = key.toStdString();
    const std::string text = value.toStdString();
    // An unchanged text is neither written nor announced; a setting never written differs even
    // from empty text, so that is stored.
    if (!store_ || store_->Read(name) == text) return;
    store_->Write(name, text);
    emit valueChanged(key);
}

UserSettings* UserSettingsSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> UserSettings& { return engine.userSettings(); });
}

}  // namespace seki::qt
