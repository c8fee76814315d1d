#include "os/RuntimeFolder.h"

#include "os/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

// Creates `path` as a private folder of ours, or finds it one already.
bool MakePrivateFolder(const QString &path)
{
    ::mkdir(QFile::encodeName(path).constData(), 0700);
    return IsOwnedPrivateFolder(path);
}

// A host name fit for a file name: a home shared between machines must not
// lead two of them to one socket.
QString HostPart()
{
    QString host = QSysInfo::machineHostName();
    for (QChar &c : host)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    return host.isEmpty() ? QStringLiteral("localhost") : host;
}

} // namespace

bool IsOwnedPrivateFolder(const QString &path)
{
    struct stat st {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0077) == 0;
}

QString PrivateRuntimeFolder(const QString &runtime, const QString &temp, const QString &home,
                             const QString &cache)
{
    if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute() && IsOwnedPrivateFolder(runtime))
        return runtime;
    if (!temp.isEmpty()) {
        const QString own = temp + QStringLiteral("/tintora-%1").arg(::getuid());
        if (MakePrivateFolder(own))
            return own;
    }
    // The temporary folder's name is taken, most likely by another user who
    // would switch the single-instance rule off: the home is ours alone.
    QString base = QFileInfo(cache).isAbsolute() ? cache : QString();
    if (base.isEmpty()) {
        if (!QFileInfo(home).isAbsolute() || QDir::cleanPath(home) == QStringLiteral("/"))
            return QString();
        base = home + QStringLiteral("/.cache");
    }
    QDir().mkpath(base);
    const QString own = base + QStringLiteral("/tintora");
    if (!MakePrivateFolder(own))
        return QString();
    const QString host = own + QStringLiteral("/instance-") + HostPart();
    return MakePrivateFolder(host) ? host : QString();
}

QString PrivateRuntimeFolder()
{
    return PrivateRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), HomeFolder(),
                                qEnvironmentVariable("XDG_CACHE_HOME"));
}

} // namespace tintora
