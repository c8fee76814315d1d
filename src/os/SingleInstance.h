#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace tintora
{

// One running instance per key (the program and its display). The first
// start listens on a Unix socket in a folder only this user can enter; a
// later start finds the socket answering, asks the running instance through
// it to come to the front, and ends. The socket decides: whatever a lock file
// or a process id says, a socket that refuses connections has no instance
// behind it, and the start takes over. A lock file held with flock() only
// keeps two starts from deciding at the same moment.
// A plain socket with a notifier, not QLocalServer: Qt Network would add
// several milliseconds and more than a megabyte to every start.
class SingleInstance : public QObject
{
    Q_OBJECT
  public:
    // At most this many peers are served at once; the oldest silent one
    // makes room for a newcomer.
    static constexpr int kMaxPeers = 8;

    // `key` names the instance ("tintora-x11-0"); `folder` defaults to
    // PrivateRuntimeFolder().
    explicit SingleInstance(const QString &key, const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance (it then serves requests).
    bool becomePrimary();

    // Sends the running instance the request to come to the front and waits
    // at most `timeoutMs` for its answer. True when it answered.
    bool askPrimaryToActivate(int timeoutMs);

    // Ends serving: drops every peer, closes and removes the socket and gives
    // back the descriptor kept in reserve, so that the exit has descriptors
    // to save the settings with, whatever the peers took.
    void stopServing();

    QString lockPath() const;
    QString socketPath() const;
    int peerCount() const { return int(peers_.size()); }

  signals:
    void activationRequested();

  private:
    struct Peer;

    bool listen();
    void acceptPeers();
    bool makeRoom();
    void addPeer(int fd);
    void readPeer(Peer *peer);
    void dropPeer(Peer *peer);
    void dropOldestPeer();
    void dropSilentPeers();

    QString folder_;
    QString key_;
    int listener_ = -1;
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
    int spare_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    QTimer *sweeper_ = nullptr;
    QTimer *resume_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_; // oldest first
};

} // namespace tintora
