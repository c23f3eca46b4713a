#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace seki::qt {
namespace {

constexpr char kComeToFront[] = "front\n";
constexpr char kOpen[] = "open ";
constexpr char kEnd[] = "end\n";
// What one request may hold: a peer cannot make the app keep more.
constexpr qint64 kMaxLine = 4096 + sizeof kOpen;
constexpr int kMaxPaths = 1000;
constexpr int kSocketWaitMs = 500;
constexpr int kRetryMs = 25;

}  // namespace

SingleInstance::SingleInstance(const QString& data_dir, Log& log)
    : log_(log), server_name_(ServerName(data_dir)), lock_path_(QDir(data_dir).filePath(QStringLiteral("seki.lock"))) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() {
    if (lock_fd_ >= 0) ::close(lock_fd_);  // the lock goes with it; the file stays for the next start
}

// Nothing is written to the file: the lock is all it is for, and a start
// waits for no disk.
SingleInstance::Lock SingleInstance::TryLock() {
    if (lock_fd_ < 0) lock_fd_ = ::open(QFile::encodeName(lock_path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) return Unguarded("Cannot make the lock file ", errno);
    int result;
    do result = ::flock(lock_fd_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) return Lock::Taken;
    if (errno == EWOULDBLOCK) return Lock::Held;
    return Unguarded("Cannot lock ", errno);
}

// `error` is taken before the message is built, which may change errno.
SingleInstance::Lock SingleInstance::Unguarded(const char* what, int error) {
    log_.Error(what + lock_path_.toStdString() + ": " + std::strerror(error) +
               "; another start on this data folder will not be noticed");
    return Lock::Failed;
}

QString SingleInstance::ServerName(const QString& data_dir) {
    const QString canonical = QFileInfo(data_dir).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("seki-") + QString::fromLatin1(hash.left(16).toHex());
}

SingleInstance::Claim SingleInstance::Take(std::chrono::milliseconds patience, const QStringList& paths) {
    const QDeadlineTimer deadline(patience);
    for (;;) {
        switch (TryLock()) {
            case Lock::Taken:
                Listen();
                return Claim::Owner;
            case Lock::Failed:
                return Claim::Unguarded;
            case Lock::Held:
                break;
        }
        if (AskToComeToFront(paths)) return Claim::HandedOver;
        if (deadline.hasExpired()) return Claim::NoAnswer;
        QThread::msleep(kRetryMs);
    }
}

bool SingleInstance::AskToComeToFront(const QStringList& paths) {
    QLocalSocket socket;
    socket.connectToServer(server_name_);
    if (!socket.waitForConnected(kSocketWaitMs)) return false;
    QByteArray request(kComeToFront);
    for (const auto& path : paths) {
        const QByteArray line = kOpen + QFileInfo(path).absoluteFilePath().toUtf8() + '\n';
        if (line.size() <= kMaxLine && line.count('\n') == 1) request += line;
    }
    socket.write(request + kEnd);
    const bool sent = socket.waitForBytesWritten(kSocketWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::Listen() {
    // The lock is ours, so a socket of that name was left by a killed app.
    QLocalServer::removeServer(server_name_);
    if (!server_.listen(server_name_))
        log_.Error("Cannot listen on " + server_name_.toStdString() + ": " + server_.errorString().toStdString() +
                   "; a second start on this data folder cannot bring this window to the front");
}

void SingleInstance::Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // "front", then "open PATH" lines, then "end" (or the peer leaving). A
        // line too long, too many paths or anything else ends the request unheard.
        struct Request {
            bool front = false;
            bool over = false;
            QStringList paths;
        };
        auto request = std::make_shared<Request>();
        const auto read = [this, socket, request](bool leaving) {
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
}

}  // namespace seki::qt
