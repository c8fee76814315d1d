// The single-instance guard: one primary per folder and key, a stale lock
// or socket taken over, a request that is answered or times out, a colour
// and a pick asked for, peers that hang up, flood, send junk or belong to
// another user.
#include "instance/SingleInstance.h"
#include "support/InstanceAsker.h"
#include "support/Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace tintora;
using tintora::test::Asker;

namespace
{

// A second instance's request, made on a thread of its own because asking
// blocks while the primary must keep its event loop turning to answer.
bool AskFromAnotherThread(const QString &folder)
{
    // The asking thread writes this and it is read here only after that thread has finished.
    bool answered = false;
    // The second instance is built inside the function, so it is created, used and destroyed on
    // the asking thread.
    std::unique_ptr<QThread> asker(QThread::create([&] {
        SingleInstance second(QStringLiteral("t"), folder);
        answered = second.askPrimaryToActivate(3000);
    }));
    asker->start();
    // qWaitFor keeps this thread's events turning, so a primary living here can answer; a plain
    // join would leave the asker to run out its 3000 ms. The limit of 5000 lies above that, so an
    // unanswered request comes back as false and only a stuck thread ends the test.
    if (!QTest::qWaitFor([&] { return asker->isFinished(); }, 5000))
        qFatal("the asking thread did not finish");
    return answered;
}

// A raw connection to the socket, or -1.
int ConnectRaw(const QString &path)
{
    // Zeroed, so the path copied in below is followed by a terminating null byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The comparison keeps one byte for the terminator: where sun_path has 108 bytes, as on Linux,
    // a path of 107 fits and one of 108 gives -1.
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The kernel completes the connection as soon as it is queued on the listening socket, so this
    // returns before the primary, on the same thread, has accepted it. On success the caller owns
    // the descriptor and closes it.
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Each test works in a temporary folder of its own, so locks and sockets do not meet across tests.
// The primary lives on the test's thread and moves on only while events are processed there, by
// QTRY checks, qWait or processEvents. Requests that block are therefore made from another thread.
class tst_SingleInstance : public QObject
{
    Q_OBJECT
  private slots:
    void secondIsRefused();
    void runningInstanceIsSeen();
    void lookingDoesNotBecomeTheInstance();
    void onlyOneLonePick();
    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void decidingStartIsWaitedFor();
    void requestIsAnswered();
    void silentPrimaryTimesOut();
    void noPrimaryAnswersFalseAtOnce();
    void junkAndSilentPeersAreDropped();
    void peerThatHangsUpIsDropped();
    void floodIsBounded();
    void socketGoesWithTheInstance();
    void colorIsServed();
    void pickWaitsForItsEnd_data();
    void pickWaitsForItsEnd();
    void secondPickIsBusy();
    void pickAskerThatHangsUpIsForgotten();
    void endingInstanceEndsThePickWait();
    void badRequestsAreDroppedUnanswered_data();
    void badRequestsAreDroppedUnanswered();
    void otherUserIsTurnedAway();
    void longFolderPath();
};

// Both objects live in one process, so the refusal cannot rest on the process ids being different.
// Another key in the same folder is independent of the first.
void tst_SingleInstance::secondIsRefused()
{
    QTemporaryDir dir;
    SingleInstance first(QStringLiteral("t"), dir.path());
    SingleInstance second(QStringLiteral("t"), dir.path());
    QVERIFY(first.becomePrimary());
    QVERIFY(!second.becomePrimary());
    SingleInstance other(QStringLiteral("other"), dir.path());
    QVERIFY(other.becomePrimary());
}

void tst_SingleInstance::runningInstanceIsSeen()
{
    QTemporaryDir dir;
    SingleInstance later(QStringLiteral("t"), dir.path());
    QVERIFY(!later.otherInstanceListens());
    {
        // A socket file that a crashed instance left answers nothing.
        QFile sock(later.socketPath());
        // Opening for writing leaves an ordinary empty file at the socket's path, to which nothing
        // can connect.
        QVERIFY(sock.open(QIODevice::WriteOnly));
    }
    QVERIFY(!later.otherInstanceListens());
    {
        SingleInstance first(QStringLiteral("t"), dir.path());
        QVERIFY(first.becomePrimary());
        QVERIFY(later.otherInstanceListens());
        // The primary does not count itself as another instance, though its own socket is
        // listening.
        QVERIFY(!first.otherInstanceListens());
        QVERIFY(!SingleInstance(QStringLiteral("other"), dir.path()).otherInstanceListens());
        // Looking leaves the instance serving.
        int requests = 0;
        connect(&first, &SingleInstance::activationRequested, this, [&] { ++requests; });
        QVERIFY(AskFromAnotherThread(dir.path()));
        QTRY_COMPARE(requests, 1);
        QVERIFY(!later.becomePrimary());
    }
    // The first instance was destroyed at the end of the block, so the same object that was
    // refused inside it can now take over.
    QVERIFY(!later.otherInstanceListens());
    QVERIFY(later.becomePrimary());
}

// A start that only looks for an instance neither listens nor keeps a later
// start from becoming the instance.
void tst_SingleInstance::lookingDoesNotBecomeTheInstance()
{
    QTemporaryDir dir;
    SingleInstance looker(QStringLiteral("t"), dir.path());
    QVERIFY(!looker.primaryRuns());
    // The look must leave no socket file behind, or a later look could take it for an instance.
    QVERIFY(!QFileInfo::exists(looker.socketPath()));
    SingleInstance first(QStringLiteral("t"), dir.path());
    QVERIFY(first.becomePrimary());
    QVERIFY(looker.primaryRuns());
    QVERIFY(!SingleInstance(QStringLiteral("other"), dir.path()).primaryRuns());
    // Stopping is enough to be seen as gone; the object itself still exists when the looker asks
    // again.
    first.stopServing();
    QVERIFY(!looker.primaryRuns());
}

// One pick made without the instance at a time per key; the next may start
// once the first has gone.
void tst_SingleInstance::onlyOneLonePick()
{
    QTemporaryDir dir;
    // Held by pointer so that the test can end this instance while the others live on.
    auto first = std::make_unique<SingleInstance>(QStringLiteral("t"), dir.path());
    SingleInstance second(QStringLiteral("t"), dir.path());
    SingleInstance other(QStringLiteral("other"), dir.path());
    QVERIFY(first->claimLonePick());
    // The holder may claim again and still gets true, so a repeated call needs no check by the
    // caller.
    QVERIFY(first->claimLonePick());
    QVERIFY(!second.claimLonePick());
    QVERIFY(other.claimLonePick());
    // Claiming is no instance: a plain start still becomes it.
    QVERIFY(!second.primaryRuns());
    // Destroying the holder gives up its claim. The second object, refused before, then gets it on
    // a new call.
    first.reset();
    QVERIFY(second.claimLonePick());
}

void tst_SingleInstance::staleLockIsTakenOver_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("socketFile");
    // Read from the running process rather than written as a fixed name, so the live process rows
    // hold whatever this binary is called.
    const QString self = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    QTest::newRow("dead process, socket file left") << qint64(999999) << QStringLiteral("tintora") << true;
    QTest::newRow("dead process, no socket") << qint64(999999) << QStringLiteral("tintora") << false;
    // The lock's process id now names a live process of the same program
    // name: still nobody answers on the socket.
    QTest::newRow("live process of that name, socket file left")
        << QCoreApplication::applicationPid() << self << true;
    QTest::newRow("live process of that name, no socket")
        << QCoreApplication::applicationPid() << self << false;
}

void tst_SingleInstance::staleLockIsTakenOver()
{
    QFETCH(qint64, pid);
    QFETCH(QString, program);
    QFETCH(bool, socketFile);
    QTemporaryDir dir;
    // Built before the files are written because it supplies both paths; it becomes primary only
    // further down.
    SingleInstance instance(QStringLiteral("t"), dir.path());
    // A lock as QLockFile writes it, and the socket file a crash leaves.
    QFile lock(instance.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Three lines: process id, program name and host name, such as 999999, tintora and this
    // machine's name. The host is the real one because a process id says something only about the
    // machine it belongs to.
    lock.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the content, so that becomePrimary finds a complete lock and not a buffered,
    // still empty file.
    lock.close();
    if (socketFile) {
        QFile sock(instance.socketPath());
        QVERIFY(sock.open(QIODevice::WriteOnly));
        sock.close();
    }
    QVERIFY(instance.becomePrimary());
    // Becoming primary must also put a live socket in place of the leftover: a plain file at that
    // path would refuse this connection. The second start then shows that the lock is held anew.
    QLocalSocket probe;
    probe.connectToServer(instance.socketPath());
    QVERIFY(probe.waitForConnected(1000));
    SingleInstance second(QStringLiteral("t"), dir.path());
    QVERIFY(!second.becomePrimary());
}

void tst_SingleInstance::decidingStartIsWaitedFor()
{
    // Another start holds the lock while it decides: this one waits a
    // moment, then leaves the field to it.
    QTemporaryDir dir;
    SingleInstance instance(QStringLiteral("t"), dir.path());
    const int fd = ::open(QFile::encodeName(instance.lockPath()).constData(), O_RDWR | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    // A flock belongs to the open file description, not to the process, so this one stands in the
    // instance's way even though both are in the same process.
    QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!instance.becomePrimary());
    // The lower bound shows that the start did wait for the holder, the upper one that it gave up
    // in the end.
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(clock.elapsed() < 3000);
    ::close(fd);
    // Closing the descriptor released the lock, and an instance that was refused once may try
    // again.
    QVERIFY(instance.becomePrimary());
}

void tst_SingleInstance::requestIsAnswered()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    QVERIFY(AskFromAnotherThread(dir.path()));
    // Polled, because an answer at the asker does not prove that the signal has already been
    // delivered here.
    QTRY_COMPARE(requests, 1);
}

void tst_SingleInstance::silentPrimaryTimesOut()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    // Something listens but never answers, like a stopped instance.
    QLocalServer mute;
    // The kernel completes connections to a listening socket by itself, so the asker gets through
    // and then waits in vain for a reply.
    QVERIFY(mute.listen(probe.socketPath()));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(300));
    // The ask is given 300 ms; the bound is far wider so that a slow machine does not fail the
    // test.
    QVERIFY(clock.elapsed() < 2000);
}

