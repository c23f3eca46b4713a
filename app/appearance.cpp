/*
 * Decides between light and dark from the user's choice and the desktop's preference, and keeps
 * both in the settings so that a later start has a look to show before the desktop answers.
 */
#include "app/appearance.h"

#include <utility>

#include "app/qml_engine.h"
#include "platform/settings_store.h"

namespace seki::qt {
namespace {

const QString kSystem = QStringLiteral("system");
const QString kLight = QStringLiteral("light");
const QString kDark = QStringLiteral("dark");

bool IsChoice(const QString& text) { return text == kSystem || text == kLight || text == kDark; }

}  // namespace

Appearance::Appearance() : choice_(kSystem) {
    connect(&desktop_, &DesktopColorScheme::changed, this, [this] {
        const bool dark = desktop_.prefersDark().value_or(false);
        // The new value is stored first and the old one compared, so an unchanged preference
        // causes no write.
        const bool was_dark = std::exchange(desktop_was_dark_, dark);
        if (settings_ && was_dark != dark) settings_->Write(setting::kDesktopLook, dark ? "dark" : "light");
        if (choice_ == kSystem) emit changed();
    });
}

void Appearance::Attach(SettingsStore& settings) {
    settings_ = &settings;
    const std::optional<std::string> kept = settings.Read(setting::kTheme);
    const QString choice = kept ? QString::fromStdString(*kept) : kSystem;
    // An unknown kept text is ignored and the current choice stands.
    if (IsChoice(choice)) choice_ = choice;
    // Loaded before the desktop is asked, so the kept look cannot overwrite a fresh answer.
    desktop_was_dark_ = settings.Read(setting::kDesktopLook) == std::optional<std::string>("dark");
    // The flag is set only while the choice is "system", so the desktop is read at most once, here
    // or in setChoice.
    if (choice_ == kSystem && !std::exchange(desktop_read_, true)) desktop_.Read();
    emit changed();
}

void Appearance::setChoice(const QString& choice) {
    if (!IsChoice(choice) || choice == choice_) return;
    choice_ = choice;
    if (choice_ == kSystem && !std::exchange(desktop_read_, true)) desktop_.Read();
    if (settings_) settings_->Write(setting::kTheme, choice_.toStdString());
    emit changed();
}

bool Appearance::dark() const {
    if (choice_ == kSystem) return desktop_was_dark_;
    return choice_ == kDark;
}

Appearance* AppearanceSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> Appearance& { return engine.appearance(); });
}

}  // namespace seki::qt
