// A settings file written in place (it has a second hard link) on a small
// disk filled to its last page, which the test mounts in a mount namespace
// of its own (started through unshare, see os.cmake, so that it needs no
// root).
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace tintora;

// Checks what WriteFileSafely does with a file of two names when the disk has no free page. The
// disk is mounted once; each test then writes a file just under one page, links it, fills the rest
// and saves a new content. A save that needs another page must fail and change nothing, while one
// that fits the page already held must land under both names. The content read beforehand is
// handed to the save, so reading always comes between Prepare and the write.
class tst_FullDisk : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    // Declared first, and Qt Test runs slots in that order, so no failing save of another test
    // comes before the one expected to warn.
    void theUserIsToldOnce();
    void growthWithoutRoomLeavesTheFileAsItWas_data();
    void growthWithoutRoomLeavesTheFileAsItWas();
    void writesThatNeedNoNewRoomStillLand_data();
    void writesThatNeedNoNewRoomStillLand();
    void growthLandsOnceThereIsRoom();

  private:
    QByteArray path(const char *name) const { return QFile::encodeName(disk_.path()) + '/' + name; }
    static QByteArray Read(const QByteArray &file);
    // Writes the settings file and its second link, then fills the disk.
    void Prepare(const QByteArray &bytes);
    void Fill();

    QTemporaryDir disk_;
    // Set only once the mount has succeeded, so that cleanupTestCase does not unmount something
    // that was never mounted.
    bool mounted_ = false;
};

// 64 bytes short of one 4 KiB page, with the line that must survive at its
// end.
static QByteArray OnePage()
{
    const QByteArray sentinel = "\r\nSentinel=do-not-lose-me\r\n";
    QByteArray text = "[Options]\r\n";
    while (text.size() < 4096)
        text += "Filler=0123456789abcdef0123456789abcdef\r\n";
    // 4005 bytes of text and the 27 of the sentinel make 4032. The cut may fall inside a filler
    // line, so the sentinel brings its own line break in front.
    return text.left(4096 - 64 - sentinel.size()) + sentinel;
}

