#include "os/FolderLock.h"

#include "os/NativePath.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tintora
{

namespace
{

// A writer holds the lock for a read and a write of one small file.
constexpr int kLongestWaitMs = 3000;

struct HeldLock {
    int fd = -1;
    int depth = 0;
};

QMutex &LocksMutex()
{
    static QMutex mutex;
    return mutex;
}

// Folders this process holds the lock of, by name: flock would make a
// second descriptor of the same folder wait for the first.
QHash<QByteArray, HeldLock> &HeldLocks()
{
    static QHash<QByteArray, HeldLock> locks;
    return locks;
}

int OpenFolder(const QByteArray &folder)
{
    // Read-only is enough for flock.
    return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool Lock(int fd)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (waited.elapsed() > kLongestWaitMs)
            return false;
        QThread::msleep(5);
    }
}

} // namespace

FolderLock::FolderLock(const QByteArray &path) : folder_(FolderOfPath(path))
{
    QMutexLocker locker(&LocksMutex());
    HeldLock &held = HeldLocks()[folder_];
    if (held.depth > 0) {
        ++held.depth;
        held_ = true;
        return;
    }
    const int fd = OpenFolder(folder_);
    if (fd < 0 || !Lock(fd)) {
        if (fd >= 0)
            ::close(fd);
        HeldLocks().remove(folder_);
        return;
    }
    held = {fd, 1};
    held_ = true;
}

FolderLock::~FolderLock()
{
    if (!held_)
        return;
    QMutexLocker locker(&LocksMutex());
    auto it = HeldLocks().find(folder_);
    if (it == HeldLocks().end())
        return;
    if (--it->depth == 0) {
        // Closing the descriptor lets go of the lock.
        ::close(it->fd);
        HeldLocks().erase(it);
    }
}

} // namespace tintora
