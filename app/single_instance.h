#pragma once
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>

#include "platform/log.h"

namespace seki::qt {

// One running app per data folder, as desktop apps do. The first start
// claims the folder with a lock on a file inside it and listens on a local
// socket named after the folder; a later start on the same folder finds the
// lock held, asks the running app over that socket to come to the front, and
// ends without opening the store. The lock is the kernel's (flock), so it ends
// with its process however that ends; the socket a killed app leaves is taken
// over. The request may name problem files and folders for the running app
// to add: one line "front", a line "open PATH" for each (absolute), "end".
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Owner,       // this app runs on the folder
        HandedOver,  // another app runs on it and was asked to come to the front
        NoAnswer,    // another app holds the folder but did not answer in time
        Unguarded,   // the lock cannot be made (a read-only folder): run without it
    };

    // The folder must exist; make it after the Q(Gui)Application.
    SingleInstance(const QString& data_dir, Log& log);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Claims the folder or hands over to the app holding it. An app that has
    // just claimed it may not listen yet: later starts try again for a while.
    // `paths` go to the running app with the request.
    Claim Take(std::chrono::milliseconds patience = std::chrono::seconds(10), const QStringList& paths = {});

    // The socket name of a folder: the same for every spelling of its path.
    static QString ServerName(const QString& data_dir);

signals:
    // A later start asked this app to come to the front, and to add `paths` (absolute).
    void activationRequested(const QStringList& paths);

private:
    enum class Lock { Taken, Held, Failed };
    Lock TryLock();
    Lock Unguarded(const char* what, int error);
    bool AskToComeToFront(const QStringList& paths);
    void Listen();
    void Accept();

    Log& log_;
    QString server_name_;
    QString lock_path_;
    int lock_fd_ = -1;
    QLocalServer server_;
};

}  // namespace seki::qt
