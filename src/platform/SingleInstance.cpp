/*
 * Lets a second start of the program hand over to the one already running. becomePrimary() decides
 * with a lock file in a private folder, and the holder listens on a socket beside it. A process
 * that gets false can call askPrimaryToActivate(), which sends a request and waits for the reply
 * that serve() writes.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

const QByteArray kActivate = "activate\n";
const QByteArray kDone = "ok\n";

// lstat() looks at a symbolic link itself, so a link is refused even if it leads to a proper
// folder. Mode 0700 passes, 0750 does not.
bool OwnedPrivateFolder(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

} // namespace

QString PrivateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute() && OwnedPrivateFolder(runtime))
        return runtime;
    // mkdir() fails if the folder is there from an earlier run, which does no harm: the check
    // after it decides, and an empty path means no usable folder.
    const QString own = QDir::tempPath() + QStringLiteral("/tintora-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return OwnedPrivateFolder(own) ? own : QString();
}

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? PrivateRuntimeFolder() : folder), key_(key)
{
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

QString SingleInstance::lockPath() const
{
    return folder_ + QLatin1Char('/') + key_ + QStringLiteral(".lock");
}

QString SingleInstance::socketPath() const
{
    return folder_ + QLatin1Char('/') + key_ + QStringLiteral(".socket");
}

// False means that another process holds the lock. True means run, even where no lock could be
// made.
bool SingleInstance::becomePrimary()
{
    // Without a private folder there is no safe place to meet: run alone.
    if (folder_.isEmpty())
        return true;
    lock_ = std::make_unique<QLockFile>(lockPath());
    // A lock whose process is gone is stale at once; a live one never is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError)
            return false;
        // The folder cannot hold a lock: run alone rather than not at all.
        return true;
    }
    // We hold the lock, so any socket left behind is a dead instance's.
    QLocalServer::removeServer(socketPath());
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // The result does not depend on listening; the lock alone settles who is primary.
    if (server_->listen(socketPath()))
        connect(server_, &QLocalServer::newConnection, this, &SingleInstance::serve);
    return true;
}

void SingleInstance::serve()
{
    // One signal may stand for several waiting connections.
    while (QLocalSocket *peer = server_->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
            const QByteArray request = peer->readAll();
            if (request.startsWith(kActivate.trimmed())) {
                peer->write(kDone);
                // The reply goes out before the signal, so that the asker need not wait for what
                // the receivers do.
                peer->flush();
                emit activationRequested();
            }
            peer->disconnectFromServer();
        });
    }
}

// One time limit covers all the steps: of 500 ms, 480 spent connecting leave 20.
bool SingleInstance::askPrimaryToActivate(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivate);
    // At least 1, as Qt takes -1 for waiting without limit.
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))))
        return false;
    // The reply may arrive in pieces.
    while (socket.bytesAvailable() < kDone.size()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !socket.waitForReadyRead(int(left)))
            return false;
    }
    return socket.readAll().startsWith(kDone);
}

} // namespace tintora
