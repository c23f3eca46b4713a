#pragma once
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <atomic>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/practice_sets.h"
#include "library/import.h"
#include "library/problem.h"
#include "platform/library_store.h"
#include "platform/log.h"
#include "platform/problem_shelf.h"

namespace seki::qt {

// The learner's own problems as QML sees them (the singleton `Library`): the
// collections with their counts, adding files and folders (read and copied
// on a thread of its own, with progress), removing a collection. Reads the
// store only when a screen asks, so that a start reads none of it.
class LibraryShelf : public QObject, public ProblemShelf {
    Q_OBJECT
    // [{id, name, problems, solved}], in the order they were added.
    Q_PROPERTY(QVariantList collections READ collections NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY progressChanged)
    Q_PROPERTY(int filesDone READ filesDone NOTIFY progressChanged)
    Q_PROPERTY(int filesTotal READ filesTotal NOTIFY progressChanged)
    // What the last add brought in, and one line per file or problem it left out.
    Q_PROPERTY(int lastAdded READ lastAdded NOTIFY progressChanged)
    Q_PROPERTY(QStringList lastSkipped READ lastSkipped NOTIFY progressChanged)
    // The collection the library screen shows (0: the list of collections), kept
    // while a problem of it is open; its problems as `problems` gives them.
    Q_PROPERTY(int shown READ shown WRITE setShown NOTIFY changed)
    Q_PROPERTY(QVariantList shownProblems READ shownProblems NOTIFY changed)
    // [{id, name, problems, solved}]: the practice sets that ship with the app (negative ids), and
    // the list the library screen shows: the learner's collections, then the practice sets.
    Q_PROPERTY(QVariantList practiceSets READ practiceSets NOTIFY changed)
    Q_PROPERTY(QVariantList shelves READ shelves NOTIFY changed)
public:
    ~LibraryShelf() override;

    // The store and the data folder (its copies live in <data>/library/); both outlive the shelf.
    void Use(LibraryStore* store, const std::filesystem::path& data_dir, Log* log);

    QVariantList collections() const;
    QVariantList practiceSets() const;
    const PracticeSets& practice() const { return practice_; }
    QVariantList shelves() const { return collections() + practiceSets(); }
    // The practice set of a chapter ("G"); 0 when it has none.
    Q_INVOKABLE int practiceFor(const QString& chapter) const;
    bool busy() const { return worker_.joinable(); }
    int filesDone() const { return done_; }
    int filesTotal() const { return total_; }
    int lastAdded() const { return last_added_; }
    const QStringList& lastSkipped() const { return last_skipped_; }
    int shown() const { return shown_; }
    void setShown(int collection);
    QVariantList shownProblems() const { return shown_ ? problems(shown_) : QVariantList(); }

    // [{id, name, solved, tries}]: a collection's problems in order.
    Q_INVOKABLE QVariantList problems(int collection) const;
    // Files and folders, as the file dialog gives them (file: URLs) or as paths.
    Q_INVOKABLE void add(const QList<QUrl>& urls);
    void AddPaths(const QStringList& paths);
    Q_INVOKABLE void remove(int collection);

    // Where the problem with this id is read from: a practice problem as it is, a library problem's
    // copy by its place (read on any thread with library::ReadStoredProblem); neither, with why.
    struct Source {
        std::optional<library::LibraryProblem> practice;
        std::filesystem::path library_dir;
        std::string folder;
        std::string file;
        std::string why;
        bool Found() const { return practice || !file.empty(); }
    };
    Source Find(const std::string& id) const;
    void RecordTry(const std::string& id, bool solved);
    // A practice problem, or one of a collection still in the library.
    bool Holds(const std::string& id) const override;
    // In its practice set ("Practice · Capture"), or in the first collection that holds it.
    std::optional<Place> NextUnsolvedAfter(const std::string& id) const override;
    LibraryProgress Progress(const std::string& id) const { return store_ ? store_->Progress(id) : LibraryProgress{}; }

signals:
    void changed();
    void progressChanged();

private:
    void Finish(library::ImportReport report);
    std::filesystem::path LibraryDir() const { return data_dir_ / "library"; }

    PracticeSets practice_;
    LibraryStore* store_ = nullptr;
    std::filesystem::path data_dir_;
    Log* log_ = nullptr;
    std::jthread worker_;
    std::atomic<bool> stopping_{false};
    int done_ = 0;
    int total_ = 0;
    int last_added_ = 0;
    QStringList last_skipped_;
    QStringList waiting_;  // paths asked for while an add runs
    int shown_ = 0;
};

// The QML singleton `Library`: the engine's own.
struct LibraryShelfSingleton {
    Q_GADGET
    QML_FOREIGN(seki::qt::LibraryShelf)
    QML_NAMED_ELEMENT(Library)
    QML_SINGLETON
public:
    static LibraryShelf* create(QQmlEngine* qml, QJSEngine* js);
};

}  // namespace seki::qt
