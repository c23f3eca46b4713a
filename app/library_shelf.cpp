/*
 * Brings together two sources of problems, the built-in practice sets and the learner's
 * collections in store_, and keeps the tries for both in the store. Lookups by id or number ask
 * the practice sets first. Adding files goes from AddPaths to a worker thread that reads and
 * copies, then back to Finish on the shelf's thread, which writes the rows and starts on any paths
 * that came in meanwhile. The changed signal follows when collections, the shown one or the tries
 * change.
 */
#include "app/library_shelf.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>

#include "app/languages.h"
#include "app/qml_engine.h"

namespace seki::qt {

// stopping_ has to be set before the join: the progress callback then returns false, which tells
// the import to stop. Joining in the body means the worker is done before any member it uses is
// destroyed.
LibraryShelf::~LibraryShelf() {
    stopping_ = true;
    if (worker_.joinable()) worker_.join();
}

// The shelf only borrows the store and the log; its destructor deletes neither. Either may be
// null, but the store must not be taken away during an import, because Finish relies on the check
// made in AddPaths.
void LibraryShelf::Use(LibraryStore* store, const std::filesystem::path& data_dir, Log* log) {
    store_ = store;
    data_dir_ = data_dir;
    log_ = log;
}

QVariantList LibraryShelf::collections() const {
    QVariantList list;
    if (!store_) return list;
    for (const auto& c : store_->Collections())
        list.push_back(QVariantMap{{"id", static_cast<int>(c.id)},
                                   {"name", QString::fromStdString(c.name)},
                                   {"problems", c.problems},
                                   {"solved", c.solved}});
    return list;
}

QVariantList LibraryShelf::practiceSets() const {
    QVariantList list;
    for (const auto& set : practice_.Sets()) {
        int solved = 0;
        for (const auto& problem : set.problems) solved += Progress(problem.id).solved ? 1 : 0;
        list.push_back(QVariantMap{{"id", set.id},
                                   {"name", PracticeSets::Name(set)},
                                   {"problems", static_cast<int>(set.problems.size())},
                                   {"solved", solved}});
    }
    return list;
}

// 0 means there is no set, either because the text is not a single character or because the
// chapter has none.
int LibraryShelf::practiceFor(const QString& chapter) const {
    const PracticeSet* set = chapter.size() == 1 ? practice_.OfChapter(chapter[0].toLatin1()) : nullptr;
    return set ? set->id : 0;
}

// Practice sets and collections share one range of numbers here: a number that names a practice
// set is not looked up in the store. An unknown number without a store gives an empty list.
QVariantList LibraryShelf::problems(int collection) const {
    QVariantList list;
    if (const PracticeSet* set = practice_.Set(collection)) {
        int number = 0;
        for (const auto& problem : set->problems) {
            const LibraryProgress progress = Progress(problem.id);
            list.push_back(QVariantMap{{"id", QString::fromStdString(problem.id)},
                                       {"name", QString::fromStdString(problem.name)},
                                       {"number", ++number},
                                       {"solved", progress.solved},
                                       {"tries", progress.tries}});
        }
        return list;
    }
    if (!store_) return list;
    // Fetched once for the whole collection and matched by id below; a problem with no entry in it
    // gets a default LibraryProgress.
    const auto progress_of = store_->ProgressIn(collection);
    for (const auto& entry : store_->Problems(collection)) {
        const auto found = progress_of.find(entry.id);
        const LibraryProgress progress = found == progress_of.end() ? LibraryProgress{} : found->second;
        list.push_back(QVariantMap{{"id", QString::fromStdString(entry.id)},
                                   {"name", QString::fromStdString(entry.name)},
                                   {"number", entry.number},
                                   {"solved", progress.solved},
                                   {"tries", progress.tries}});
    }
    return list;
}

// Setting the same collection again emits nothing, so a binding that writes the value back does
// not go round in circles.
void LibraryShelf::setShown(int collection) {
    if (shown_ == collection) return;
    shown_ = collection;
    emit changed();
}

void LibraryShelf::add(const QList<QUrl>& urls) {
    QStringList paths;
    // A URL that is not a local file is passed on as its text rather than dropped, so it goes
    // through the same import as the others.
    for (const auto& url : urls) paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
    AddPaths(paths);
}

void LibraryShelf::AddPaths(const QStringList& paths) {
    if (paths.isEmpty() || !store_) return;
    // One import runs at a time. Paths that arrive during it are gathered in waiting_, and Finish
    // starts them as one further import.
    if (busy()) {
        waiting_ << paths;
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& path : paths) files.emplace_back(path.toStdString());
    done_ = 0;
    total_ = 0;
    if (log_) log_->Info("Adding problems from " + paths.join(", ").toStdString());
    // Reading and copying run off the UI thread; the rows are written on it, once, when all is read.
    worker_ = std::jthread([this, files = std::move(files), library = LibraryDir()] {
        // This callback runs on the worker, so it touches no plain member: it queues the numbers
        // for the shelf's thread and reads only stopping_.
        library::ImportReport report = library::ImportProblems(files, library, [this](int done, int total) {
            QMetaObject::invokeMethod(this, [this, done, total] {
                done_ = done;
                total_ = total;
                emit progressChanged();
            });
            return !stopping_.load();
        });
        // Queued after the progress calls, and calls queued for one object run in order, so no
        // late progress arrives after Finish.
        QMetaObject::invokeMethod(this, [this, report = std::move(report)]() mutable { Finish(std::move(report)); });
    });
    emit progressChanged();
}

// Runs on the shelf's thread. The worker queues this call as its last act, so the join hardly
// waits; it leaves worker_ free for the next import.
void LibraryShelf::Finish(library::ImportReport report) {
    worker_.join();
    last_added_ = 0;
    last_skipped_.clear();
    const auto now = QDateTime::currentMSecsSinceEpoch();
    for (const auto& collection : report.collections) {
        std::vector<LibraryEntry> entries;
        for (const auto& problem : collection.problems)
            entries.push_back({0, 0, problem.id, problem.file, problem.name});
        // A collection the store refuses adds nothing to last_added_ and becomes one more skipped
        // line. This loop therefore has to come before the one that reports the skipped lines.
        if (store_->Add({0, collection.name, collection.folder, now, 0, 0}, entries))
            last_added_ += static_cast<int>(entries.size());
        else
            report.skipped.push_back({collection.name, 0, library::StoreRefused()});
    }
    // The screen's lines in the app's language, the log's in English.
    const QtTexts texts;
    for (const auto& line : report.skipped) {
        last_skipped_ << QString::fromStdString(line.In(texts));
        if (log_) log_->Error("Problem skipped: " + line.English());
    }
    if (log_)
        log_->Info("Added " + std::to_string(last_added_) + " problems from " + std::to_string(report.files) +
                   " files; " + std::to_string(report.skipped.size()) + " skipped");
    emit progressChanged();
    emit changed();
    // Comes after the signals, because AddPaths sets done_ and total_ back to 0. exchange empties
    // waiting_ before the call, so the same paths are not started twice.
    if (!waiting_.isEmpty()) AddPaths(std::exchange(waiting_, {}));
}

void LibraryShelf::remove(int collection) {
    if (!store_) return;
    for (const auto& c : store_->Collections()) {
        if (c.id != collection) continue;
        store_->Remove(collection);
        // 0 stands for no collection shown, so shown_ does not go on naming one that is gone.
        if (shown_ == collection) shown_ = 0;
        // Only a folder the import named: a name from the store never reaches outside the library.
        std::error_code error;
        if (library::IsCollectionFolder(c.folder)) std::filesystem::remove_all(LibraryDir() / c.folder, error);
        if (log_) log_->Info("Removed the collection " + c.name);
    }
    emit changed();
}

// Fills one of three things: a copy of the practice problem, the directory, folder and file to
// read, or why with the reason nothing was found. Callers look at practice first, as it has no
// file.
LibraryShelf::Source LibraryShelf::Find(const std::string& id) const {
    Source source;
    if (const library::LibraryProblem* practice = practice_.Find(id)) {
        source.practice = *practice;
        return source;
    }
    const auto entry = store_ ? store_->Find(id) : std::nullopt;
    if (!entry) {
        source.why = "no problem " + id + " in the library";
        return source;
    }
    for (const auto& c : store_->Collections()) {
        if (c.id != entry->collection) continue;
        source.library_dir = LibraryDir();
        source.folder = c.folder;
        source.file = entry->file;
        return source;
    }
    source.why = "no collection holds " + id;
    return source;
}

bool LibraryShelf::Holds(const std::string& id) const { return practice_.Find(id) || (store_ && store_->Find(id)); }

namespace {

// The first of `ids` after `at` (coming round) that `solved` says is not, as its 1-based number.
template <typename Solved>
std::optional<int> UnsolvedAfter(const std::vector<std::string>& ids, std::size_t at, Solved solved) {
    // Starts behind at and ends on at itself. With three ids and at = 1 it looks at indexes 2, 0
    // and 1; if index 2 is solved and index 0 is not, the answer is 1.
    for (std::size_t step = 1; step <= ids.size(); ++step) {
        const std::size_t i = (at + step) % ids.size();
        if (!solved(ids[i])) return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace

// Stays within the practice set or collection that holds the id and does not go on to the next
// one. nullopt means that the id is unknown or that all in its group are solved, the given one
// included.
std::optional<ProblemShelf::Place> LibraryShelf::NextUnsolvedAfter(const std::string& id) const {
    for (const auto& set : practice_.Sets()) {
        std::vector<std::string> ids;
        for (const auto& problem : set.problems) ids.push_back(problem.id);
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) continue;
        const auto number = UnsolvedAfter(ids, static_cast<std::size_t>(at - ids.begin()),
                                          [this](const std::string& p) { return Progress(p).solved; });
        if (!number) return std::nullopt;
        const QString name =
            QCoreApplication::translate("PracticeEntry", "Practice") + QStringLiteral(" · ") + PracticeSets::Name(set);
        // The number counts from 1 and the vector from 0, hence the subtraction.
        return Place{ids[static_cast<std::size_t>(*number - 1)], name.toStdString(), *number};
    }
    const auto entry = store_ ? store_->Find(id) : std::nullopt;
    if (!entry) return std::nullopt;
    const auto entries = store_->Problems(entry->collection);
    const auto progress = store_->ProgressIn(entry->collection);
    // Kept in the order the store lists the problems, since the number returned is a place in this
    // list.
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e.id);
    const auto at = std::find(ids.begin(), ids.end(), id);
    const auto number = UnsolvedAfter(ids, static_cast<std::size_t>(at - ids.begin()), [&](const std::string& p) {
        const auto found = progress.find(p);
        return found != progress.end() && found->second.solved;
    });
    if (!number) return std::nullopt;
    for (const auto& c : store_->Collections())
        if (c.id == entry->collection) return Place{ids[static_cast<std::size_t>(*number - 1)], c.name, *number};
    return std::nullopt;
}

// Takes practice ids as well as library ones and does not check that the id exists. changed is
// emitted after the write, so lists read again on it include the new try.
void LibraryShelf::RecordTry(const std::string& id, bool solved) {
    if (!store_) return;
    store_->RecordTry(id, solved);
    emit changed();
}

// Gives QML the engine's own shelf instead of a second one, so the screens and LibraryProblemModel
// work on the same state.
LibraryShelf* LibraryShelfSingleton::create(QQmlEngine* qml, QJSEngine*) {
    return EngineSingleton(qml, [](QmlEngine& engine) -> LibraryShelf& { return engine.library(); });
}

}  // namespace seki::qt