void tst_SingleInstance::noPrimaryAnswersFalseAtOnce()
{
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("t"), dir.path());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!probe.askPrimaryToActivate(1500));
    // The bound equals the timeout passed in, so a call that waited it out would fail: without a
    // socket there is nothing to wait for.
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
    // 200 bytes without a line end, so the drop cannot depend on a complete line arriving.
    junk.write(QByteArray(200, 'x'));
    QVERIFY(junk.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(junk.state(), QLocalSocket::UnconnectedState, 3000);
    // Neither keeps a real request from being served meanwhile.
    QVERIFY(AskFromAnotherThread(dir.path()));
    QTRY_COMPARE(requests, 1);
    // The silent one is dropped after a while.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
    // Dropping the silent peer must not count as an activation; the one request is still the only
    // one.
    QCOMPARE(requests, 1);
}

void tst_SingleInstance::peerThatHangsUpIsDropped()
{
    // Writing the answer to a peer that has gone must not raise SIGPIPE,
    // which would end this process.
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    // No events are processed between connect and close, so the primary first reads each request
    // when its sender has already gone. That is the moment at which writing the answer could raise
    // the signal.
    for (int i = 0; i < 5; ++i) {
        const int fd = ConnectRaw(primary.socketPath());
        QVERIFY(fd >= 0);
        // MSG_NOSIGNAL covers the test's own write, so a SIGPIPE could come only from the
        // instance's side.
        QCOMPARE(::send(fd, "activate\n", 9, MSG_NOSIGNAL), ssize_t(9));
        ::close(fd);
    }
    // The requests count although nobody is left to hear the answers, and all five peers must be
    // cleared away.
    QTRY_COMPARE(requests, 5);
    QTRY_COMPARE(primary.peerCount(), 0);
    QVERIFY(AskFromAnotherThread(dir.path()));
    QTRY_COMPARE(requests, 6);
}

