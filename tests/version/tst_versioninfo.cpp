/*
 * Checks the version text and the word size text against tables of expected strings. Each _data
 * slot fills a table, and QtTest then runs the slot of the same name once per row, so column names
 * and types must match what QFETCH asks for.
 */
#include "version/VersionInfo.h"

#include <QtTest>

using namespace tintora;

class tst_VersionInfo : public QObject
{
    Q_OBJECT

  private slots:
    void versionText_data();
    void versionText();
    void wordSize_data();
    void wordSize();
};

void tst_VersionInfo::versionText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("expected");
    // A zero revision goes together with its dot, while the minor number keeps its own zero: 10
    // must not shrink to 1.
    QTest::newRow("this release, revision 0 left out") << 1 << 10 << 0 << "Version 1.10";
    QTest::newRow("revision shown, no leading zero") << 1 << 5 << 3 << "Version 1.5.3";
    QTest::newRow("minor below ten") << 1 << 5 << 0 << "Version 1.5";
    QTest::newRow("minor 0 is kept") << 2 << 0 << 0 << "Version 2.0";
    QTest::newRow("minor 0, revision 1") << 2 << 0 << 1 << "Version 2.0.1";
    QTest::newRow("large numbers") << 12 << 345 << 6789 << "Version 12.345.6789";
}

void tst_VersionInfo::versionText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, expected);
    // The columns hold int and are narrowed only here, so a row's numbers must fit qint16, at most
    // 32767.
    QCOMPARE(VersionText(qint16(major), qint16(minor), qint16(revision)), expected);
}

void tst_VersionInfo::wordSize_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("64") << 64 << "(64-bit)";
    QTest::newRow("32") << 32 << "(32-bit)";
}

void tst_VersionInfo::wordSize()
{
    QFETCH(int, bits);
    QFETCH(QString, expected);
    QCOMPARE(WordSizeText(bits), expected);
}

QTEST_APPLESS_MAIN(tst_VersionInfo)
#include "tst_versioninfo.moc"
