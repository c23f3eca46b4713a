#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace seki::qt {
namespace {

constexpr char kSocketName[] = "seki.socket";
constexpr char kComeToFront[] = "front\n";
constexpr char kOpen[] = "open ";
constexpr char kEnd[] = "end\n";
constexpr int kSocketWaitMs = 500;
constexpr int kRetryMs = 25;
constexpr int kWatchMs = 1000;
// What a socket's path may hold (sun_path, less its terminating zero).
constexpr int kSocketPathMax = 107;

// Whether the peer at the other end runs as this user.
bool SameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    const int fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// What one peer has sent so far, and the time it has left to finish.
struct Request : QObject {
    explicit Request(QLocalSocket* socket) : QObject(socket) {
        idle.setSingleShot(true);
        idle.start(SingleInstance::kIdle);
    }
    QTimer idle;
    bool front = false;
    bool over = false;
    QStringList paths;
};

}  // namespace

SingleInstance::SingleInstance(const QString& data_dir, Log& log) : log_(log), data_dir_(data_dir) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(kMaxConnections);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, [this] {
        if (!server_.isListening()) Listen();
    });
}

SingleInstance::~SingleInstance() {
    server_.close();                           // removes the socket file
    if (folder_fd_ >= 0) ::close(folder_fd_);  // the lock goes with it
}

QString SingleInstance::SocketPath() const {
    const QString path = QDir(data_dir_).absoluteFilePath(QString::fromLatin1(kSocketName));
    if (QFile::encodeName(path).size() <= kSocketPathMax || folder_fd_ < 0) return path;
    return QStringLiteral("/proc/self/fd/%1/%2").arg(folder_fd_).arg(QString::fromLatin1(kSocketName));
}

// The lock is on the folder itself: nothing is created, so a read-only
// folder, or a file of the old lock's name that is a symlink or a folder,
// changes nothing, and a start waits for no disk.
SingleInstance::Lock SingleInstance::TryLock() {
    if (folder_fd_ < 0)
        folder_fd_ = ::open(QFile::encodeName(data_dir_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int result = -1;
    if (folder_fd_ >= 0) {
        do result = ::flock(folder_fd_, LOCK_EX | LOCK_NB);
        while (result != 0 && errno == EINTR);
    }
    if (result == 0) return Lock::Taken;
    const int error = errno;  // before the message is built, which may change it
    if (error == EWOULDBLOCK) return Lock::Held;
    log_.Error("Cannot lock the data folder " + data_dir_.toStdString() + ": " + std::strerror(error) +
               "; another start on this data folder will not be noticed");
    return Lock::Failed;
}

SingleInstance::Claim SingleInstance::Take(std::chrono::milliseconds patience, const QStringList& paths) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        switch (TryLock()) {
            case Lock::Taken:
                Listen();
                watch_.start();
                return Claim::Owner;
            case Lock::Failed:
                return Claim::Unguarded;
            case Lock::Held:
                break;
        }
        if (AskToComeToFront(paths)) return Claim::HandedOver;
        if (deadline.hasExpired() || foreign_) return Claim::NoAnswer;
        QThread::msleep(kRetryMs);
    }
}

SingleInstance::Claim SingleInstance::TakeIfFree() {
    switch (TryLock()) {
        case Lock::Taken:
            return Claim::Owner;
        case Lock::Held:
            return Claim::Held;
        case Lock::Failed:
            break;
    }
    return Claim::Unguarded;
}

bool SingleInstance::AskToComeToFront(const QStringList& paths) {
    const QString path = SocketPath();
    if (!QFileInfo::exists(path)) {
        why_ = QStringLiteral("it does not listen at %1 (its log says why)").arg(path);
        return false;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kSocketWaitMs)) {
        why_ = QStringLiteral("it does not answer at %1: %2").arg(path, socket.errorString());
        return false;
    }
    if (!SameUser(socket)) {
        why_ = QStringLiteral("%1 belongs to another user, who is not told anything").arg(path);
        foreign_ = true;  // which no wait changes
        return false;
    }
    QByteArray request(kComeToFront);
    for (const auto& handed : paths) {
        const QByteArray line = kOpen + QFileInfo(handed).absoluteFilePath().toUtf8() + '\n';
        if (line.size() <= kMaxLine && line.count('\n') == 1) request += line;
    }
    socket.write(request + kEnd);
    const bool sent = socket.waitForBytesWritten(kSocketWaitMs);
    socket.disconnectFromServer();
    if (!sent) why_ = QStringLiteral("it does not take the request at %1").arg(path);
    return sent;
}

void SingleInstance::Listen() {
    const QString path = SocketPath();
    // The lock is ours, so whatever has the socket's name was left by a killed app.
    QLocalServer::removeServer(path);
    if (server_.listen(path)) return;
    const std::string error = server_.errorString().toStdString();
    // Once: the watch tries again every second.
    if (error != last_listen_error_)
        log_.Error("Cannot listen on " + path.toStdString() + ": " + error +
                   "; a second start on this data folder cannot bring this window to the front");
    last_listen_error_ = error;
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (connections_ >= kMaxConnections || !SameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Serve(socket);
    }
}

void SingleInstance::Serve(QLocalSocket* socket) {
    ++connections_;
    auto* request = new Request(socket);  // ends with the socket
    connect(request, &QObject::destroyed, this, [this] { --connections_; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(&request->idle, &QTimer::timeout, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    // "front", then "open PATH" lines, then "end" (or the peer leaving). A
    // line too long, too many paths or anything else ends the request unheard.
    const auto read = [this, socket, request](bool leaving) {
        request->idle.start(kIdle);
        const auto finish = [&](bool heard) {
            if (heard && request->front && !request->over) emit activationRequested(request->paths);
            request->over = true;
            if (!leaving) socket->disconnectFromServer();
        };
        while (!request->over) {
            if (!socket->canReadLine()) {
                if (leaving || socket->bytesAvailable() > kMaxLine) finish(leaving);
                return;
            }
            const QByteArray line = socket->readLine(kMaxLine + 1);
            if (!request->front) {
                if (line != kComeToFront) return finish(false);
                request->front = true;
            } else if (line == kEnd) {
                return finish(true);
            } else if (line.startsWith(kOpen) && line.endsWith('\n') && request->paths.size() < kMaxPaths) {
                const QString path = QString::fromUtf8(line.mid(sizeof kOpen - 1).chopped(1));
                if (!QFileInfo(path).isAbsolute()) return finish(false);
                request->paths << path;
            } else {
                return finish(false);
            }
        }
    };
    connect(socket, &QLocalSocket::readyRead, this, [read] { read(false); });
    connect(socket, &QLocalSocket::disconnected, this, [read] { read(true); });
    if (socket->bytesAvailable() > 0) read(false);
}

}  // namespace seki::qt
