// The single-instance guard: one primary per folder and key, a stale lock
// or socket taken over, a request that is answered or times out, and the
// private folder it all lives in.
#include "os/RuntimeFolder.h"
#include "os/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintora;

namespace
{

// A second instance's request, made on a thread of its own because asking
// blocks while the primary must keep its event loop turning to answer.
bool AskFromAnotherThread(const QString &folder)
{
    bool answered = false;
    std::unique_ptr<QThread> asker(QThread::create([&] {
        // Built inside the thread, so that the object belongs to the thread that uses it.
        SingleInstance second(QStringLiteral("t"), folder);
        answered = second.askPrimaryToActivate(3000);
    }));
    asker->start();
    // qWaitFor keeps handling events, which lets a primary on the calling thread answer; a plain
    // wait on the thread would block it until the request timed out. The 5000 ms exceed the 3000
    // ms of the request, so an unanswered one still ends as false and not in qFatal, which is
    // there because a QThread must not be destroyed while running.
    if (!QTest::qWaitFor([&] { return asker->isFinished(); }, 5000))
        qFatal("the asking thread did not finish");
    return answered;
}

} // namespace

// Each test works in a temporary folder of its own, so locks and sockets of one test never meet
// those of another.
class tst_SingleInstance : public QObject
{
    Q_OBJECT
  private slots:
    void secondIsRefused();
    void staleLockIsTakenOver();
    void requestIsAnswered();
    void silentPrimaryTimesOut();
    void noPrimaryAnswersFalseAtOnce();
    void junkAndSilentPeersAreDropped();
    void privateFolder_data();
    void privateFolder();
};

void tst_SingleInstance::secondIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first(QStringLiteral("t"), dir.path());
    SingleInstance second(QStringLiteral("t"), dir.path());
    QVERIFY(first.becomePrimary());
    // Both objects live in one process, so the guard has to hold between objects and not just
    // between processes.
    QVERIFY(!second.becomePrimary());
    // The key is part of the identity: another key in the same folder gets a primary of its own.
    SingleInstance other(QStringLiteral("other"), dir.path());
    QVERIFY(other.becomePrimary());
}

void tst_SingleInstance::staleLockIsTakenOver()
{
    QTemporaryDir dir;
    SingleInstance instance(QStringLiteral("t"), dir.path());
    // A lock left by a process that no longer runs, and its socket file.
    QFile lock(instance.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Process id, application name and host name, one to a line, are how a QLockFile begins. The
    // host name is this machine's because a process id says nothing about a process on another
    // one.
    lock.write("999999\ntintora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // An ordinary file takes the place of the leftover socket, so the path is already in use when
    // the instance starts to listen.
    QFile sock(instance.socketPath());
    QVERIFY(sock.open(QIODevice::WriteOnly));
    sock.close();
    QVERIFY(instance.becomePrimary());
    QLocalSocket probe;
    // Connecting shows that the new primary really listens, which the true from becomePrimary()
    // alone would not.
    probe.connectToServer(instance.socketPath());
    QVERIFY(probe.waitForConnected(1000));
}

void tst_SingleInstance::requestIsAnswered()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    QVERIFY(AskFromAnotherThread(dir.path()));
    // One request must raise the signal once, not once for each read or connection event.
    QCOMPARE(requests, 1);
}

void tst_SingleInstance::silentPrimaryTimesOut()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    // Something listens but never answers, like a stopped instance.
    QLocalServer mute;
    // The system completes a connection to a listening socket before anyone accepts it, so the
    // probe gets through and then waits for an answer that never comes.
    QVERIFY(mute.listen(probe.socketPath()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(300));
    // The bound is well above the 300 ms asked for, to leave room for a slow machine, but still
    // catches a wait that ignores its timeout.
    QVERIFY(clock.elapsed() < 2000);
}

void tst_SingleInstance::noPrimaryAnswersFalseAtOnce()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(1500));
    // Staying below the timeout that was passed in shows that the false came from finding nobody
    // there, not from waiting the time out.
    QVERIFY(clock.elapsed() < 1500);
}

