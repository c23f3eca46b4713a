#pragma once
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <optional>

namespace seki::qt {

// The desktop's light or dark preference, from the XDG desktop portal's
// setting org.freedesktop.appearance color-scheme on the session bus, and
// its changes as they come. No bus, no portal or no preference: none.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    DesktopColorScheme();
    // Asks the portal without waiting for it: changed() follows its answer.
    void Read();
    // True: dark is preferred; false: light; none: no preference known.
    std::optional<bool> prefersDark() const { return prefers_dark_; }

signals:
    void changed();

private slots:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void Take(const QVariant& value);

    std::optional<bool> prefers_dark_;
    bool answered_ = false;  // its first answer is told even when it states no preference
};

}  // namespace seki::qt
