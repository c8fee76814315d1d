// A settings file is read once per action and again only when it changed:
// what is kept of it never hides a change.
#include "os/RegularFileRead.h"
#include "recent/RecentColorStore.h"
#include "settings/INI.h"
#include "settings/UserFormatOptions.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tintora;

using tintora::test::WriteBytes;

namespace
{

// Owner and group given to the planted link in changeIsSeen. That row runs as root, so this id
// makes the link somebody else's.
constexpr int kNobody = 65534;

// The path in the byte form the system calls take. The array returned is a temporary, so its
// constData() is good only within the call it is passed to.
QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Until the clock that stamps files has moved past the file's change time:
// from then on, any change to it shows in its facts, and what is read of it
// may be kept.
void Settle(const QString &path)
{
    // The facts are taken once, before the wait; the loop asks only the clock again. The file must
    // therefore not be changed while this runs, or the wait would judge facts that no longer hold.
    const RegularFileContent now = StatRegularFile(Native(path));
    while (!FileStampsSettled(now.facts, FileClockNowNs()))
        QThread::usleep(200);
}

// Builds a full set of formats, a Name and a Template line for each number from 1 to
// kMaxUserFormats: number 3 gives "Name3=F3" and "Template3={r}". The last name is what
// editMenuReadsOnce looks for.
QByteArray UserFormatsText()
{
    QByteArray text = "[Options]\nColorRed=1\n[UserFormats]\n";
    for (int i = 1; i <= kMaxUserFormats; ++i)
        text += "Name" + QByteArray::number(i) + "=F" + QByteArray::number(i) + "\nTemplate" +
                QByteArray::number(i) + "={r}\n";
    return text;
}

// The default "none" is unlike any value the tests write, so a result of "none" means that nothing
// was read from the file.
QString Read(const QString &path, const QString &key = QStringLiteral("Key"))
{
    return IniPrivateReadStr(path, QStringLiteral("S"), key, QStringLiteral("none"));
}

// What the reads of `action` cost, in reads of a file.
template <typename Action> quint64 ReadsOf(Action action)
{
    // The counter runs on for the whole process, so the cost is the difference of two readings. A
    // QCOMPARE that fails inside the action leaves only the lambda: the count still comes back and
    // the test goes on, marked as failed.
    const quint64 before = RegularFileReadCount();
    action();
    return RegularFileReadCount() - before;
}

} // namespace

// All tests share one folder, but each test, and each row of changeIsSeen, has a file name of its
// own. What was kept for one path can so not help or disturb another test.
class tst_IniKept : public QObject
{
    Q_OBJECT
  private slots:
    void changeIsSeen_data();
    void changeIsSeen();
    void rewrittenAtOnceIsSeen();
    void editMenuReadsOnce();
    void unchangedFileIsNotReadAgain();
    void readsAfterWriteCostNothing();
    void recentColorReadsAtMostOnce();

