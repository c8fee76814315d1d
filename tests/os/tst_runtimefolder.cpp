// The private folder the instance socket lives in: the runtime folder when
// it is this user's alone, else a folder of our own in the temporary folder,
// else one in the cache folder, never one that others share.
#include "os/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintora;

// Each row lays out a small file tree in a temporary folder, asks for the private folder and
// compares the path that comes back.
class tst_RuntimeFolder : public QObject
{
    Q_OBJECT
  private slots:
    void privateFolder_data();
    void privateFolder();
};

// An empty mode means that nothing is created under that name. "link" and "file" put something
// else than a folder there, and the other values are octal permissions for a real folder.
void tst_RuntimeFolder::privateFolder_data()
{
    QTest::addColumn<QString>("runtimeMode"); // "", "0700", "0755", "link"
    QTest::addColumn<QString>("tempMode");    // "", "0700", "0777", "link", "file"
    QTest::addColumn<QString>("home");        // "own", "root"
    QTest::addColumn<QString>("expected");    // "runtime", "temp", "cache", "none"
    // Both folders are acceptable here, so the row also shows that the runtime folder is
    // preferred.
    QTest::newRow("runtime folder") << "0700"
                                    << "0700"
                                    << "own"
                                    << "runtime";
    // 0755 lets others only read, and that is already enough to turn the folder down. Nothing
    // exists under the temporary name, so the call has to create that folder itself.
    QTest::newRow("runtime folder open to others") << "0755"
                                                   << ""
                                                   << "own"
                                                   << "temp";
    QTest::newRow("runtime folder a link") << "link"
                                           << ""
                                           << "own"
                                           << "temp";
    QTest::newRow("no runtime folder") << ""
                                       << ""
                                       << "own"
                                       << "temp";
    QTest::newRow("temporary name open to all") << ""
                                                << "0777"
                                                << "own"
                                                << "cache";
    // The link leads to a folder made by this same user and is passed over all the same.
    QTest::newRow("temporary name a link") << ""
                                           << "link"
                                           << "own"
                                           << "cache";
    QTest::newRow("temporary name a file") << ""
                                           << "file"
                                           << "own"
                                           << "cache";
    // A folder left from an earlier run is used again, provided it is private.
    QTest::newRow("temporary name already ours") << ""
                                                 << "0700"
                                                 << "own"
                                                 << "temp";
    // Not a home of one's own: better no folder than a shared one.
    QTest::newRow("home is the root folder") << ""
                                             << "0777"
                                             << "root"
                                             << "none";
}

void tst_RuntimeFolder::privateFolder()
{
    QFETCH(QString, runtimeMode);
    QFETCH(QString, tempMode);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    // Creates what a mode asks for at the path and returns whether that worked.
    auto make = [&](const QString &path, const QString &mode) {
        if (mode == QStringLiteral("link"))
            return QFile::link(elsewhere, path);
        if (mode == QStringLiteral("file")) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        }
        // The mode is set by chmod after the folder exists, because the umask would cut bits from
        // it at creation. The text is read in base 8: "0700" becomes 448, the value of the octal
        // constant 0700.
        return QDir().mkpath(path) &&
               ::chmod(QFile::encodeName(path).constData(), mode.toUInt(nullptr, 8)) == 0;
    };
    // Stays empty when the row has no runtime folder, and is passed on like that.
    QString runtime;
    if (!runtimeMode.isEmpty()) {
        runtime = dir.path() + QStringLiteral("/runtime");
        QVERIFY(make(runtime, runtimeMode));
    }
    const QString temp = dir.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temp));
    // This has to be the very name that PrivateRuntimeFolder() builds, for user 1000
    // "tintora-1000". Otherwise the obstacles placed here would not be in its way.
    const QString tempOwn = temp + QStringLiteral("/tintora-%1").arg(::getuid());
    if (!tempMode.isEmpty())
        QVERIFY(make(tempOwn, tempMode));
    const QString homeFolder = home == QStringLiteral("own") ? dir.path() + QStringLiteral("/home") : "/";
    QVERIFY(QDir().mkpath(homeFolder));

    // The last argument is the cache folder. Empty, it leaves the choice to the home folder, where
    // ".cache" is used.
    const QString folder = PrivateRuntimeFolder(runtime, temp, homeFolder, QString());
    if (expected == QStringLiteral("none")) {
        QVERIFY2(folder.isEmpty(), qPrintable(folder));
        // An empty path is the right answer for this row, so the checks on a real folder below
        // must not run.
        return;
    }
    if (expected == QStringLiteral("runtime"))
        QCOMPARE(folder, runtime);
    else if (expected == QStringLiteral("temp"))
        QCOMPARE(folder, tempOwn);
    else
        QVERIFY2(folder.startsWith(homeFolder + QStringLiteral("/.cache/tintora/instance-")),
                 qPrintable(folder));
    // Holds for whichever folder was chosen, also one that the call has just created.
    QVERIFY(IsOwnedPrivateFolder(folder));
    // $XDG_CACHE_HOME, when set, is the cache folder.
    if (expected == QStringLiteral("cache")) {
        // Runtime and temporary folder are still unusable, so this second call reaches the cache
        // step again. The given folder replaces ".cache" below the home folder, and "tintora" lies
        // directly in it.
        const QString cache = dir.path() + QStringLiteral("/cache");
        QVERIFY(PrivateRuntimeFolder(runtime, temp, homeFolder, cache)
                    .startsWith(cache + QStringLiteral("/tintora/")));
    }
}

// No application object is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(tst_RuntimeFolder)
#include "tst_runtimefolder.moc"
