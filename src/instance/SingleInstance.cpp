#include "instance/SingleInstance.h"

#include "os/LocalSocket.h"
#include "os/RuntimeFolder.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

} // namespace

struct SingleInstance::Peer {
    int fd = -1;
    QSocketNotifier *notifier = nullptr;
    QByteArray request;
    QElapsedTimer age;
};

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder.isEmpty() ? PrivateRuntimeFolder() : folder), key_(key),
      listener_(std::make_unique<LocalListener>()), spare_(std::make_unique<SpareDescriptor>())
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

QString SingleInstance::socketName() const
{
    return key_ + QStringLiteral(".socket");
}

QString SingleInstance::socketPath() const
{
    return folder_ + QLatin1Char('/') + socketName();
}

bool SingleInstance::becomePrimary()
{
    if (folder_.isEmpty()) {
        qWarning("%s: no private folder for the instance socket; another instance may run beside this one",
                 qPrintable(key_));
        return true;
    }
    const FileLock lock(lockPath(), kLockWaitMs);
    if (lock.opened() && !lock.held()) {
        // Another start is deciding and does not finish: it runs, or will.
        return false;
    }
    if (LocalSocketListens(folder_, socketName()))
        return false;
    // Nobody answers there: whatever lock or socket file lies about is a
    // dead instance's, or an instance whose process id now belongs to
    // another program.
    if (!listen())
        qWarning("%s: cannot listen on %s (%s); another instance may run beside this one", qPrintable(key_),
                 qPrintable(socketPath()), std::strerror(errno));
    return true;
}

bool SingleInstance::otherInstanceListens() const
{
    return !folder_.isEmpty() && !listener_->listening() && LocalSocketListens(folder_, socketName());
}

bool SingleInstance::primaryRuns() const
{
    if (folder_.isEmpty())
        return false;
    const FileLock lock(lockPath(), kLockWaitMs);
    if (lock.opened() && !lock.held())
        return true;
    return LocalSocketListens(folder_, socketName());
}

bool SingleInstance::claimLonePick()
{
    if (folder_.isEmpty())
        return true;
    if (lonePick_ && lonePick_->held())
        return true;
    lonePick_ = std::make_unique<FileLock>(folder_ + QLatin1Char('/') + key_ + QStringLiteral(".pick"), 0);
    return !lonePick_->opened() || lonePick_->held();
}

bool SingleInstance::listen()
{
    if (!listener_->listen(folder_, socketName(), 64))
        return false;
    spare_->take();
    notifier_ = new QSocketNotifier(listener_->descriptor(), QSocketNotifier::Read, this);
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
    if (listener_->listening()) {
        delete notifier_;
        notifier_ = nullptr;
        // Only our own socket: a later instance may have taken the name.
        listener_->close();
    }
    spare_->release();
}

void SingleInstance::acceptPeers()
{
    using Status = LocalListener::Accepted::Status;
    for (int i = 0; i < kAcceptsPerWake && listener_->listening(); ++i) {
        const LocalListener::Accepted accepted = listener_->accept();
        if (accepted.status == Status::Peer) {
            addPeer(accepted.fd);
            continue;
        }
        if (accepted.status == Status::Interrupted)
            continue;
        if (accepted.status == Status::NoDescriptors && makeRoom())
            continue;
        if (notifier_ && (accepted.status == Status::NoDescriptors || accepted.status == Status::NoMemory)) {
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
    if (!spare_->held())
        return false;
    // The reserve lets the waiting caller in just to turn it away.
    spare_->release();
    const LocalListener::Accepted accepted = listener_->accept();
    CloseConnection(accepted.fd);
    // The reserve comes back whether or not the caller could be let in.
    const bool spareBack = spare_->take();
    return accepted.status == LocalListener::Accepted::Status::Peer && spareBack;
}

void SingleInstance::addPeer(int fd)
{
    if (!LocalPeerIsThisUser(fd)) {
        CloseConnection(fd);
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
    const qsizetype n = room > 0 ? ReceiveWithoutWaiting(peer->fd, buffer, room) : 0;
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
    if (n == 0 || n == kReceiveFailed || peer->request.size() >= kMaxInstanceRequestBytes)
        dropPeer(peer);
}

void SingleInstance::serve(Peer *peer, const InstanceRequest &request)
{
    // Signals leave from the event loop: the window's answer must not run
    // inside a round of accepting and dropping peers.
    switch (request.kind) {
    case InstanceRequest::Kind::Activate:
        SendLineWithoutWaiting(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Ok, 0, {}}));
        dropPeer(peer);
        QMetaObject::invokeMethod(this, &SingleInstance::activationRequested, Qt::QueuedConnection);
        return;
    case InstanceRequest::Kind::Color: {
        SendLineWithoutWaiting(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Ok, 0, {}}));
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
        SendLineWithoutWaiting(peer->fd, EncodeInstanceAnswer({InstanceAnswer::Kind::Busy, 0, {}}));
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
    const QString tmpl = request.tmpl;
    QMetaObject::invokeMethod(
        this, [this, format, tmpl] { emit pickRequested(format, tmpl); }, Qt::QueuedConnection);
}

void SingleInstance::watchPicker()
{
    // Its notifier, now free of the request, tells when the asker hangs up.
    picker_->notifier->disconnect(this);
    connect(picker_->notifier, &QSocketNotifier::activated, this, [this] {
        char byte[16];
        // Anything it says now is beyond its one request.
        if (ReceiveWithoutWaiting(picker_->fd, byte, sizeof byte) != kNothingReceivedYet)
            dropPicker();
    });
}

void SingleInstance::answerPick(const InstanceAnswer &answer)
{
    if (!picker_)
        return;
    SendLineWithoutWaiting(picker_->fd, EncodeInstanceAnswer(answer));
    dropPicker();
}

void SingleInstance::dropPicker()
{
    if (!picker_)
        return;
    picker_->notifier->setEnabled(false);
    picker_->notifier->deleteLater();
    CloseConnection(picker_->fd);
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
    CloseConnection(peer->fd);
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
    const std::optional<QByteArray> answer =
        ExchangeLocalLine(folder_, socketName(), line, timeoutMs, answerTimeoutMs, kMaxInstanceAnswerBytes);
    return answer ? DecodeInstanceAnswer(*answer) : std::nullopt;
}

} // namespace tintora
