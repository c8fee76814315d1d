/*
 * Finds the user's folders from the environment, with the password database behind it. ConfigHome
 * and DataHome share XdgFolder, which falls back on HomeFolder. Nothing is cached, so a changed
 * variable shows at the next call, and an empty text means that no folder is known.
 */
#include "os/UserFolders.h"

#include "os/NativePath.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tintora
{

namespace
{

// An absolute folder other than the root: settings at the file system's root
// are nobody's.
QString UsableHome(const QByteArray &native)
{
    const QString home = PathFromNative(native);
    // Cleaning catches other spellings of the root, such as "/./"; the path itself is returned
    // uncleaned.
    if (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QStringLiteral("/"))
        return {};
    return home;
}

QString PasswordDatabaseHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry = {};
    passwd *found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr)
        return {};
    return UsableHome(QByteArray(found->pw_dir));
}

} // namespace

QString HomeFolder()
{
    const QString home = UsableHome(qgetenv("HOME"));
    return home.isEmpty() ? PasswordDatabaseHome() : home;
}

namespace
{

QString XdgFolder(const char *variable, const QString &underHome)
{
    const QString xdg = PathFromNative(qgetenv(variable));
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    const QString home = HomeFolder();
    // Without this test a missing home would yield "/.config", right under the root.
    return home.isEmpty() ? QString() : home + underHome;
}

} // namespace

QString ConfigHome()
{
    return XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString DataHome()
{
    return XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
}

} // namespace tintora