void tst_SingleInstance::floodIsBounded()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    std::vector<int> silent;
    for (int i = 0; i < 200; ++i) {
        const int fd = ConnectRaw(primary.socketPath());
        // A connection may fail in the flood; only those that were opened are counted and closed
        // later.
        if (fd >= 0)
            silent.push_back(fd);
        // Every 16th round lets the primary accept what is queued. Connecting blocks on a full
        // queue, and this thread is the one that would have to empty it.
        if (i % 16 == 0)
            QCoreApplication::processEvents();
    }
    QTest::qWait(200);
    QVERIFY(primary.peerCount() <= SingleInstance::kMaxPeers);
    // Those the instance dropped see the end of their connection.
    int dropped = 0;
    for (int fd : silent) {
        char byte;
        // A result of 0 is the end of the connection. A peer still kept has nothing to read and
        // gives -1, since MSG_DONTWAIT does not block.
        if (::recv(fd, &byte, 1, MSG_DONTWAIT) == 0)
            ++dropped;
    }
    // At most kMaxPeers may still be held, so the rest must have been hung up on: with all 200
    // opened, at least 200 - kMaxPeers.
    QVERIFY2(dropped >= int(silent.size()) - SingleInstance::kMaxPeers, qPrintable(QString::number(dropped)));
    // A real request behind the flood is served.
    QVERIFY(AskFromAnotherThread(dir.path()));
    QTRY_COMPARE(requests, 1);
    // Closed only now, so that the flood was still in place while the real request was served.
    for (int fd : silent)
        ::close(fd);
}

