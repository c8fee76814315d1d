#include "windowing/StartupEnvironment.h"

#include "os/ExecutablePath.h"
#include "os/OwnEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

namespace tintora
{

namespace
{

QString OwnFolder()
{
    return QDir(QFileInfo(ExecutablePath()).absolutePath()).canonicalPath();
}

} // namespace

void ChooseStartupEnvironment()
{
    SetOwnEnvironmentDefault("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
}

void KeepPluginsToQtsOwnFolder()
{
    if (qEnvironmentVariableIsSet("QT_PLUGIN_PATH"))
        return;
    const QString own = OwnFolder();
    if (own.isEmpty())
        return;
    // The application object adds the program's folder to what it finds
    // before it exists, and takes out only what was found then and set
    // aside since. So the folder is found first (through the variable, for
    // this one look only) and then set aside.
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(own));
    const QStringList found = QCoreApplication::libraryPaths();
    qunsetenv("QT_PLUGIN_PATH");
    QStringList kept;
    for (const QString &path : found) {
        if (path != own)
            kept.append(path);
    }
    QCoreApplication::setLibraryPaths(kept);
}

} // namespace tintora
