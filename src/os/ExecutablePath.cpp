/*
 * Finds the running program through the kernel's /proc/self/exe link, with Qt's own answer as the
 * fallback.
 */
#include "os/ExecutablePath.h"

#include "os/NativePath.h"

#include <QCoreApplication>

#include <climits>
#include <unistd.h>

namespace tintora
{

QString ExecutablePath()
{
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t size = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    // readlink() cuts a long target silently, so a full buffer counts as failure.
    if (size <= 0 || size >= path.size())
        return QCoreApplication::applicationFilePath();
    path.truncate(size);
    return PathFromNative(path);
}

} // namespace tintora