void tst_SingleInstance::socketGoesWithTheInstance()
{
    QTemporaryDir dir;
    auto primary = std::make_unique<SingleInstance>(QStringLiteral("t"), dir.path());
    QVERIFY(primary->becomePrimary());
    const int peer = ConnectRaw(primary->socketPath());
    QVERIFY(peer >= 0);
    // The connection exists before the primary has accepted it. Waiting for the count makes sure
    // that stopServing has a peer to drop.
    QTRY_COMPARE(primary->peerCount(), 1);
    primary->stopServing();
    QCOMPARE(primary->peerCount(), 0);
    QVERIFY(!QFileInfo::exists(primary->socketPath()));
    char byte;
    // This read may block, because stopServing has already closed the other end and 0 comes back
    // at once.
    QCOMPARE(::recv(peer, &byte, 1, 0), ssize_t(0));
    ::close(peer);
    // Once it has stopped, a new start takes over; the old object going
    // away leaves the new instance's socket alone.
    SingleInstance next(QStringLiteral("t"), dir.path());
    QVERIFY(next.becomePrimary());
    // The order matters: the old object is destroyed after the new instance has put its socket at
    // the same path, so a destructor that removed the file by name would be caught here.
    primary.reset();
    QVERIFY(QFileInfo::exists(next.socketPath()));
    SingleInstance third(QStringLiteral("t"), dir.path());
    QVERIFY(!third.becomePrimary());
}

void tst_SingleInstance::colorIsServed()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    QList<qint32> colors;
    int activations = 0;
    connect(&primary, &SingleInstance::colorRequested, this, [&](qint32 color) { colors << color; });
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++activations; });
    Asker asker(dir.path(), InstanceRequest::selectColor(0xD57B3A), 2000);
    const std::optional<InstanceAnswer> answer = asker.answer();
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Ok);
    // The number passes through unchanged, and just once. A colour request must not bring an
    // activation as well, which the next check covers.
    QTRY_COMPARE(colors, QList<qint32>{0xD57B3A});
    QCOMPARE(activations, 0);
    QTRY_COMPARE(primary.peerCount(), 0);
}

