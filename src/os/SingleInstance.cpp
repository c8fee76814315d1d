#include "os/SingleInstance.h"

#include "os/RuntimeFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tintora
{

namespace
{

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";
// A peer that connects and says nothing is dropped after this long.
constexpr int kPeerTimeoutMs = 2000;

bool SocketAddress(const QString &path, sockaddr_un &address)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool WaitFor(int fd, short events, const QElapsedTimer &clock, int timeoutMs)
{
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return (p.revents & events) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? PrivateRuntimeFolder() : folder), key_(key)
{
}

SingleInstance::~SingleInstance()
{
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
}

QString SingleInstance::lockPath() const
{
    return folder_ + QLatin1Char('/') + key_ + QStringLiteral(".lock");
}

QString SingleInstance::socketPath() const
{
    return folder_ + QLatin1Char('/') + key_ + QStringLiteral(".socket");
}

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
    const QByteArray path = QFile::encodeName(socketPath());
    ::unlink(path.constData());
    sockaddr_un address{};
    if (!SocketAddress(socketPath(), address))
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    // Only this user may connect, whatever the folder's mode.
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(oldMask);
    ::chmod(path.constData(), 0600);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return true;
    }
    listener_ = fd;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    return true;
}

void SingleInstance::acceptPeers()
{
    for (;;) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0)
            return;
        servePeer(peer);
    }
}

void SingleInstance::servePeer(int fd)
{
    // Read the request as it comes, without ever blocking the window.
    auto *reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    auto request = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    auto finish = [reader, fd, done] {
        if (*done)
            return;
        *done = true;
        reader->setEnabled(false);
        reader->deleteLater();
        ::close(fd);
    };
    QTimer::singleShot(kPeerTimeoutMs, reader, finish);
    connect(reader, &QSocketNotifier::activated, this, [this, fd, request, done, finish] {
        if (*done)
            return;
        char buffer[64];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            request->append(buffer, qsizetype(n));
        if (request->startsWith(kActivate)) {
            [[maybe_unused]] const ssize_t w = ::write(fd, kDone, sizeof kDone - 1);
            finish();
            emit activationRequested();
            return;
        }
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) || request->size() > 64)
            finish();
    });
}

bool SingleInstance::askPrimaryToActivate(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    sockaddr_un address{};
    if (!SocketAddress(socketPath(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ||
        (errno == EINPROGRESS || errno == EAGAIN)) {
        if (WaitFor(fd, POLLOUT, clock, timeoutMs) &&
            ::write(fd, kActivate, sizeof kActivate - 1) == ssize_t(sizeof kActivate - 1)) {
            QByteArray reply;
            while (reply.size() < qsizetype(sizeof kDone - 1) && WaitFor(fd, POLLIN, clock, timeoutMs)) {
                char buffer[16];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                reply.append(buffer, qsizetype(n));
            }
            answered = reply.startsWith(kDone);
        }
    }
    ::close(fd);
    return answered;
}

} // namespace tintora
