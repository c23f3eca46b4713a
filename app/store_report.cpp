/*
 * Turns the outcome of opening the store into a map for QML and hands it out at most once for each
 * Set.
 */
#include "app/store_report.h"

#include <utility>

#include "app/qml_engine.h"

namespace seki::qt {
namespace {

QString UnsavedName(StoreOpening::Unsaved unsaved) {
    using Unsaved = StoreOpening::Unsaved;
    switch (unsaved) {
        case Unsaved::No:
            return {};
        case Unsaved::ReadOnly:
            return QStringLiteral("read-only");
        case Unsaved::DiskFull:
            return QStringLiteral("disk-full");
        case Unsaved::InUse:
            return QStringLiteral("in-use");
        case Unsaved::PathTooLong:
            return QStringLiteral("path-too-long");
        case Unsaved::Refused:
            return QStringLiteral("refused");
        case Unsaved::Unusable:
            return QStringLiteral("unusable");
    }
    // Only a value outside the enumerators gets here; with no default case, compilers can warn
    // when a new one lacks a name.
    return QStringLiteral("unusable");
}

}  // namespace

QVariantMap StoreReport::take() {
    if (!opening_) return {};
    // Emptied before the check below, so an opening with nothing to report is used up too.
    const StoreOpening opening = *std::exchange(opening_, std::nullopt);
    // Either a kept_as or a reason for not saving is enough for the whole map.
    if (opening.kept_as.empty() && opening.unsaved == StoreOpening::Unsaved::No) return {};
    return {
        {"keptAs", QString::fromStdString(opening.kept_as)},
        {"carriedOver", static_cast<int>(opening.carried_over)},
        {"unsaved", UnsavedName(opening.unsaved)},
        {"folder", QString::fromStdString(opening.folder)},
    };
}

StoreReport* StoreReportSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> StoreReport& { return engine.storeReport(); });
}

}  // namespace seki::qt
