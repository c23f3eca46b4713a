/*
 * Turns a UTF-8 address into a QUrl and hands it to the desktop.
 */
#include "app/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace seki::qt {

void DesktopUrlOpener::Open(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace seki::qt