  private:
    QString path(const QString &name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// "2" is expected where the changed file can still be read, "none" where nothing readable is left.
// An answer of "1" would be the kept value, outlived by the change.
void tst_IniKept::changeIsSeen_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("another writer's replacement") << "replace"
                                                  << "2";
    QTest::newRow("same size in place, old time put back") << "in place"
                                                           << "2";
    QTest::newRow("removed") << "remove"
                             << "none";
    QTest::newRow("a folder in its place") << "folder"
                                           << "none";
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "none";
    QTest::newRow("another user's link in its place") << "link"
                                                      << "none";
}

void tst_IniKept::changeIsSeen()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    // The row's name becomes part of the file name with its blanks replaced: "a FIFO in its place"
    // gives "change-a_FIFO_in_its_place.INI".
    const QString file =
        path(QStringLiteral("change-%1.INI").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    WriteBytes(file, "[S]\nKey=1\n");
    // Without this wait the first read might not be kept, and the count of 0 below would fail.
    Settle(file);
    QCOMPARE(Read(file), QStringLiteral("1"));
    // The premise of the test: the value now comes from what was kept. If this read went to the
    // file, the change below would be seen without proving anything.
    QCOMPARE(ReadsOf([&] { QCOMPARE(Read(file), QStringLiteral("1")); }), 0u);

    struct stat before = {};
    QCOMPARE(::stat(Native(file).constData(), &before), 0);
    if (change == QLatin1String("replace")) {
        // The new text is written beside the file and renamed over it, so the path is never
        // missing and ends up naming another inode.
        WriteBytes(file + QStringLiteral(".new"), "[S]\nKey=2\n");
        QCOMPARE(::rename(Native(file + QStringLiteral(".new")).constData(), Native(file).constData()), 0);
    } else if (change == QLatin1String("in place")) {
        const int fd = ::open(Native(file).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        // Offset 8 is the digit: "[S]\n" takes bytes 0 to 3 and "Key=" bytes 4 to 7.
        QCOMPARE(::pwrite(fd, "2", 1, 8), ssize_t(1));
        // Puts both old times back. The change time cannot be set this way, and futimens itself
        // moves it on. As size, inode and modification time are compared as equal below, the
        // change time is what can still tell the two states apart.
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::futimens(fd, times), 0);
        ::close(fd);
        struct stat after = {};
        QCOMPARE(::stat(Native(file).constData(), &after), 0);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_ino, before.st_ino);
    } else {
        // The remaining rows all begin by removing the file. "remove" ends here, the others put
        // something else under the same name.
        QVERIFY(QFile::remove(file));
        if (change == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (change == QLatin1String("fifo")) {
            // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever.
            // The read at the end must come back with the default instead.
            QCOMPARE(::mkfifo(Native(file).constData(), 0600), 0);
        } else if (change == QLatin1String("link")) {
            // Giving a link away takes root. Without it only this row is skipped.
            if (::geteuid() != 0)
                QSKIP("needs root to plant another user's link");
            const QString target = path(QStringLiteral("target-of-link"));
            WriteBytes(target, "[S]\nKey=2\n");
            QVERIFY(QFile::link(target, file));
            // lchown changes the link itself, not its target. The target holds a readable Key=2,
            // so a read that followed the link would give "2" and fail.
            QCOMPARE(::lchown(Native(file).constData(), kNobody, kNobody), 0);
        }
    }
    QCOMPARE(Read(file), expected);
}

void tst_IniKept::rewrittenAtOnceIsSeen()
{
    // In place, the same size, within a tick of the read as often as not:
    // where file times are taken from a coarse clock, such a change leaves
    // the file's facts as they were.
    const QString file = path(QStringLiteral("rewritten.INI"));
    // No Settle here, on purpose: the read comes right after the write. One digit keeps the size
    // the same, and neighbouring rounds differ (9 is followed by 0), so a stale value would be the
    // digit of the round before. Many rounds make it likely that some fall within one clock tick.
    for (int round = 0; round < 200; ++round) {
        const QByteArray value = QByteArray::number(round % 10);
        WriteBytes(file, "[S]\nKey=" + value + "\n");
        QCOMPARE(Read(file), QString::fromLatin1(value));
    }
}

void tst_IniKept::editMenuReadsOnce()
{
    const QString file = path(QStringLiteral("formats.INI"));
    WriteBytes(file, UserFormatsText());
    // Just written: the file could still change unseen, and every action
    // reads it; but only once.
    QList<UserColorFormat> formats;
    // One read has to serve all names and templates, whether or not the content may be kept
    // afterwards.
    QCOMPARE(ReadsOf([&] { formats = UserFormatsIn(file); }), 1u);
    QCOMPARE(formats.size(), qsizetype(kMaxUserFormats));
    // Reached only when the size above was right, so last() is not called on an empty list.
    QCOMPARE(formats.last().name, QStringLiteral("F50"));
}

void tst_IniKept::unchangedFileIsNotReadAgain()
{
    const QString file = path(QStringLiteral("unchanged.INI"));
    WriteBytes(file, UserFormatsText());
    Settle(file);
    // (i + 1) / 2 asks for each name twice: 1 and 2 give Name1, 99 and 100 give Name50. The first
    // lookup reads the file, the other 99 use what it left.
    QCOMPARE(ReadsOf([&] {
                 for (int i = 1; i <= 100; ++i)
                     QCOMPARE(IniPrivateReadStr(file, QStringLiteral("UserFormats"),
                                                QStringLiteral("Name%1").arg((i + 1) / 2), QString()),
                              QStringLiteral("F%1").arg((i + 1) / 2));
             }),
             1u);
    // Another function asking for the same file finds the content the single lookups left behind.
    QCOMPARE(ReadsOf([&] { QCOMPARE(UserFormatsIn(file).size(), qsizetype(kMaxUserFormats)); }), 0u);
}

void tst_IniKept::readsAfterWriteCostNothing()
{
    // Large enough that the write waits for its entry to be trusted.
    const QString file = path(QStringLiteral("large.INI"));
    QByteArray text = UserFormatsText();
    // Each filler section takes its name from the text's length so far. The text grows each time,
    // so no two names are the same.
    while (text.size() < 5 * 1024 * 1024)
        text += "[Filler" + QByteArray::number(text.size()) + "]\nKey=" + QByteArray(200, 'x') + "\n";
    WriteBytes(file, text);
    // Outside the count, since this write may have to read the file. What it leaves behind must
    // serve everything counted below.
    QVERIFY(
        IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("ColorRed"), QStringLiteral("7")));
    QCOMPARE(ReadsOf([&] {
                 QCOMPARE(IniPrivateReadInt(file, QStringLiteral("Options"), QStringLiteral("ColorRed"), 0),
                          qint16(7));
                 QCOMPARE(UserFormatsIn(file).size(), qsizetype(kMaxUserFormats));
                 // The second write needs no read either, and the value 7 kept before it must give
                 // way to 8.
                 QVERIFY(IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("ColorRed"),
                                         QStringLiteral("8")));
                 QCOMPARE(IniPrivateReadInt(file, QStringLiteral("Options"), QStringLiteral("ColorRed"), 0),
                          qint16(8));
             }),
             0u);
    // Looks at the file's own bytes, since the reads above would also give 8 if it had only been
    // kept and never written.
    QVERIFY(tintora::test::FileBytes(file).contains("ColorRed=8\n"));
}

