#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

// The Unix-domain stream sockets the single instance talks over, named by a
// folder and a file name in it: a listener, a connection that sends one line
// and reads one back, and the few calls on a peer's descriptor. Every
// descriptor is close-on-exec and non-blocking, and nothing raises SIGPIPE.
// A path too long for a socket address is reached through the folder's
// descriptor (/proc/self/fd/N/name).
namespace tintora
{

// An exclusive flock() on a file, created when missing (mode 0600, never
// through a link), held for as long as this lives; another holder is waited
// for at most `waitMs`.
class FileLock
{
  public:
    FileLock(const QString &path, int waitMs);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool opened() const { return fd_ >= 0; }
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

// Whether something listens on the socket: it takes a connection, or its
// queue is full (an instance that is busy or stopped).
bool LocalSocketListens(const QString &folder, const QString &name);

// Connects to the socket (retrying while its queue is full) and sends
// `line` within `timeoutMs`, then waits for one line back, at most
// `answerTimeoutMs` from the start (negative: for as long as the socket
// stays open). The line without its "\n"; nothing when nobody listens, the
// line could not be sent, or no whole line of at most `maxAnswerBytes` came.
std::optional<QByteArray> ExchangeLocalLine(const QString &folder, const QString &name,
                                            const QByteArray &line, int timeoutMs, int answerTimeoutMs,
                                            int maxAnswerBytes);

// A socket listening in a folder, reachable by this user alone (mode 0600).
class LocalListener
{
  public:
    LocalListener() = default;
    ~LocalListener();
    LocalListener(const LocalListener &) = delete;
    LocalListener &operator=(const LocalListener &) = delete;

    // Replaces whatever file has the name and listens there. False, with
    // errno telling why, when it cannot.
    bool listen(const QString &folder, const QString &name, int backlog);
    bool listening() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }

    struct Accepted {
        enum class Status { Peer, Interrupted, NoDescriptors, NoMemory, Failed };
        Status status = Status::Failed;
        int fd = -1; // Peer: the connection's descriptor
    };
    Accepted accept();

    // Stops listening and removes the socket file, unless another listener
    // has taken the name since.
    void close();

  private:
    QString folder_;
    QString name_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// A descriptor held in reserve (on /dev/null), given back when the process
// runs out of them so that something can still be done.
class SpareDescriptor
{
  public:
    SpareDescriptor() = default;
    ~SpareDescriptor() { release(); }
    SpareDescriptor(const SpareDescriptor &) = delete;
    SpareDescriptor &operator=(const SpareDescriptor &) = delete;

    bool take();
    void release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Whether the peer on the connection runs as this process's user.
bool LocalPeerIsThisUser(int fd);

// Sends a whole short line to a peer that may have gone: no wait.
void SendLineWithoutWaiting(int fd, const QByteArray &line);

// What ReceiveWithoutWaiting returns when nothing has come yet, and when
// the connection failed; 0 means the peer hung up.
inline constexpr qsizetype kNothingReceivedYet = -1;
inline constexpr qsizetype kReceiveFailed = -2;
// Reads what has come, at most `size` bytes: how many it read.
qsizetype ReceiveWithoutWaiting(int fd, char *buffer, qsizetype size);

void CloseConnection(int fd);

} // namespace tintora
