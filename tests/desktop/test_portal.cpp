// A stand-in for the desktop portal's settings on the session bus, for the
// tests: it answers org.freedesktop.appearance color-scheme with the number
// it was started with, and each number it then reads on a line of its
// standard input becomes the new value, announced with SettingChanged.
// Started with "held" after the number, it answers a Read only once it reads
// the line "answer", as a portal slow to start would.
// "ready" on standard output once it is on the bus.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString kSpace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

class Settings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    Settings(uint scheme, bool held) : scheme_(scheme), held_(held) {}
    void Set(uint scheme) {
        scheme_ = scheme;
        emit SettingChanged(kSpace, kKey, QDBusVariant(scheme_));
    }
    // Answers the Reads held so far, and every later one at once.
    void Answer() {
        held_ = false;
        for (const QDBusMessage& call : waiting_)
            QDBusConnection::sessionBus().send(call.createReply(QVariant::fromValue(Value())));
        waiting_.clear();
    }

public slots:
    Q_SCRIPTABLE QDBusVariant Read(const QString& space, const QString& key) {
        if (space != kSpace || key != kKey) return QDBusVariant(QVariant());
        if (held_) {
            setDelayedReply(true);
            waiting_ << message();
        }
        return Value();
    }

signals:
    Q_SCRIPTABLE void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    // As the portal answers Read: the value in one more variant.
    QDBusVariant Value() const { return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_))); }

    uint scheme_;
    bool held_;
    QList<QDBusMessage> waiting_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings settings(argc > 1 ? QString(argv[1]).toUInt() : 0, argc > 2 && QString(argv[2]) == "held");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::cerr << "test portal: not on the session bus\n";
        return 1;
    }
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit();
            return;
        }
        if (line == "answer")
            settings.Answer();
        else
            settings.Set(QString::fromStdString(line).toUInt());
    });
    std::cout << "ready" << std::endl;
    return app.exec();
}

#include "test_portal.moc"
