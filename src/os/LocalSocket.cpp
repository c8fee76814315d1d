/*
 * Carries single lines between processes over Unix-domain sockets, with a file lock beside them.
 * Both ends turn a folder and name into a socket address first. The asking side then connects,
 * sends and collects bytes up to a newline, with clocks started at the call limiting each stage.
 * The listening side binds the name, remembers which file that made, and hands out raw
 * descriptors, which the caller reads, answers and closes through the free functions at the end.
 * Failures come back as return values, in places with errno, and not as exceptions.
 */
#include "os/LocalSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tintora
{

namespace
{

// A socket's address. A path too long for sun_path is reached through the
// folder's descriptor instead: /proc/self/fd/N/name.
class SocketAddress
{
  public:
    // Leaves valid_ false when the folder cannot be opened or the short form is too long as well.
    // The object must outlive each call that uses its path, since /proc/self/fd/N stops leading to
    // the folder once the destructor closes the descriptor.
    explicit SocketAddress(const QString &folder, const QString &name)
    {
        QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        // The comparison is >= to keep room for the closing zero byte: with Linux's 108-byte
        // sun_path, 107 bytes fit and 108 take the detour.
        if (path.size() >= qsizetype(sizeof address_.sun_path)) {
            folder_ = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder_ < 0)
                return;
            path = "/proc/self/fd/" + QByteArray::number(folder_) + '/' + QFile::encodeName(name);
            if (path.size() >= qsizetype(sizeof address_.sun_path))
                return;
        }
        address_.sun_family = AF_UNIX;
        std::memcpy(address_.sun_path, path.constData(), size_t(path.size()));
        valid_ = true;
    }
    ~SocketAddress()
    {
        if (folder_ >= 0)
            ::close(folder_);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool valid() const { return valid_; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&address_); }
    socklen_t size() const { return sizeof address_; }
    const char *path() const { return address_.sun_path; }

  private:
    sockaddr_un address_{};
    int folder_ = -1;
    bool valid_ = false;
};

// Waits until `fd` is ready for `events` or the deadline passes; with a
// negative timeout, for as long as it takes.
bool WaitFor(int fd, short events, const QElapsedTimer &clock, int timeoutMs)
{
    for (;;) {
        // Worked out afresh on each round, so interrupted polls do not lengthen the wait: 500 ms
        // allowed and 200 gone leaves 300. A timeout of 0 returns false without polling.
        const qint64 left = timeoutMs < 0 ? -1 : timeoutMs - clock.elapsed();
        if (timeoutMs >= 0 && left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        // An error or hang-up reported without the wanted event counts as not ready.
        if (n > 0)
            return (p.revents & events) != 0;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// A connection to the socket, tried until `timeoutMs` while its queue is
// full: the descriptor; -1 at once when nothing listens there; -2 when the
// queue stayed full.
int ConnectTo(const SocketAddress &address, const QElapsedTimer &clock, int timeoutMs)
{
    if (!address.valid())
        return -1;
    for (;;) {
        // Each try gets a new socket, the last one having been closed after its failure.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, address.get(), address.size()) == 0)
            return fd;
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EINTR)
            continue;
        // A full queue means someone listens and is busy (or stopped).
        if (error != EAGAIN)
            return -1;
        // Tested after a try, so a timeout of 0 still makes one attempt.
        if (clock.elapsed() >= timeoutMs)
            return -2;
        QThread::msleep(5);
    }
}

} // namespace

// Giving up leaves the file open but not locked: opened() is then true and held() false. With
// waitMs 0 the lock is tried once.
FileLock::FileLock(const QString &path, int waitMs)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return;
    QElapsedTimer clock;
    clock.start();
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || clock.elapsed() >= waitMs)
            return;
        QThread::msleep(2);
    }
    held_ = true;
}

FileLock::~FileLock()
{
    // Closing the descriptor also drops the lock; the file itself stays.
    if (fd_ >= 0)
        ::close(fd_);
}

bool LocalSocketListens(const QString &folder, const QString &name)
{
    const SocketAddress address(folder, name);
    QElapsedTimer clock;
    clock.start();
    // The probe is a real connection, closed at once: a listener sees a peer that hangs up without
    // sending anything.
    const int probe = ConnectTo(address, clock, 0);
    if (probe >= 0)
        ::close(probe);
    return probe >= 0 || probe == -2;
}

