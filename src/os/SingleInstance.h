#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace tintora
{

// One running instance per user. The first start holds a lock file and
// listens on a Unix socket, both in a folder only this user can enter; a
// later start finds the lock taken, asks the running instance through the
// socket to come to the front, and ends. A lock or socket left by a crashed
// instance is taken over: the lock names a process that no longer runs.
// A plain socket with a notifier, not QLocalServer: Qt Network would add
// several milliseconds and more than a megabyte to every start.
class SingleInstance : public QObject
{
    Q_OBJECT
  public:
    // `key` names the instance ("tintora"); `folder` defaults to
    // PrivateRuntimeFolder().
    explicit SingleInstance(const QString &key, const QString &folder = QString(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first instance (it then serves requests).
    bool becomePrimary();

    // Sends the running instance the request to come to the front and waits
    // at most `timeoutMs` for its answer. True when it answered.
    bool askPrimaryToActivate(int timeoutMs);

    QString lockPath() const;
    QString socketPath() const;

  signals:
    void activationRequested();

  private:
    void acceptPeers();
    void servePeer(int fd);

    QString folder_;
    QString key_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace tintora
