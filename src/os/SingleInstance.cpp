#include "os/SingleInstance.h"

#include "os/RuntimeFolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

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

// A peer that connects and says nothing is dropped after this long.
constexpr int kPeerTimeoutMs = 2000;
// Another start deciding holds the lock for a few milliseconds at most.
constexpr int kLockWaitMs = 1000;
// Connections taken per wake-up, so that a flood never starves the window.
constexpr int kAcceptsPerWake = 64;
// Without a descriptor to spare, accepting rests this long.
constexpr int kResumeMs = 250;

// A socket's address. A path too long for sun_path is reached through the
// folder's descriptor instead: /proc/self/fd/N/name.
class SocketAddress
{
  public:
    explicit SocketAddress(const QString &folder, const QString &name)
    {
        QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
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
        const qint64 left = timeoutMs < 0 ? -1 : timeoutMs - clock.elapsed();
        if (timeoutMs >= 0 && left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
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
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        if (::connect(fd, address.get(), address.size()) == 0)
            return fd;
        const int error = errno;
        ::close(fd);
        if (error == EINTR)
            continue;
        // A full queue means someone listens and is busy (or stopped).
        if (error != EAGAIN)
            return -1;
        if (clock.elapsed() >= timeoutMs)
            return -2;
        QThread::msleep(5);
    }
}

// Holds an exclusive flock() on the lock file for as long as it lives.
class DecisionLock
{
  public:
    explicit DecisionLock(const QString &path)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0)
            return;
        QElapsedTimer clock;
        clock.start();
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || clock.elapsed() >= kLockWaitMs)
                return;
            QThread::msleep(2);
        }
        held_ = true;
    }
    ~DecisionLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    DecisionLock(const DecisionLock &) = delete;
    DecisionLock &operator=(const DecisionLock &) = delete;

    bool opened() const { return fd_ >= 0; }
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

int OpenSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

// Whether the peer runs as this process's user. The socket's folder and mode
// keep others out already; this holds where they do not (root, a folder
// given by hand).
bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof credentials && credentials.uid == ::geteuid();
}

// Sends a whole short line to a peer that may have gone: no SIGPIPE, no wait.
void SendLine(int fd, const QByteArray &line)
{
    [[maybe_unused]] const ssize_t w =
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

struct SingleInstance::Peer {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray request;
    QElapsedTimer age;
};

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? PrivateRuntimeFolder() : folder), key_(key)
{
}

SingleInstance::~SingleInstance()
{
    stopServing();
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
    if (folder_.isEmpty()) {
        qWarning("%s: no private folder for the instance socket; another instance may run beside this one",
                 qPrintable(key_));
        return true;
    }
    const DecisionLock lock(lockPath());
    if (lock.opened() && !lock.held()) {
        // Another start is deciding and does not finish: it runs, or will.
        return false;
    }
    const SocketAddress address(folder_, key_ + QStringLiteral(".socket"));
    QElapsedTimer clock;
    clock.start();
    const int probe = ConnectTo(address, clock, 0);
    if (probe >= 0 || probe == -2) {
        if (probe >= 0)
            ::close(probe);
        return false;
    }
    // Nobody answers there: whatever lock or socket file lies about is a
    // dead instance's, or an instance whose process id now belongs to
    // another program.
    if (!listen())
        qWarning("%s: cannot listen on %s (%s); another instance may run beside this one", qPrintable(key_),
                 qPrintable(socketPath()), std::strerror(errno));
    return true;
}