std::optional<QByteArray> ExchangeLocalLine(const QString &folder, const QString &name,
                                            const QByteArray &line, int timeoutMs, int answerTimeoutMs,
                                            int maxAnswerBytes)
{
    QElapsedTimer clock;
    clock.start();
    const SocketAddress address(folder, name);
    const int fd = ConnectTo(address, clock, timeoutMs);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> answer;
    // A line sent in part counts as a failure, and no answer is waited for.
    if (WaitFor(fd, POLLOUT, clock, timeoutMs) &&
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == ssize_t(line.size())) {
        QElapsedTimer answerClock;
        answerClock.start();
        // What connecting and sending used is taken off: of 1000 ms with 300 gone, 700 remain on
        // the new clock. The floor of 0 matters, as WaitFor would take a negative remainder for no
        // limit.
        const int answerMs =
            answerTimeoutMs < 0 ? -1 : int(std::max<qint64>(0, answerTimeoutMs - clock.elapsed()));
        QByteArray reply;
        QByteArray buffer(maxAnswerBytes, Qt::Uninitialized);
        while (!reply.contains('\n') && reply.size() < maxAnswerBytes &&
               WaitFor(fd, POLLIN, answerClock, answerMs)) {
            // Asking for just the room left keeps the reply within maxAnswerBytes, newline
            // included: a maximum of 8 allows 7 bytes and the newline.
            const ssize_t n = ::recv(fd, buffer.data(), size_t(maxAnswerBytes - reply.size()), MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            reply.append(buffer.constData(), qsizetype(n));
        }
        // Bytes after the first newline are dropped, and a reply that ended without one gives no
        // answer.
        const qsizetype end = reply.indexOf('\n');
        if (end >= 0)
            answer = reply.left(end);
    }
    ::close(fd);
    return answer;
}

LocalListener::~LocalListener()
{
    close();
}

bool LocalListener::listen(const QString &folder, const QString &name, int backlog)
{
    const SocketAddress address(folder, name);
    if (!address.valid())
        return false;
    ::unlink(address.path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only this user may connect, whatever the folder's mode.
    const mode_t oldMask = ::umask(0077);
    // The mask belongs to the whole process, so it is changed around bind() alone and put back
    // whether or not that worked.
    const bool bound = ::bind(fd, address.get(), address.size()) == 0;
    ::umask(oldMask);
    struct stat st {
    };
    // The lstat() notes the file's device and inode, by which close() later knows it for its own.
    if (!bound || ::lstat(address.path(), &st) != 0 || ::listen(fd, backlog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    ::chmod(address.path(), 0600);
    // The members are filled in after everything has succeeded, so a failed first listen() leaves
    // nothing for close() to do.
    folder_ = folder;
    name_ = name;
    fd_ = fd;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return true;
}

// Sorts errors by what a caller can do: try again, free a descriptor, or wait for memory. A Peer
// descriptor passes to the caller, who has to close it.
LocalListener::Accepted LocalListener::accept()
{
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0)
        return {Accepted::Status::Peer, fd};
    switch (errno) {
    case EINTR:
    case ECONNABORTED:
        return {Accepted::Status::Interrupted, -1};
    case EMFILE:
    case ENFILE:
        return {Accepted::Status::NoDescriptors, -1};
    case ENOBUFS:
    case ENOMEM:
        return {Accepted::Status::NoMemory, -1};
    default:
        return {Accepted::Status::Failed, -1};
    }
}

void LocalListener::close()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    // Cleared at once, so that the destructor after an explicit close() does nothing.
    fd_ = -1;
    // Only our own socket: a later listener may have taken the name.
    const SocketAddress address(folder_, name_);
    struct stat st {
    };
    if (address.valid() && ::lstat(address.path(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_)
        ::unlink(address.path());
}

bool SpareDescriptor::take()
{
    // Does nothing when one is already held, so it can be called again after release() to refill
    // the reserve.
    if (fd_ < 0)
        fd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

void SpareDescriptor::release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool LocalPeerIsThisUser(int fd)
{
    // The socket's folder and mode keep others out already; this holds
    // where they do not (root, a folder given by hand).
    ucred credentials{};
    // The kernel noted these credentials when the connection was made. A failed or short lookup
    // counts as another user.
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof credentials && credentials.uid == ::geteuid();
}

void SendLineWithoutWaiting(int fd, const QByteArray &line)
{
    // The result is dropped on purpose: a peer that has gone or a full buffer is no error here.
    [[maybe_unused]] const ssize_t w =
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
}

qsizetype ReceiveWithoutWaiting(int fd, char *buffer, qsizetype size)
{
    const ssize_t n = ::recv(fd, buffer, size_t(size), MSG_DONTWAIT);
    if (n >= 0)
        return qsizetype(n);
    // An interrupted call counts as nothing received yet, so the caller simply tries again later.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? kNothingReceivedYet : kReceiveFailed;
}

void CloseConnection(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace tintora
