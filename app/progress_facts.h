#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>
#include <optional>

#include "Assets/Script/learning/progress_merge.h"
#include "Assets/Script/services.h"

namespace seki::qt {

// The progress screen's facts and the export and import of the progress, for
// QML: the stores the engine starts with.
class LibraryShelf;

class ProgressFacts : public QObject {
    Q_OBJECT
public:
    // The shelf counts the practice sets; it outlives the facts.
    void Use(const Services& services, const LibraryShelf* shelf) {
        services_.emplace(services);
        shelf_ = shelf;
    }

    // {chapters: [{letter, title, total, solvedNow, solvedFirst}], sets (the
    // practice sets: [{title, total, solvedNow, solvedFirst}]), days:
    // [problems solved on each of the last 56 days, today last], today (ms
    // at its noon), streak}.
    Q_INVOKABLE QVariantMap summary() const;
    // Writes the whole progress to the file; "" when written, else why not.
    Q_INVOKABLE QString exportTo(const QUrl& file) const;
    // Reads the file and what merging it would change: {fault ("" or
    // "unreadable", "foreign", "newer", "damaged"), newlySolved,
    // attemptsAdded, reviewChanged, settingsChanged, changes (how many in
    // all)}. The merge waits for applyImport.
    Q_INVOKABLE QVariantMap previewImport(const QUrl& file);
    // Writes the previewed merge as one change; false when the store refused it.
    Q_INVOKABLE bool applyImport();

private:
    ProgressSnapshot Here() const;
    std::optional<Services> services_;
    const LibraryShelf* shelf_ = nullptr;
    std::optional<MergePlan> pending_;
};

// The QML singleton `ProgressFacts`: the engine's own.
struct ProgressFactsSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::ProgressFacts)
    QML_NAMED_ELEMENT(ProgressFacts)
    QML_SINGLETON
public:
    static ProgressFacts* create(QQmlEngine* qml, QJSEngine* js);
};

// What merging would change, as previewImport and the command line tell it.
QVariantMap PlanFacts(const MergePlan& plan);

}  // namespace seki::qt