void tst_SingleInstance::pickWaitsForItsEnd_data()
{
    // A row sets the format or the template, never both; with both empty the pick asks for the hex
    // copy text.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("tmpl");
    QTest::addColumn<int>("answerKind");
    QTest::newRow("picked, hex copy text") << QString() << QString() << int(InstanceAnswer::Kind::Picked);
    QTest::newRow("picked in a format")
        << QStringLiteral("css-rgb") << QString() << int(InstanceAnswer::Kind::Picked);
    // The check mark lies outside ASCII, and the template has blanks, commas and braces too, so
    // the row shows that such text crosses the socket unaltered.
    QTest::newRow("picked in a user format")
        << QString() << QStringLiteral("Color.FromArgb({r}, {g}, {b}) \u2713")
        << int(InstanceAnswer::Kind::Picked);
    QTest::newRow("cancelled") << QStringLiteral("html") << QString() << int(InstanceAnswer::Kind::Cancelled);
    QTest::newRow("failed") << QString() << QString() << int(InstanceAnswer::Kind::Failed);
}

void tst_SingleInstance::pickWaitsForItsEnd()
{
    QFETCH(QString, format);
    QFETCH(QString, tmpl);
    QFETCH(int, answerKind);
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    QStringList asked;
    connect(&primary, &SingleInstance::pickRequested, this,
            [&](const QString &f, const QString &t) { asked << f << t; });
    Asker asker(dir.path(),
                tmpl.isEmpty() ? InstanceRequest::pick(format) : InstanceRequest::pickWithTemplate(tmpl));
    // The signal brings both values and the unused one is empty, so css-rgb arrives as "css-rgb"
    // and "". The outer parentheses keep the comma in the braces from splitting the macro's
    // arguments.
    QTRY_COMPARE(asked, (QStringList{format, tmpl}));
    QVERIFY(primary.pickPending());
    // The user takes longer than any silent peer may: the asker is no peer
    // that a sweep or a flood could drop.
    QCOMPARE(primary.peerCount(), 0);
    QTest::qWait(2600);
    QVERIFY(!asker.finished());
    QVERIFY(primary.pickPending());
    // Text and number name the same colour: 0x8CE633 has red 0x33 = 51 in its lowest byte, green
    // 0xE6 = 230 and blue 0x8C = 140.
    const InstanceAnswer sent{InstanceAnswer::Kind(answerKind), 0x8CE633, QStringLiteral("rgb(51 230 140)")};
    primary.answerPick(sent);
    // The wait is over as soon as answerPick returns, with no events processed in between.
    QVERIFY(!primary.pickPending());
    const std::optional<InstanceAnswer> answer = asker.answer();
    QVERIFY(answer);
    QCOMPARE(answer->kind, sent.kind);
    // Colour and text are sent with the other kinds too, but are compared only for a pick that
    // succeeded.
    if (sent.kind == InstanceAnswer::Kind::Picked) {
        QCOMPARE(answer->color, sent.color);
        QCOMPARE(answer->text, sent.text);
    }
}

void tst_SingleInstance::secondPickIsBusy()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int picks = 0;
    connect(&primary, &SingleInstance::pickRequested, this, [&] { ++picks; });
    Asker first(dir.path(), InstanceRequest::pick({}));
    // The first pick must be under way before the second is asked, or it would be open which of
    // the two is turned down.
    QTRY_COMPARE(picks, 1);
    Asker second(dir.path(), InstanceRequest::pick(QStringLiteral("html")));
    const std::optional<InstanceAnswer> busy = second.answer();
    QVERIFY(busy);
    QCOMPARE(busy->kind, InstanceAnswer::Kind::Busy);
    // The instance gave the busy answer by itself: no second signal came and the test had not
    // called answerPick.
    QCOMPARE(picks, 1);
    // The first still waits for its own pick, and other requests go on.
    QVERIFY(!first.finished());
    QVERIFY(AskFromAnotherThread(dir.path()));
    // This single answer goes to the first asker; the second has had its own.
    primary.answerPick({InstanceAnswer::Kind::Cancelled, 0, {}});
    const std::optional<InstanceAnswer> answer = first.answer();
    QVERIFY(answer);
    QCOMPARE(answer->kind, InstanceAnswer::Kind::Cancelled);
}

