#pragma once
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <string>

#include "platform/log.h"

namespace seki::qt {

// One running app per data folder, as desktop apps do. The first start
// claims the folder with a lock on the folder itself (the kernel's flock,
// which needs only that the folder can be read, and ends with its process
// however that ends) and listens on the socket `seki.socket` inside it; a
// later start on the same folder finds the lock held, asks the running app
// over that socket to come to the front, and ends without opening the store.
// Both find the socket through the folder, whatever their TMPDIR or the
// spelling of its path; only a peer of the same user is heard or answered.
//
// The request may name problem files and folders for the running app to add:
// one line "front", a line "open PATH" for each (absolute), "end". The server
// reads at most kMaxLine bytes a line and kMaxPaths paths from a peer, drops
// one that says nothing for kIdle, keeps at most kMaxConnections at once, and
// listens again if the socket is lost.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Owner,       // this app runs on the folder
        HandedOver,  // another app runs on it and was asked to come to the front
        NoAnswer,    // another app holds the folder but cannot be reached: see Why()
        Unguarded,   // the lock cannot be taken (logged): run without it
        Held,        // another app holds the folder (only from TakeIfFree)
    };
    static constexpr int kMaxConnections = 8;
    static constexpr qint64 kMaxLine = 4096 + 5;  // a path and "open "
    static constexpr int kMaxPaths = 1000;
    static constexpr std::chrono::milliseconds kIdle{2000};

    // The folder must exist; make it after the Q(Gui)Application.
    SingleInstance(const QString& data_dir, Log& log);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Claims the folder or hands over to the app holding it. An app that has
    // just claimed it may not listen yet: later starts try again for a while.
    // `paths` go to the running app with the request.
    Claim Take(std::chrono::milliseconds patience = std::chrono::seconds(10), const QStringList& paths = {});

    // For a run that ends by itself (a picture of the first frame): claims a
    // free folder without listening, so that a later start waits for it to
    // end, and never hands over.
    Claim TakeIfFree();

    // Why the running app could not be reached, after NoAnswer.
    const QString& Why() const { return why_; }

    // The socket's path: inside the folder, or through the folder's open
    // handle when its path is too long for a socket name.
    QString SocketPath() const;

signals:
    // A later start asked this app to come to the front, and to add `paths` (absolute).
    void activationRequested(const QStringList& paths);

private:
    enum class Lock { Taken, Held, Failed };
    Lock TryLock();
    bool AskToComeToFront(const QStringList& paths);
    void Listen();
    void Accept();
    void Serve(QLocalSocket* socket);

    Log& log_;
    QString data_dir_;
    int folder_fd_ = -1;
    QString why_;
    bool foreign_ = false;  // the socket answered as another user
    QLocalServer server_;
    QTimer watch_;  // listens again when the server is lost
    int connections_ = 0;
    std::string last_listen_error_;  // logged once, not at every try
};

}  // namespace seki::qt
