/*
 * Passes log lines to Qt as info or critical messages, decoded from UTF-8 and without the quotes
 * QDebug puts around strings.
 */
#include "app/qt_log.h"

#include <QDebug>
#include <QString>

namespace seki::qt {
namespace {

QString Text(std::string_view line) { return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())); }

}  // namespace

void QtLog::Info(std::string_view line) { qInfo().noquote() << Text(line); }

void QtLog::Error(std::string_view line) { qCritical().noquote() << Text(line); }

}  // namespace seki::qt