void tst_FullDisk::initTestCase()
{
    QVERIFY(disk_.isValid());
    // A mount namespace of this process's own, whatever started it: the
    // disk is never seen outside, and goes with the process.
    QVERIFY2(::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0,
             qPrintable(QStringLiteral("no mount namespace of its own: %1")
                            .arg(QString::fromLocal8Bit(strerror(errno)))));
    QVERIFY2(
        ::mount("tmpfs", QFile::encodeName(disk_.path()).constData(), "tmpfs", 0, "size=64k,mode=0700") == 0,
        qPrintable(
            QStringLiteral("cannot mount a small disk: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
    mounted_ = true;
}

void tst_FullDisk::cleanupTestCase()
{
    if (mounted_)
        ::umount(QFile::encodeName(disk_.path()).constData());
}

void tst_FullDisk::init()
{
    // Runs before each row too, so leftovers cannot take up room. Names that do not exist are
    // simply passed over by unlink.
    cleanup();
}

void tst_FullDisk::cleanup()
{
    for (const char *name : {"tintora.INI", "second-link.INI", "filler"})
        ::unlink(path(name).constData());
}

QByteArray tst_FullDisk::Read(const QByteArray &file)
{
    QFile f(QFile::decodeName(file));
    // The substitute text differs from all expected contents, so a failed read cannot pass for a
    // match.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void tst_FullDisk::Prepare(const QByteArray &bytes)
{
    QFile file(QFile::decodeName(path("tintora.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closed before the disk is filled, as buffered bytes written later would find no room.
    file.close();
    QCOMPARE(::link(path("tintora.INI").constData(), path("second-link.INI").constData()), 0);
    Fill();
}

void tst_FullDisk::Fill()
{
    const int fd = ::open(path("filler").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    QVERIFY(fd >= 0);
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // To the last byte of the last page.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
    // An empty file can still be created, but its first byte needs a page. The result is kept
    // before close and unlink, which could change errno, and checked after the probe is gone.
    const int probe = ::open(path("probe").constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(probe >= 0);
    const bool full = ::write(probe, block.constData(), size_t(block.size())) < 0 && errno == ENOSPC;
    ::close(probe);
    ::unlink(path("probe").constData());
    QVERIFY2(full, "the disk is not full");
}

void tst_FullDisk::theUserIsToldOnce()
{
    const QByteArray page = OnePage();
    Prepare(page);
    const QRegularExpression told(
        QStringLiteral("no room left on the disk for .*/tintora.INI; it is kept as it was"));
    QTest::ignoreMessage(QtWarningMsg, told);
    const RegularFileContent existing = ReadRegularFile(path("tintora.INI"), 1 << 20);
    // Twice 4032 bytes is 8064, which needs a second page.
    QVERIFY(!WriteFileSafely(path("tintora.INI"), page + page, existing));
    // Every later save meets the same disk: once is enough.
    QTest::failOnWarning(told);
    QVERIFY(!WriteFileSafely(path("tintora.INI"), page + page + page, existing));
}

void tst_FullDisk::growthWithoutRoomLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray page = OnePage();
    QByteArray recent = page;
    // The 76 new bytes make 4108, and the sentinel moves from 4007 to 4083, across the page edge
    // at 4096.
    recent.insert(page.indexOf("Sentinel"),
                  "[Recent]\r\nColor1=#123456\r\nColor2=#ABCDEF\r\nColor3=#FEDCBA\r\nColor4=#654321\r\n\r\n");
    QTest::newRow("a new recent colour across the page edge") << page << recent;
    QByteArray grown = page;
    // Here 70 bytes at the front make 4102 and shift nearly the whole file.
    grown.replace(
        "[Options]\r\n",
        "[Options]\r\nHexNotation=HTML\r\nSaveWindowPosition=1\r\nCopyOnPick=1\r\nMonospaceHex=0\r\n");
    QTest::newRow("new keys at the start") << page << grown;
    QTest::newRow("a file twice its size") << page << page + page;
}

void tst_FullDisk::growthWithoutRoomLeavesTheFileAsItWas()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QCOMPARE(before.size() / 4096, 0);
    QVERIFY(after.size() > 4096);
    Prepare(before);
    const RegularFileContent existing = ReadRegularFile(path("tintora.INI"), 1 << 20);
    QCOMPARE(existing.state, FileReadState::Whole);
    // Two links are the precondition for this test; both names are read again at the end.
    QCOMPARE(existing.facts.links, nlink_t(2));
    // Cleared so that the ENOSPC checked below can only stem from this save.
    errno = 0;
    QVERIFY(!WriteFileSafely(path("tintora.INI"), after, existing));
    QCOMPARE(errno, ENOSPC);
    QCOMPARE(Read(path("tintora.INI")), before);
    QCOMPARE(Read(path("second-link.INI")), before);
}

void tst_FullDisk::writesThatNeedNoNewRoomStillLand_data()
{
    QTest::addColumn<QByteArray>("after");
    QByteArray changed = OnePage();
    // Both values are 14 characters long, so the size stays at 4032.
    changed.replace("do-not-lose-me", "kept-and-moved");
    QTest::newRow("same length") << changed;
    QByteArray shorter = OnePage();
    shorter.replace("Filler=0123456789abcdef0123456789abcdef\r\n", "");
    QTest::newRow("shorter") << shorter;
    // 17 more bytes give 4049, still inside the page the file already holds.
    QTest::newRow("a little longer, in the same page") << OnePage() + "Extra=1\r\nMore=2\r\n";
}

void tst_FullDisk::writesThatNeedNoNewRoomStillLand()
{
    QFETCH(QByteArray, after);
    Prepare(OnePage());
    const RegularFileContent existing = ReadRegularFile(path("tintora.INI"), 1 << 20);
    QVERIFY(WriteFileSafely(path("tintora.INI"), after, existing));
    QCOMPARE(Read(path("tintora.INI")), after);
    QCOMPARE(Read(path("second-link.INI")), after);
}

void tst_FullDisk::growthLandsOnceThereIsRoom()
{
    const QByteArray page = OnePage();
    Prepare(page);
    const RegularFileContent existing = ReadRegularFile(path("tintora.INI"), 1 << 20);
    QVERIFY(!WriteFileSafely(path("tintora.INI"), page + page, existing));
    // Removing the filler frees its pages. The content read before the failed save is used again,
    // which works because that save left the file unchanged.
    QCOMPARE(::unlink(path("filler").constData()), 0);
    QVERIFY(WriteFileSafely(path("tintora.INI"), page + page, existing));
    QCOMPARE(Read(path("second-link.INI")), page + page);
}

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
