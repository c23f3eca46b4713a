/*
 * Runs one export or import of the progress on a data folder and turns the result into an exit
 * status. Both start from a snapshot of the folder's preference store: an export writes it out as
 * JSON, while an import plans the merge of the file's snapshot into it and hands the store the
 * planned changes. An import must own the folder first, and that claim is made before the store is
 * opened.
 */
#include "app/progress_command.h"

#include <QDateTime>
#include <iostream>

#include "Assets/Script/learning/progress_merge.h"
#include "app/progress_file.h"
#include "app/qt_log.h"
#include "app/single_instance.h"
#include "platform/sqlite_preference_store.h"

namespace seki::qt {
namespace {

int Refuse(const QString& why) {
    std::cerr << "seki: " << why.toStdString() << "\n";
    return 1;
}

ProgressSnapshot Here(SqlitePreferenceStore& preferences) {
    const ProgressStore store(preferences);
    return TakeSnapshot(store, preferences.Settings(), preferences.History());
}

int Export(const QString& file, SqlitePreferenceStore& preferences) {
    const QString why = WriteProgressFile(file, ProgressJson(Here(preferences), QDateTime::currentMSecsSinceEpoch()));
    if (!why.isEmpty()) return Refuse(QStringLiteral("cannot write %1: %2").arg(file, why));
    std::cout << "seki: the progress is in " << file.toStdString() << "\n";
    return 0;
}

int Import(const QString& file, SqlitePreferenceStore& preferences) {
    const ReadProgress read = ReadProgressFile(file);
    if (!read.snapshot) return Refuse(QStringLiteral("%1 changes nothing: %2").arg(file, read.detail));
    const MergePlan plan = PlanMerge(Here(preferences), *read.snapshot);
    // An empty plan ends with status 0 and without a write to the store.
    if (plan.changes.empty()) {
        std::cout << "seki: " << file.toStdString() << " holds nothing that is not here already\n";
        return 0;
    }
    std::cout << "seki: importing " << file.toStdString() << ": " << plan.newly_solved << " problems solved, "
              << plan.attempts_added << " attempts, " << plan.review_changed << " review boxes, "
              << plan.settings_changed << " settings\n";
    // The opening state is asked first: when it is anything but No, the store is not given the
    // changes at all.
    if (preferences.Opening().unsaved != StoreOpening::Unsaved::No || !preferences.Import(plan.changes))
        return Refuse(QStringLiteral("the import is not saved; nothing changed"));
    return 0;
}

}  // namespace

int RunProgressCommand(const CommandLine& options, const QString& data_dir) {
    QtLog log;
    // An empty import path means an export; with both paths set, the import alone runs.
    const bool importing = !options.import_progress.isEmpty();
    // An import writes behind no running app's back: its copy of the progress would not know.
    SingleInstance instance(data_dir, log);
    if (importing && instance.Take() != SingleInstance::Claim::Owner)
        return Refuse(QStringLiteral("Seki is open on %1; close it, then import").arg(data_dir));
    SqlitePreferenceStore preferences(data_dir.toStdString(), log);
    return importing ? Import(options.import_progress, preferences) : Export(options.export_progress, preferences);
}

}  // namespace seki::qt