void tst_SingleInstance::pickAskerThatHangsUpIsForgotten()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int picks = 0;
    connect(&primary, &SingleInstance::pickRequested, this, [&] { ++picks; });
    const int fd = ConnectRaw(primary.socketPath());
    QVERIFY(fd >= 0);
    constexpr char request[] = "tintora/1 pick\n";
    // Sent over a raw socket so that the test can hang up at a moment it chooses. The size leaves
    // out the string's null byte: 16 - 1 = 15 bytes, ending in the line end.
    QCOMPARE(::send(fd, request, sizeof request - 1, MSG_NOSIGNAL), ssize_t(sizeof request - 1));
    QTRY_COMPARE(picks, 1);
    QVERIFY(primary.pickPending());
    ::close(fd);
    // The primary learns of the hang-up only when events are processed, so this is polled.
    QTRY_VERIFY(!primary.pickPending());
    // Its answer goes nowhere, and raises no SIGPIPE.
    primary.answerPick({InstanceAnswer::Kind::Picked, 0, QStringLiteral("#000000")});
    Asker next(dir.path(), InstanceRequest::pick({}));
    QTRY_COMPARE(picks, 2);
    primary.answerPick({InstanceAnswer::Kind::Picked, 0xFFFFFF, QStringLiteral("#FFFFFF")});
    const std::optional<InstanceAnswer> answer = next.answer();
    QVERIFY(answer);
    // White, not the black of the answer given while nobody waited: that one must not be kept for
    // the next asker.
    QCOMPARE(answer->color, 0xFFFFFF);
}

void tst_SingleInstance::endingInstanceEndsThePickWait()
{
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int picks = 0;
    connect(&primary, &SingleInstance::pickRequested, this, [&] { ++picks; });
    Asker asker(dir.path(), InstanceRequest::pick({}));
    // The stop below must meet a pick that is already waiting, so the signal is awaited first.
    QTRY_COMPARE(picks, 1);
    QElapsedTimer clock;
    clock.start();
    primary.stopServing();
    QVERIFY(!asker.answer(3000));
    // Below the 3000 passed to answer, so the wait was ended by the instance going away and not by
    // its own limit.
    QVERIFY(clock.elapsed() < 2000);
}

void tst_SingleInstance::badRequestsAreDroppedUnanswered_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("junk line") << QByteArray("hello\n");
    // Well formed apart from the version number, so that alone must be reason to drop it.
    QTest::newRow("a later version") << QByteArray("tintora/2 color #3A7BD5\n");
    QTest::newRow("bad colour") << QByteArray("tintora/1 color #zzzzzz\n");
    QTest::newRow("bad format") << QByteArray("tintora/1 pick ../../x\n");
    // The line end makes this one byte more than kMaxInstanceRequestBytes.
    QTest::newRow("oversized line") << QByteArray(kMaxInstanceRequestBytes, 'a') + '\n';
    QTest::newRow("oversized, no end") << QByteArray(4096, 'a');
    // The second line would be a valid request by itself, but the junk before it settles the
    // matter for the whole connection.
    QTest::newRow("request after junk") << QByteArray("x\ntintora/1 color #3A7BD5\n");
}

