#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>
#include <optional>

#include "platform/store_opening.h"

namespace seki::qt {

// What the progress store's opening left for the user to hear, which Main's
// StoreNotice asks once.
class StoreReport : public QObject {
    Q_OBJECT
public:
    void Set(const StoreOpening& opening) { opening_ = opening; }

    // {keptAs, carriedOver, unsaved, folder} the first time; {} after that,
    // so that the notice shows on the first Main only. `unsaved` is "" when
    // progress is kept, else "read-only", "disk-full", "in-use",
    // "path-too-long", "refused" or "unusable".
    Q_INVOKABLE QVariantMap take();

private:
    std::optional<StoreOpening> opening_;
};

// The QML singleton `StoreReport`: the engine's own (a wrapper, since QML
// would make a new one of a type it can construct itself).
struct StoreReportSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::StoreReport)
    QML_NAMED_ELEMENT(StoreReport)
    QML_SINGLETON
public:
    static StoreReport* create(QQmlEngine* qml, QJSEngine* js);
};

}  // namespace seki::qt
