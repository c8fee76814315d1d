/*
 * Checks the texts made from display figures: numbers with and without thousands separators, a
 * resolution, and the names of the boxes ticked for a set of capability bits. Most tests are
 * pairs, where a _data function fills a table and Qt Test runs the function of the same name once
 * for each row. Nothing is shared between tests, so rows and tests can be added or moved freely.
 */
#include "dialogs/DisplayTexts.h"

#include <QSet>
#include <QtTest>

using namespace tintora;

class tst_DisplayTexts : public QObject
{
    Q_OBJECT

  private slots:
    void grouped_data();
    void grouped();
    void groupedInAnotherLocale();
    void plain_data();
    void plain();
    void resolution_data();
    void resolution();
    void tickedBoxes_data();
    void tickedBoxes();
    void everyBoxHasItsOwnBit();
};

void tst_DisplayTexts::grouped_data()
{
    // The column is a double because 4,294,967,296, which is 2 to the power of 32, is one more
    // than an unsigned 32-bit integer can hold.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("24 bits") << 16777216.0 << "16,777,216";
    QTest::newRow("32 bits") << 4294967296.0 << "4,294,967,296";
    QTest::newRow("8 bits") << 256.0 << "256";
    QTest::newRow("1 bit 4 planes") << 8.0 << "8";
    QTest::newRow("just a thousand") << 1000.0 << "1,000";
    QTest::newRow("zero is empty") << 0.0 << "";
}

void tst_DisplayTexts::grouped()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The tests run in the C locale, which on its own leaves groups out.
    QCOMPARE(FormatGroupedNumber(value), expected);
    QCOMPARE(FormatGroupedNumber(value, QLocale::c()), expected);
}

void tst_DisplayTexts::groupedInAnotherLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The separator follows the locale passed in, so German gives dots where the C locale rows
    // expect commas. Zero stays empty here too.
    QCOMPARE(FormatGroupedNumber(16777216.0, german), QStringLiteral("16.777.216"));
    QCOMPARE(FormatGroupedNumber(0.0, german), QString());
}

void tst_DisplayTexts::plain_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("96 DPI") << 96.0 << "96";
    QTest::newRow("120 DPI") << 120.0 << "120";
    QTest::newRow("no grouping") << 1200.0 << "1200";
    QTest::newRow("zero is empty") << 0.0 << "";
}

void tst_DisplayTexts::plain()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatPlainNumber(value), expected);
}

void tst_DisplayTexts::resolution_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("expected");
    // Both figures are above 999, so a grouping formatter used by mistake would show up as 1,280 x
    // 1,024.
    QTest::newRow("no thousands separator") << 1280 << 1024 << "1280 x 1024";
    QTest::newRow("XGA") << 1024 << 768 << "1024 x 768";
    QTest::newRow("4K") << 3840 << 2160 << "3840 x 2160";
}

void tst_DisplayTexts::resolution()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, expected);
    QCOMPARE(ResolutionText(width, height), expected);
}

void tst_DisplayTexts::tickedBoxes_data()
{
    QTest::addColumn<int>("caps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("0x0001 BitBlt only") << 0x0001 << QStringList{"chkBitBlt"};
    QTest::newRow("0x0080 DIB only") << 0x0080 << QStringList{"chkDIBitmap"};
    QTest::newRow("0x0008 bitmaps > 64k only") << 0x0008 << QStringList{"chkBitmap64"};
    QTest::newRow("0x0002 banding") << 0x0002 << QStringList{"chkBanding"};
    QTest::newRow("0x0004 scaling") << 0x0004 << QStringList{"chkScaling"};
    QTest::newRow("0x0200 DIB to device") << 0x0200 << QStringList{"chkDIBToDev"};
    QTest::newRow("0x0400 big fonts") << 0x0400 << QStringList{"chkBigFont"};
    QTest::newRow("0x0800 StretchBlt") << 0x0800 << QStringList{"chkStretchBlt"};
    QTest::newRow("0x1000 flood fill") << 0x1000 << QStringList{"chkFloodFill"};
    QTest::newRow("0x2000 StretchDIB") << 0x2000 << QStringList{"chkStretchDIB"};
    QTest::newRow("none") << 0 << QStringList{};
    // 0x4170 is 0x4000 + 0x0100 + 0x0040 + 0x0020 + 0x0010, and none of these belongs to a box, so
    // unknown bits must be passed over quietly.
    QTest::newRow("bits no box shows") << 0x4170 << QStringList{};
    // 0x2E89 is 0x2000 + 0x0800 + 0x0400 + 0x0200 + 0x0080 + 0x0008 + 0x0001, seven bits for seven
    // boxes. The lists are compared in order, and that order is not by bit value: chkDIBitmap
    // (0x0080) comes before chkBitBlt (0x0001).
    QTest::newRow("this display") << 0x2E89 << QStringList{"chkDIBitmap",  "chkBitBlt",  "chkBitmap64",
                                                           "chkDIBToDev",  "chkBigFont", "chkStretchBlt",
                                                           "chkStretchDIB"};
}

void tst_DisplayTexts::tickedBoxes()
{
    QFETCH(int, caps);
    QFETCH(QStringList, expected);
    QCOMPARE(TickedCapabilityBoxes(caps), expected);
}

void tst_DisplayTexts::everyBoxHasItsOwnBit()
{
    // A set drops duplicates, so in a table of ten boxes two that share a bit or a name would
    // leave nine entries and fail the size checks below.
    QSet<qint32> bits;
    QSet<QString> names;
    for (const CapabilityBox &box : CapabilityBoxes()) {
        QCOMPARE(qPopulationCount(quint32(box.bit)), 1u);
        bits.insert(box.bit);
        names.insert(QString::fromLatin1(box.name));
    }
    QCOMPARE(bits.size(), 10);
    QCOMPARE(names.size(), 10);
}

// Only text is made here, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_DisplayTexts)
#include "tst_displaytexts.moc"