// The request counter is fed by all three signals, so a zero rules out an activation, a colour and
// a pick alike.
void tst_SingleInstance::badRequestsAreDroppedUnanswered()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    connect(&primary, &SingleInstance::colorRequested, this, [&] { ++requests; });
    connect(&primary, &SingleInstance::pickRequested, this, [&] { ++requests; });
    const int fd = ConnectRaw(primary.socketPath());
    QVERIFY(fd >= 0);
    // The instance may hang up before it has read everything.
    [[maybe_unused]] const ssize_t sent = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    // Dropped at once, not after the silent peers' while, and unanswered.
    QElapsedTimer clock;
    clock.start();
    QByteArray reply;
    for (;;) {
        char buffer[64];
        // Reading must not block: the primary that should hang up lives on this thread and needs
        // the qWait below to run.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            reply.append(buffer, n);
            continue;
        }
        // Besides a plain end, an error such as a reset also means the peer was dropped; it can
        // come up when the instance closes with bytes still unread. EAGAIN only says that the
        // connection is open and silent.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;
        QVERIFY2(clock.elapsed() < 1500, "the peer was not dropped");
        QTest::qWait(10);
    }
    ::close(fd);
    QCOMPARE(reply, QByteArray());
    // Leaves time for a late signal, which a count taken at once would miss.
    QTest::qWait(50);
    QCOMPARE(requests, 0);
    QVERIFY(!primary.pickPending());
    QCOMPARE(primary.peerCount(), 0);
    QVERIFY(AskFromAnotherThread(dir.path()));
    QTRY_COMPARE(requests, 1);
}

void tst_SingleInstance::otherUserIsTurnedAway()
{
    if (::geteuid() != 0)
        QSKIP("only root can connect as another user here");
    // A folder and socket anyone may enter, as a hand-made folder might be:
    // the peer's credentials still keep another user out.
    QTemporaryDir dir;
    // A temporary folder is open to its owner only. Without this the other user would fail on the
    // folder and the instance's own check would not be reached.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    SingleInstance primary(QStringLiteral("t"), dir.path());
    QVERIFY(primary.becomePrimary());
    QCOMPARE(::chmod(QFile::encodeName(primary.socketPath()).constData(), 0777), 0);
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    connect(&primary, &SingleInstance::colorRequested, this, [&] { ++requests; });
    int fd = -1;
    {
        const Unprivileged nobody;
        QVERIFY(nobody.ok());
        // Only the connect needs the other user: Linux records a peer's credentials at that
        // moment, so what is sent later over this descriptor still counts as theirs.
        fd = ConnectRaw(primary.socketPath());
    }
    // The connection itself must succeed, which shows that the refusal below comes from the
    // instance and not from file permissions.
    QVERIFY(fd >= 0);
    // A request that would be served from the right user, so the sender is the only reason to
    // refuse it.
    constexpr char request[] = "tintora/1 color #3A7BD5\n";
    [[maybe_unused]] const ssize_t sent = ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
    char byte;
    QTRY_COMPARE(::recv(fd, &byte, 1, MSG_DONTWAIT), ssize_t(0));
    ::close(fd);
    QTest::qWait(50);
    QCOMPARE(requests, 0);
    // This user is still served.
    QVERIFY(AskFromAnotherThread(dir.path()));
    QTRY_COMPARE(requests, 1);
}

void tst_SingleInstance::longFolderPath()
{
    // Longer than a socket address can hold.
    QTemporaryDir dir;
    // The 120 letters alone exceed the 108 bytes of a Linux socket address, however short the
    // temporary folder's path is.
    const QString folder = dir.path() + QLatin1Char('/') + QString(120, QLatin1Char('d'));
    QVERIFY(QDir().mkpath(folder));
    SingleInstance primary(QStringLiteral("t"), folder);
    QVERIFY(primary.socketPath().size() > 108);
    QVERIFY(primary.becomePrimary());
    // The socket must still be found under its full path, where other starts look for it.
    QVERIFY(QFileInfo(primary.socketPath()).exists());
    int requests = 0;
    connect(&primary, &SingleInstance::activationRequested, this, [&] { ++requests; });
    SingleInstance second(QStringLiteral("t"), folder);
    QVERIFY(!second.becomePrimary());
    // The asker faces the same long path as the primary, so both sides have to cope with it.
    // ConnectRaw could not be used here, as it gives -1 for such a path.
    QVERIFY(AskFromAnotherThread(folder));
    QTRY_COMPARE(requests, 1);
}

// Unlike a test without an application object, this one needs the event loop, for the local
// sockets and for the waits that keep the primary answering.
QTEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
