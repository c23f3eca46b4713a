/*
 * Drives the settings from QML as a layout would, through a small object made in the app's own
 * engine. One app writes a value and is torn down, then a second on the same folder must read it
 * back.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QSignalSpy>
#include <memory>

#include "tests/qt_support/window_app.h"

namespace seki::qt::testing {
namespace {

// What a layout does with a setting: reads it with a fallback and writes it.
std::unique_ptr<QObject> SettingUser(WindowApp& app) {
    QQmlComponent component(&app.engine().qml());
    component.setData(R"(
        import QtQml
        import Seki
        QtObject {
            function read() { return UserSettings.value("theme", "system") }
            function write(value) { UserSettings.setValue("theme", value) }
        })",
                      QUrl());
    // The caller owns the object and must let it go before the app whose engine made it; the tests
    // declare it after the app for that.
    std::unique_ptr<QObject> user(component.create());
    EXPECT_TRUE(user) << component.errorString().toStdString();
    return user;
}

QString Read(QObject& user) {
    // QML functions without declared types take and return QVariant, so the call must name that
    // type to find them.
    QVariant value;
    QMetaObject::invokeMethod(&user, "read", Q_RETURN_ARG(QVariant, value));
    return value.toString();
}

TEST(UserSettings, LayoutsReadAndWriteTheStoredSettings) {
    // Outlives both apps; the inner block ends the first one before the second opens the folder.
    DataFolder folder;
    {
        WindowApp app(folder.path());
        app.Start("Main");
        const auto user = SettingUser(app);
        ASSERT_TRUE(user);
        EXPECT_EQ(Read(*user), "system") << "the fallback when it was never written";
        QSignalSpy changed(&dynamic_cast<QmlEngine&>(app.engine().qml()).userSettings(), &UserSettings::valueChanged);
        QMetaObject::invokeMethod(user.get(), "write", Q_ARG(QVariant, "dark"));
        QMetaObject::invokeMethod(user.get(), "write", Q_ARG(QVariant, "dark"));
        EXPECT_EQ(Read(*user), "dark");
        EXPECT_EQ(changed.count(), 1) << "told once, when the value changes";
    }
    WindowApp again(folder.path());
    again.Start("Main");
    const auto user = SettingUser(again);
    ASSERT_TRUE(user);
    EXPECT_EQ(Read(*user), "dark") << "kept across starts";
}

}  // namespace
}  // namespace seki::qt::testing
