#include "app/desktop_color_scheme.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <utility>

namespace seki::qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kSpace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
constexpr int kWaitMs = 2000;  // an answer later than this is given up

// The portal wraps the value in as many variants as its version does.
QVariant Unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    if (value.canConvert<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::VariantType) return Unwrapped(qdbus_cast<QVariant>(argument));
    }
    return value;
}

}  // namespace

DesktopColorScheme::DesktopColorScheme() {
    // Once the event loop runs: a signal connected while the bus connection
    // is being made in the same turn is refused.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QDBusConnection bus = QDBusConnection::sessionBus();
            if (!bus.isConnected()) return;
            // From whoever holds the portal's name, now or later.
            bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                        SLOT(SettingChanged(QString, QString, QDBusVariant)));
        },
        Qt::QueuedConnection);
}

void DesktopColorScheme::Read() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kSpace << kKey;
    // The answer comes while the window shows: a start never waits for a slow
    // or absent portal, and the look changes when it speaks.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, kWaitMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) Take(reply.arguments().first());
        watcher->deleteLater();
    });
}

void DesktopColorScheme::SettingChanged(const QString& space, const QString& key, const QDBusVariant& value) {
    if (space == kSpace && key == kKey) Take(value.variant());
}

void DesktopColorScheme::Take(const QVariant& value) {
    // 0: no preference, 1: dark, 2: light.
    bool ok = false;
    const uint scheme = Unwrapped(value).toUInt(&ok);
    std::optional<bool> prefers_dark;
    if (ok && scheme == 1) prefers_dark = true;
    if (ok && scheme == 2) prefers_dark = false;
    if (std::exchange(answered_, true) && prefers_dark == prefers_dark_) return;
    prefers_dark_ = prefers_dark;
    emit changed();
}

}  // namespace seki::qt