void tst_SingleInstance::junkAndSilentPeersAreDropped()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    // One peer says nothing at all, another something else than the request.
    QLocalSocket silent, junk;
    silent.connectToServer(primary.socketPath());
    junk.connectToServer(primary.socketPath());
    QVERIFY(silent.waitForConnected(1000) && junk.waitForConnected(1000));
    junk.write(QByteArray(200, 'x'));
    QVERIFY(junk.waitForBytesWritten(1000));
    // The primary lives on this thread, so it can read the junk and hang up only while this macro
    // runs the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(junk.state(), QLocalSocket::UnconnectedState, 3000);
    // Neither keeps a real request from being served meanwhile.
    QVERIFY(AskFromAnotherThread(dir.path()));
    // The junk has been handled by now, so a count of 2 would mean it was taken for a request.
    QCOMPARE(requests, 1);
    // The silent one is dropped after a while.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
    // Dropping the silent peer must not count as a request either.
    QCOMPARE(requests, 1);
}

void tst_SingleInstance::privateFolder_data()
{
    // An empty mode means the path is not created beforehand, digits are the octal permissions of
    // a folder, and "link" and "file" put something else under that name.
    QTest::addColumn<QString>("runtimeMode"); // "", "0700", "0755", "link"
    QTest::addColumn<QString>("tempMode");    // "", "0700", "0777", "link", "file"
    QTest::addColumn<QString>("home");        // "own", "root"
    QTest::addColumn<QString>("expected");    // "runtime", "temp", "cache", "none"
    // Both candidates are usable here, which shows that the runtime folder comes first.
    QTest::newRow("runtime folder") << "0700"
                                    << "0700"
                                    << "own"
                                    << "runtime";
    // The temporary folder does not exist yet in this row, so it has to be created by the call
    // under test.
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
    QTest::newRow("temporary name a link") << ""
                                           << "link"
                                           << "own"
                                           << "cache";
    QTest::newRow("temporary name a file") << ""
                                           << "file"
                                           << "own"
                                           << "cache";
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

void tst_SingleInstance::privateFolder()
{
    QFETCH(QString, runtimeMode);
    QFETCH(QString, tempMode);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString elsewhere = dir.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    // Puts one candidate in place and tells whether that worked. A link points to a folder that
    // exists, so it is not refused merely for leading nowhere.
    auto make = [&](const QString &path, const QString &mode) {
        if (mode == QStringLiteral("link"))
            return QFile::link(elsewhere, path);
        if (mode == QStringLiteral("file")) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly);
        }
        // The permissions are set in a second step because mkpath is subject to the umask: with
        // 022, a folder meant to be 0777 would come out as 0755 and the row would test something
        // else.
        return QDir().mkpath(path) &&
               ::chmod(QFile::encodeName(path).constData(), mode.toUInt(nullptr, 8)) == 0;
    };
    QString runtime;
    if (!runtimeMode.isEmpty()) {
        runtime = dir.path() + QStringLiteral("/runtime");
        QVERIFY(make(runtime, runtimeMode));
    }
    const QString temp = dir.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(temp));
    // Has to be the very name the function under test builds from the user id, or the folder, link
    // or file planted here would not be in its way.
    const QString tempOwn = temp + QStringLiteral("/tintora-%1").arg(::getuid());
    if (!tempMode.isEmpty())
        QVERIFY(make(tempOwn, tempMode));
    const QString homeFolder = home == QStringLiteral("own") ? dir.path() + QStringLiteral("/home") : "/";
    QVERIFY(QDir().mkpath(homeFolder));

    // The last argument is the cache folder; left empty, it makes the fallback land in .cache
    // below the home folder.
    const QString folder = PrivateRuntimeFolder(runtime, temp, homeFolder, QString());
    // Leaves early, since the checks below need a folder to look at.
    if (expected == QStringLiteral("none")) {
        QVERIFY2(folder.isEmpty(), qPrintable(folder));
        return;
    }
    if (expected == QStringLiteral("runtime"))
        QCOMPARE(folder, runtime);
    else if (expected == QStringLiteral("temp"))
        QCOMPARE(folder, tempOwn);
    else
        QVERIFY2(folder.startsWith(homeFolder + QStringLiteral("/.cache/tintora/instance-")),
                 qPrintable(folder));
    // Holds for all three places, whether the folder was found or newly made.
    QVERIFY(IsOwnedPrivateFolder(folder));
    // $XDG_CACHE_HOME, when set, is the cache folder.
    if (expected == QStringLiteral("cache")) {
        const QString cache = dir.path() + QStringLiteral("/cache");
        // The unusable temporary name is still in place, so this second call falls through to the
        // cache again and differs only in where that is.
        QVERIFY(PrivateRuntimeFolder(runtime, temp, homeFolder, cache)
                    .startsWith(cache + QStringLiteral("/tintora/")));
    }
}

QTEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