bool SingleInstance::listen()
{
    const SocketAddress address(folder_, key_ + QStringLiteral(".socket"));
    if (!address.valid())
        return false;
    ::unlink(address.path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only this user may connect, whatever the folder's mode.
    const mode_t oldMask = ::umask(0077);
    const bool bound = ::bind(fd, address.get(), address.size()) == 0;
    ::umask(oldMask);
    struct stat st {
    };
    if (!bound || ::lstat(address.path(), &st) != 0 || ::listen(fd, 64) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    ::chmod(address.path(), 0600);
    listener_ = fd;
    socketDevice_ = st.st_dev;
    socketInode_ = st.st_ino;
    spare_ = OpenSpare();
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    sweeper_ = new QTimer(this);
    sweeper_->setInterval(kPeerTimeoutMs / 4);
    connect(sweeper_, &QTimer::timeout, this, &SingleInstance::dropSilentPeers);
    resume_ = new QTimer(this);
    resume_->setSingleShot(true);
    resume_->setInterval(kResumeMs);
    connect(resume_, &QTimer::timeout, this, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
    });
    return true;
}

void SingleInstance::stopServing()
{
    // A start still waiting for its pick sees the connection end.
    dropPicker();
    while (!peers_.empty())
        dropPeer(peers_.front().get());
    if (listener_ >= 0) {
        delete notifier_;
        notifier_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        // Only our own socket: a later instance may have taken the name.
        const SocketAddress address(folder_, key_ + QStringLiteral(".socket"));
        struct stat st {
        };
        if (address.valid() && ::lstat(address.path(), &st) == 0 && st.st_dev == socketDevice_ &&
            st.st_ino == socketInode_)
            ::unlink(address.path());
    }
    if (spare_ >= 0) {
        ::close(spare_);
        spare_ = -1;
    }
}

void SingleInstance::acceptPeers()
{
    for (int i = 0; i < kAcceptsPerWake && listener_ >= 0; ++i) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            addPeer(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if ((errno == EMFILE || errno == ENFILE) && makeRoom())
            continue;
        if (notifier_ && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
            // Nothing to give back: rest rather than spin on a socket that
            // stays readable.
            notifier_->setEnabled(false);
            resume_->start();
        }
        return;
    }
}

bool SingleInstance::makeRoom()
{
    if (!peers_.empty()) {
        // The waiting caller is likelier a real one than the oldest peer.
        dropOldestPeer();
        return true;
    }
    if (spare_ < 0)
        return false;
    // The reserve lets the waiting caller in just to turn it away.
    ::close(spare_);
    spare_ = -1;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    spare_ = OpenSpare();
    return fd >= 0 && spare_ >= 0;
}

void SingleInstance::addPeer(int fd)
{
    if (!PeerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    if (int(peers_.size()) >= kMaxPeers) {
        // Whoever has spoken meanwhile is served first; then the oldest
        // peer that is still silent goes.
        for (size_t i = peers_.size(); i-- > 0;)
            readPeer(peers_[i].get());
        if (int(peers_.size()) >= kMaxPeers)
            dropOldestPeer();
    }
    auto peer = std::make_unique<Peer>();
    peer->fd = fd;
    peer->age.start();
    peer->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    Peer *const raw = peer.get();
    connect(peer->notifier, &QSocketNotifier::activated, this, [this, raw] { readPeer(raw); });
    peers_.push_back(std::move(peer));
    if (!sweeper_->isActive())
        sweeper_->start();
}

void SingleInstance::readPeer(Peer *peer)
{
    // Never more than one byte beyond the longest request: that byte tells
    // an oversized one.
    char buffer[kMaxInstanceRequestBytes + 1];
    const qsizetype room = qsizetype(sizeof buffer) - peer->request.size();
    const ssize_t n = room > 0 ? ::recv(peer->fd, buffer, size_t(room), MSG_DONTWAIT) : 0;
    if (n > 0)
        peer->request.append(buffer, qsizetype(n));
    const qsizetype end = peer->request.indexOf('\n');
    if (end >= 0) {
        const std::optional<InstanceRequest> request = DecodeInstanceRequest(peer->request.left(end));
        if (request)
            serve(peer, *request);
        else
            dropPeer(peer);
        return;
    }
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) ||
        peer->request.size() >= kMaxInstanceRequestBytes)
        dropPeer(peer);
}

void SingleInstance::serve(Peer *peer, const InstanceRequest &request)
{
    // Signals leave from the event loop: the window's answer must not run
    // inside a round of accepting and dropping peers.
    switch (request.kind) {
    case InstanceRequest::Kind::Activate:
        SendLine(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Ok, 0, {}}));
        dropPeer(peer);
        QMetaObject::invokeMethod(this, &SingleInstance::activationRequested, Qt::QueuedConnection);
        return;
    case InstanceRequest::Kind::Color: {
        SendLine(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Ok, 0, {}}));
        dropPeer(peer);
        const qint32 color = request.color;
        QMetaObject::invokeMethod(
            this, [this, color] { emit colorRequested(color); }, Qt::QueuedConnection);
        return;
    }
    case InstanceRequest::Kind::Pick:
        break;
    }
    if (picker_) {
        SendLine(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Busy, 0, {}}));
        dropPeer(peer);
        return;
    }
    // The asking start waits for the pick's end, however long the user
    // takes: out of the peers, so that neither age nor a flood drops it.
    const auto it =
        std::find_if(peers_.begin(), peers_.end(), [peer](const auto &entry) { return entry.get() == peer; });
    if (it == peers_.end())
        return;
    picker_ = std::move(*it);
    peers_.erase(it);
    if (peers_.empty() && sweeper_)
        sweeper_->stop();
    watchPicker();
    const QString format = request.format;
    QMetaObject::invokeMethod(
        this, [this, format] { emit pickRequested(format); }, Qt::QueuedConnection);
}

