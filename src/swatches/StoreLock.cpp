/*
 * Makes the folder, then waits up to three seconds for its lock file; the constructor reports
 * failure through held_ and error_, so callers must test Held() before they change a set file.
 */
#include "swatches/StoreLock.h"

#include <QDir>

namespace tintora
{

namespace
{

// Another program holds the lock only for one read and one write.
constexpr int kWaitMilliseconds = 3000;

} // namespace

StoreLock::StoreLock(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        error_ = QStringLiteral("the swatches folder %1 cannot be made").arg(folder);
        return;
    }
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/.lock"));
    held_ = lock_->tryLock(kWaitMilliseconds);
    if (!held_)
        error_ = lock_->error() == QLockFile::LockFailedError
                     ? QStringLiteral("another Tintora is saving its swatches; nothing was changed")
                     : QStringLiteral("the swatches folder %1 takes no lock file (is it read-only?); "
                                      "nothing was changed")
                           .arg(folder);
}

StoreLock::~StoreLock()
{
    // held_ turns true only after tryLock succeeded, so it also keeps a null lock_ from being
    // used.
    if (held_)
        lock_->unlock();
}

} // namespace tintora
