#pragma once

#include "instance/InstanceRequest.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace tintora
{

class FileLock;
class LocalListener;
class SpareDescriptor;

// One running instance per key (the program and its display). The first
// start listens on a Unix socket in a folder only this user can enter; a
// later start finds the socket answering, sends the running instance its
// request through it (to come to the front, to select a colour, to pick one;
// see InstanceRequest.h), and ends. Peers of another user are turned away
// even where the folder lets them in. The socket decides: whatever a lock file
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

    // Whether an instance already takes connections: a start that finds one
    // will most likely only hand it a request and end. A look without the
    // decision lock; becomePrimary decides.
    bool otherInstanceListens() const;

    // True when an instance runs (or another start is deciding to become
    // it); unlike becomePrimary, this process stays out of it either way.
    bool primaryRuns() const;

    // A pick of its own, made without becoming the instance: true when no
    // other such pick runs for the key, which then waits until this process
    // ends or the object goes. True too where no lock can be had.
    bool claimLonePick();

    // Sends the running instance the request to come to the front and waits
    // at most `timeoutMs` for its answer. True when it answered.
    bool askPrimaryToActivate(int timeoutMs);

    // Sends the running instance `request`, taking at most `timeoutMs` to
    // reach it, and waits for its answer at most `answerTimeoutMs`; with a
    // negative one, for as long as the instance lives (a pick waits for the
    // user). Nothing when no instance took the request or it ended first.
    std::optional<InstanceAnswer> askPrimary(const InstanceRequest &request, int timeoutMs,
                                             int answerTimeoutMs);

    // Ends the pick a peer asked for with its answer. The peer waits for it
    // however long the pick takes, and is no longer counted among the peers.
    void answerPick(const InstanceAnswer &answer);
    bool pickPending() const { return picker_ != nullptr; }

    // Ends serving: drops every peer, closes and removes the socket and gives
    // back the descriptor kept in reserve, so that the exit has descriptors
    // to save the settings with, whatever the peers took.
    void stopServing();

    QString lockPath() const;
    QString socketPath() const;
    int peerCount() const { return int(peers_.size()); }

  signals:
    void activationRequested();
    // A later start's colour (0x00BBGGRR): to the front, and select it.
    void colorRequested(qint32 color);
    // A later start asks for a pick, copied in the built-in `format` or
    // with a user format's template `tmpl` (both empty: the hex copy text);
    // answerPick tells it how the pick ended.
    void pickRequested(const QString &format, const QString &tmpl);

  private:
    struct Peer;

    bool listen();
    void acceptPeers();
    bool makeRoom();
    void addPeer(int fd);
    void readPeer(Peer *peer);
    void serve(Peer *peer, const InstanceRequest &request);
    void watchPicker();
    void dropPicker();
    void dropPeer(Peer *peer);
    void dropOldestPeer();
    void dropSilentPeers();

    QString socketName() const;

    QString folder_;
    QString key_;
    std::unique_ptr<LocalListener> listener_;
    std::unique_ptr<SpareDescriptor> spare_;
    QSocketNotifier *notifier_ = nullptr;
    QTimer *sweeper_ = nullptr;
    QTimer *resume_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_; // oldest first
    std::unique_ptr<Peer> picker_;             // waits for its pick to end
    std::unique_ptr<FileLock> lonePick_;
};

} // namespace tintora
