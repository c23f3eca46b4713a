#include "app/line_pace.h"

#include "platform/settings_store.h"

namespace seki::qt {

int LinePaceMs(const UserSettings* settings) {
    if (!settings) return kDefaultLinePaceMs;
    bool number = false;
    const int ms = settings->value(QString::fromStdString(setting::kLinePace)).toInt(&number);
    // 0 plays a line at once; more than ten seconds a move is no pace to follow.
    return number && ms >= 0 && ms <= 10000 ? ms : kDefaultLinePaceMs;
}

}  // namespace seki::qt
