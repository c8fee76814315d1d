/*
 * Checks that a path taken from the system as raw bytes turns into a QString and back without
 * losing a byte, whether or not it is valid UTF-8, and that the folder part of a byte path is
 * found. Valid UTF-8 must also read as ordinary text.
 */
#include "os/NativePath.h"

#include <QTest>

using namespace tintora;

class tst_NativePath : public QObject
{
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
    void folderOfPath_data();
    void folderOfPath();
};

void tst_NativePath::roundTrip_data()
{
    QTest::addColumn<QByteArray>("native");
    QTest::addColumn<bool>("utf8");

    QTest::newRow("ASCII") << QByteArray("/opt/tintora/tintora") << true;
    QTest::newRow("UTF-8") << QByteArray("/home/zo\xc3\xab/caf\xc3\xa9/\xe2\x82\xac") << true;
    QTest::newRow("UTF-8 beyond the first plane") << QByteArray("/tmp/\xf0\x9f\x8e\xa8") << true;
    QTest::newRow("Latin-1 byte") << QByteArray("/tmp/caf\xe9/tintora") << false;
    QTest::newRow("bytes that are never UTF-8") << QByteArray("/tmp/\xff\xfe/x") << false;
    QTest::newRow("lone continuation byte") << QByteArray("/tmp/\x80") << false;
    QTest::newRow("cut sequence") << QByteArray("/tmp/\xe2\x82") << false;
    // A lax decoder would read C0 AF as a slash and so add a folder level; the separator count in
    // roundTrip catches that.
    QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf") << false;
    // These bytes would spell U+DC80, half of a surrogate pair, which valid UTF-8 may not contain.
    QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xed\xb2\x80") << false;
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << QByteArray("/tmp/\xf4\x90\x80\x80") << false;
    QTest::newRow("mixed") << QByteArray("/tmp/caf\xc3\xa9-\xe9-\xf0\x9f\x8e\xa8\xff") << false;
}

void tst_NativePath::roundTrip()
{
    QFETCH(QByteArray, native);
    QFETCH(bool, utf8);

    const QString path = PathFromNative(native);
    QCOMPARE(NativePath(path), native);
    // For other bytes just the way back is fixed, not how the text looks.
    if (utf8)
        QCOMPARE(path, QString::fromUtf8(native));
    // The folder separators stay where they are.
    QCOMPARE(path.count(QLatin1Char('/')), native.count('/'));
}

void tst_NativePath::folderOfPath_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("folder");

    QTest::newRow("file in a folder") << QByteArray("/a/b/c.INI") << QByteArray("/a/b");
    // The root keeps its slash, as an empty folder name would mean something else.
    QTest::newRow("file in the root") << QByteArray("/c.INI") << QByteArray("/");
    // A name without a slash lies in the current folder.
    QTest::newRow("bare name") << QByteArray("c.INI") << QByteArray(".");
    QTest::newRow("relative") << QByteArray("a/c.INI") << QByteArray("a");
}

void tst_NativePath::folderOfPath()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, folder);
    QCOMPARE(FolderOfPath(path), folder);
}

QTEST_GUILESS_MAIN(tst_NativePath)
#include "tst_nativepath.moc"