void tst_IniKept::recentColorReadsAtMostOnce()
{
    const QString file = path(QStringLiteral("recent.INI"));
    WriteBytes(file, "[Recent]\nColor1=#000001\nColor2=#000002\n");
    Settle(file);
    RecentColorStore store(file);
    // The first list is the one read allowed. The file has settled, so its content may be kept for
    // the Add that follows.
    QCOMPARE(ReadsOf([&] { QCOMPARE(store.list().colors().size(), qsizetype(2)); }), 1u);
    // Read under the lock, judged, written: nothing changed since, nothing read.
    QCOMPARE(ReadsOf([&] { QVERIFY(store.Add(0x030000)); }), 0u);
    // Twenty different colours, 0x040000 to 0x040013. Each Add follows a fresh write, so one read
    // is allowed for each.
    for (int i = 0; i < 20; ++i)
        QVERIFY(ReadsOf([&] { QVERIFY(store.Add(0x040000 + i)); }) <= 1u);
    // By now 2 + 1 + 20 = 23 colours have gone in, but the list holds no more than
    // kRecentColorsMax. The latest one stands first.
    QCOMPARE(RecentColorsRead(file).colors().size(), qsizetype(kRecentColorsMax));
    QCOMPARE(RecentColorsRead(file).colors().first(), 0x040000 + 19);
}

QTEST_GUILESS_MAIN(tst_IniKept)
#include "tst_ini_kept.moc"
