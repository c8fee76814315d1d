// The single-instance guard: one primary per folder and key, a stale lock
// or socket taken over, a request that is answered or times out.
#include "os/SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

using namespace tintora;

namespace
{

// A second instance's request, made on a thread of its own because asking
// blocks while the primary must keep its event loop turning to answer.
bool AskFromAnotherThread(const QString &folder)
{
    // Written on the asking thread and read here only after that thread has finished.
    bool answered = false;
    std::unique_ptr<QThread> asker(QThread::create([&] {
        // Built inside the thread, so the object belongs to the thread that uses it.
        SingleInstance second(QStringLiteral("t"), folder);
        answered = second.askPrimaryToActivate(3000);
    }));
    asker->start();
    // Waiting this way turns the event loop of the thread the primary lives in. The 5 seconds
    // exceed the 3 the request may take; a thread still running after that refers to locals of
    // this function, so the process is stopped instead of returning.
    if (!QTest::qWaitFor([&] { return asker->isFinished(); }, 5000))
        qFatal("the asking thread did not finish");
    return answered;
}

} // namespace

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
};

void tst_SingleInstance::secondIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first(QStringLiteral("t"), dir.path());
    SingleInstance second(QStringLiteral("t"), dir.path());
    // Building the objects claims nothing; the first call of becomePrimary decides.
    QVERIFY(first.becomePrimary());
    QVERIFY(!second.becomePrimary());
    // Same folder, other key: the two do not compete.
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
    lock.write("999999\ntintora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile sock(instance.socketPath());
    QVERIFY(sock.open(QIODevice::WriteOnly));
    sock.close();
    QVERIFY(instance.becomePrimary());
    QLocalSocket probe;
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
    QCOMPARE(requests, 1);
}

void tst_SingleInstance::silentPrimaryTimesOut()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    // Something listens but never answers, like a stopped instance.
    QLocalServer mute;
    // The connection itself succeeds, because the server listens; what is missing is the answer,
    // so only the 300 ms limit can end the wait.
    QVERIFY(mute.listen(probe.socketPath()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(300));
    QVERIFY(clock.elapsed() < 2000);
}

void tst_SingleInstance::noPrimaryAnswersFalseAtOnce()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(1500));
    // Staying below the given timeout shows that a missing socket is noticed directly and not
    // waited out.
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
    QTRY_COMPARE_WITH_TIMEOUT(junk.state(), QLocalSocket::UnconnectedState, 3000);
    // Neither keeps a real request from being served meanwhile.
    QVERIFY(AskFromAnotherThread(dir.path()));
    QCOMPARE(requests, 1);
    // The silent one is dropped after a while.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(requests, 1);
}

QTEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
