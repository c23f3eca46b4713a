/*
 * Gives QML the progress as maps and lists, and takes an import through two steps. previewImport
 * reads a file, plans its merge into the present progress and keeps the plan in pending_;
 * applyImport writes that plan and drops it. Each method that QML calls tests for the services and
 * their learning part before it reaches the stores, and without them answers with an empty map, a
 * message, a fault or false.
 */
#include "app/progress_facts.h"

#include <QDateTime>
#include <QVariantList>

#include "Assets/Script/learning/learning.h"
#include "Assets/Script/learning/progress_summary.h"
#include "Assets/Script/learning/review_schedule.h"
#include "app/layout_table.h"
#include "app/library_shelf.h"
#include "app/progress_file.h"
#include "app/qml_engine.h"

namespace seki::qt {
namespace {

QString FaultName(ReadProgress::Fault fault) {
    switch (fault) {
        case ReadProgress::Fault::None:
            return {};
        case ReadProgress::Fault::Unreadable:
            return QStringLiteral("unreadable");
        case ReadProgress::Fault::Foreign:
            return QStringLiteral("foreign");
        case ReadProgress::Fault::Newer:
            return QStringLiteral("newer");
        case ReadProgress::Fault::Damaged:
            return QStringLiteral("damaged");
    }
    return {};
}

}  // namespace

// The last entry adds up the four counts and does not look at the plan's list of changes: 2
// problems, 30 attempts, 5 boxes and 1 setting give 38.
QVariantMap PlanFacts(const MergePlan& plan) {
    const auto count = [](std::size_t n) { return static_cast<int>(n); };
    return {{"fault", QString()},
            {"newlySolved", count(plan.newly_solved)},
            {"attemptsAdded", count(plan.attempts_added)},
            {"reviewChanged", count(plan.review_changed)},
            {"settingsChanged", count(plan.settings_changed)},
            {"changes", count(plan.newly_solved + plan.attempts_added + plan.review_changed + plan.settings_changed)}};
}

// Reads services_ and learning without a test, so callers must have checked both.
ProgressSnapshot ProgressFacts::Here() const {
    return TakeSnapshot(services_->store, services_->user_settings, services_->learning->history);
}

QVariantMap ProgressFacts::summary() const {
    if (!services_ || !services_->learning) return {};
    const std::int64_t now = services_->learning->clock.NowMs();
    // offsetFromUtc() is in seconds and the summary works in milliseconds: two hours east of UTC
    // is 7200 * 1000 = 7200000.
    const qint64 offset = QDateTime::fromMSecsSinceEpoch(now).offsetFromUtc() * 1000LL;
    const ProgressSummary summary = Summarise(services_->store, services_->learning->history, now, offset);
    QVariantList chapters;
    for (const ChapterProgress& progress : summary.chapters)
        chapters.push_back(QVariantMap{{"letter", QString(QChar(progress.chapter->letter))},
                                       {"title", ChapterTitle(*progress.chapter)},
                                       {"total", static_cast<int>(progress.chapter->problems.size())},
                                       {"solvedNow", static_cast<int>(progress.solved_now)},
                                       {"solvedFirst", static_cast<int>(progress.solved_first)}});
    // A practice set's problems are solved as the library's are: their own progress, their own attempts.
    QVariantList sets;
    // Stands in for the sets when there is no shelf, so that the list comes out empty.
    const std::vector<PracticeSet> none;
    for (const PracticeSet& set : shelf_ ? shelf_->practice().Sets() : none) {
        std::vector<std::string> ids;
        int solved = 0;
        for (const auto& problem : set.problems) {
            ids.push_back(problem.id);
            // The solved count comes from the shelf's progress, the first-try count below from the
            // recorded attempts, for which the ids are gathered.
            solved += shelf_->Progress(problem.id).solved ? 1 : 0;
        }
        sets.push_back(
            QVariantMap{{"title", PracticeSets::Name(set)},
                        {"total", static_cast<int>(ids.size())},
                        {"solvedNow", solved},
                        {"solvedFirst", static_cast<int>(SolvedAtFirstTry(services_->learning->history, ids))}});
    }
    QVariantList days;
    for (const int solved : summary.solved_per_day) days.push_back(solved);
    // The time goes out as a double, the type of a JavaScript number, since milliseconds since
    // 1970 do not fit an int.
    return {{"chapters", chapters},
            {"sets", sets},
            {"days", days},
            {"today", static_cast<double>(now)},
            {"streak", summary.streak}};
}

QString ProgressFacts::exportTo(const QUrl& file) const {
    if (!services_ || !services_->learning) return QStringLiteral("no progress is open");
    return WriteProgressFile(file.toLocalFile(), ProgressJson(Here(), services_->learning->clock.NowMs()));
}

QVariantMap ProgressFacts::previewImport(const QUrl& file) {
    // The earlier plan goes before anything can fail, so a failed preview leaves applyImport
    // nothing to write.
    pending_.reset();
    if (!services_ || !services_->learning) return {{"fault", QStringLiteral("unreadable")}};
    // A URL that is no local file gives an empty path, which is reported as unreadable.
    const ReadProgress read = ReadProgressFile(file.toLocalFile());
    if (!read.snapshot) {
        // The detail is for the log; QML gets the fault's word alone.
        services_->log.Error("Import: " + file.toLocalFile().toStdString() + ": " + read.detail.toStdString());
        return {{"fault", FaultName(read.fault)}};
    }
    pending_ = PlanMerge(Here(), *read.snapshot);
    return PlanFacts(*pending_);
}

bool ProgressFacts::applyImport() {
    if (!pending_ || !services_ || !services_->learning || !services_->learning->importer) return false;
    // An empty plan counts as written without asking the importer. The plan is dropped whether or
    // not the write succeeded, so another call returns false until a new preview is made.
    const bool written = pending_->changes.empty() || services_->learning->importer->Import(pending_->changes);
    pending_.reset();
    return written;
}

ProgressFacts* ProgressFactsSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> ProgressFacts& { return engine.progressFacts(); });
}

}  // namespace seki::qt