void SingleInstance::watchPicker()
{
    // Its notifier, now free of the request, tells when the asker hangs up.
    picker_->notifier->disconnect(this);
    connect(picker_->notifier, &QSocketNotifier::activated, this, [this] {
        char byte[16];
        const ssize_t n = ::recv(picker_->fd, byte, sizeof byte, MSG_DONTWAIT);
        // Anything it says now is beyond its one request.
        if (n >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            dropPicker();
    });
}

void SingleInstance::answerPick(const InstanceAnswer &answer)
{
    if (!picker_)
        return;
    SendLine(picker_->fd, EncodeInstanceAnswer(answer));
    dropPicker();
}

void SingleInstance::dropPicker()
{
    if (!picker_)
        return;
    picker_->notifier->setEnabled(false);
    picker_->notifier->deleteLater();
    ::close(picker_->fd);
    picker_.reset();
}

void SingleInstance::dropPeer(Peer *peer)
{
    const auto it =
        std::find_if(peers_.begin(), peers_.end(), [peer](const auto &entry) { return entry.get() == peer; });
    if (it == peers_.end())
        return;
    // Its notifier may be the one whose signal runs right now.
    peer->notifier->setEnabled(false);
    peer->notifier->deleteLater();
    ::close(peer->fd);
    peers_.erase(it);
    if (peers_.empty() && sweeper_)
        sweeper_->stop();
}

void SingleInstance::dropOldestPeer()
{
    const auto silent =
        std::find_if(peers_.begin(), peers_.end(), [](const auto &peer) { return peer->request.isEmpty(); });
    dropPeer(silent != peers_.end() ? silent->get() : peers_.front().get());
}

void SingleInstance::dropSilentPeers()
{
    while (!peers_.empty() && peers_.front()->age.hasExpired(kPeerTimeoutMs))
        dropPeer(peers_.front().get());
}

bool SingleInstance::askPrimaryToActivate(int timeoutMs)
{
    const std::optional<InstanceAnswer> answer =
        askPrimary(InstanceRequest::activate(), timeoutMs, timeoutMs);
    return answer && answer->kind == InstanceAnswer::Kind::Ok;
}

std::optional<InstanceAnswer> SingleInstance::askPrimary(const InstanceRequest &request, int timeoutMs,
                                                         int answerTimeoutMs)
{
    const QByteArray line = EncodeInstanceRequest(request);
    if (line.isEmpty())
        return std::nullopt;
    QElapsedTimer clock;
    clock.start();
    const SocketAddress address(folder_, key_ + QStringLiteral(".socket"));
    const int fd = ConnectTo(address, clock, timeoutMs);
    if (fd < 0)
        return std::nullopt;
    std::optional<InstanceAnswer> answer;
    if (WaitFor(fd, POLLOUT, clock, timeoutMs) &&
        ::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) == ssize_t(line.size())) {
        QElapsedTimer answerClock;
        answerClock.start();
        const int answerMs =
            answerTimeoutMs < 0 ? -1 : int(std::max<qint64>(0, answerTimeoutMs - clock.elapsed()));
        QByteArray reply;
        while (!reply.contains('\n') && reply.size() < kMaxInstanceAnswerBytes &&
               WaitFor(fd, POLLIN, answerClock, answerMs)) {
            char buffer[kMaxInstanceAnswerBytes];
            const ssize_t n =
                ::recv(fd, buffer, size_t(kMaxInstanceAnswerBytes - reply.size()), MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            reply.append(buffer, qsizetype(n));
        }
        const qsizetype end = reply.indexOf('\n');
        if (end >= 0)
            answer = DecodeInstanceAnswer(reply.left(end));
    }
    ::close(fd);
    return answer;
}

} // namespace tintora
