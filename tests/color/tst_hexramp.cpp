/*
 * Checks a slider ramp that runs from black through red and yellow to white, and the way back from
 * a colour to a slider position. RampColor turns a position into components, RampPosition turns
 * components into a position, and RampThumbPosition also takes the current position into account.
 * The last one matters where two neighbouring positions show one colour, since the colour alone
 * can then name just one of them. The loops go through the whole range up to kRampMax, while the
 * tables pin single values.
 */
#include "color/HexRamp.h"

#include <QTest>
#include <algorithm>

using namespace tintora;

class tst_HexRamp : public QObject
{
    Q_OBJECT
  private slots:
    void knownPoints_data();
    void knownPoints();
    void positionOfColor_data();
    void positionOfColor();
    void thumbNeverMovesByItself();
    void segmentsHoldTheirComponents();
    void thumbStaysOnSameColour_data();
    void thumbStaysOnSameColour();
    void singleStepsReachEveryPosition();
};

void tst_HexRamp::knownPoints_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("red 128") << 128 << 128 << 0 << 0;
    QTest::newRow("pure red") << 255 << 255 << 0 << 0;
    // Green is the distance into the segment, 257 - 256 = 1. Position 256 itself therefore adds no
    // green and shows the same red as 255.
    QTest::newRow("first of segment 2") << 257 << 255 << 1 << 0;
    QTest::newRow("yellow") << 511 << 255 << 255 << 0;
    QTest::newRow("first of segment 3") << 513 << 255 << 255 << 1;
    QTest::newRow("white") << 767 << 255 << 255 << 255;
}

void tst_HexRamp::knownPoints()
{
    QFETCH(int, position);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    const RampComponents c = RampColor(qint16(position));
    QCOMPARE(int(c.red), r);
    QCOMPARE(int(c.green), g);
    QCOMPARE(int(c.blue), b);
}

void tst_HexRamp::positionOfColor_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("position");
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("red 128") << 128 << 0 << 0 << 128;
    QTest::newRow("pure red") << 255 << 0 << 0 << 255;
    // A colour that is not on the ramp is placed by its last component that is not zero: blue
    // first, then green, then red. Here blue is 0 and green is 20, so the position is 256 + 20 =
    // 276 and the red of 10 has no say.
    QTest::newRow("off the path, green decides") << 10 << 20 << 0 << 276;
    QTest::newRow("off the path, blue decides") << 0 << 0 << 1 << 513;
    QTest::newRow("white") << 255 << 255 << 255 << 767;
}

void tst_HexRamp::positionOfColor()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, position);
    const int p = RampPosition(qint16(r), qint16(g), qint16(b));
    QCOMPARE(p, position);
    QVERIFY(p >= 0 && p <= kRampMax);
    if (b > 0)
        QVERIFY(p >= 512);
    else if (g > 0)
        QVERIFY(p >= 256 && p <= 511);
}

// Every ramp position gives a colour (after the number boxes cut it to
// 0..255) that comes back to a position showing the very same colour.
void tst_HexRamp::thumbNeverMovesByItself()
{
    auto cut = [](qint16 c) { return qint16(std::min<int>(c, 255)); };
    for (int v = 0; v <= kRampMax; ++v) {
        const RampComponents c = RampColor(qint16(v));
        const qint16 back = RampPosition(cut(c.red), cut(c.green), cut(c.blue));
        const RampComponents again = RampColor(back);
        QVERIFY2(back >= 0 && back <= kRampMax, qPrintable(QString::number(v)));
        // Colours are compared and not positions, since 255 and 256 both show pure red and the way
        // back from that colour gives 255.
        QVERIFY2(cut(again.red) == cut(c.red) && cut(again.green) == cut(c.green) &&
                     cut(again.blue) == cut(c.blue),
                 qPrintable(QStringLiteral("position %1 came back as %2").arg(v).arg(back)));
        // And it comes back to exactly where it was, but where two positions show one colour.
        if (back != v)
            QVERIFY2(v == 256 || v == 512 || v == 768, qPrintable(QString::number(v)));
    }
}

// Checks the components that a stretch holds fixed: while red rises, green and blue stay 0; while
// green rises, red is 255 and blue 0; while blue rises, red and green are 255.
void tst_HexRamp::segmentsHoldTheirComponents()
{
    for (int v = 0; v <= 255; ++v) {
        const RampComponents c = RampColor(qint16(v));
        QVERIFY(c.red == v && c.green == 0 && c.blue == 0);
    }
    for (int v = 256; v <= 511; ++v) {
        const RampComponents c = RampColor(qint16(v));
        QVERIFY(c.red == 255 && c.blue == 0);
    }
    for (int v = 512; v <= kRampMax; ++v) {
        const RampComponents c = RampColor(qint16(v));
        QVERIFY(c.red == 255 && c.green == 255);
    }
}

// The thumb stays put if its position already shows the colour: at 256 pure red keeps 256, though
// the colour alone maps to 255. Otherwise it moves to the colour's own position, as (255, 1, 0)
// takes it to 256 + 1 = 257.
void tst_HexRamp::thumbStaysOnSameColour_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("thumb");
    QTest::newRow("256 shows pure red") << 256 << 255 << 0 << 0 << 256;
    QTest::newRow("255 shows pure red") << 255 << 255 << 0 << 0 << 255;
    QTest::newRow("512 shows yellow") << 512 << 255 << 255 << 0 << 512;
    QTest::newRow("768 shows white") << 768 << 255 << 255 << 255 << 768;
    QTest::newRow("another colour moves it") << 256 << 255 << 1 << 0 << 257;
    QTest::newRow("off the path moves it") << 300 << 10 << 20 << 0 << 276;
    QTest::newRow("black from anywhere") << 700 << 0 << 0 << 0 << 0;
}

void tst_HexRamp::thumbStaysOnSameColour()
{
    QFETCH(int, current);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, thumb);
    QCOMPARE(int(RampThumbPosition(qint16(current), qint16(r), qint16(g), qint16(b))), thumb);
}

// A step of one from any position, up or down, lands where it was sent: the
// colour the new position gives leaves the thumb there.
void tst_HexRamp::singleStepsReachEveryPosition()
{
    auto cut = [](qint16 c) { return qint16(std::min<int>(c, 255)); };
    for (int v = 0; v <= kRampMax; ++v) {
        // Stepping up from 255 is the hard case: 256 shows the same red, and a position worked out
        // from the colour alone would be 255 again, so the thumb could not get past it.
        for (int to : {v - 1, v + 1}) {
            // Each end has one neighbour; from 0 the step down would ask for -1.
            if (to < 0 || to > kRampMax)
                continue;
            const RampComponents c = RampColor(qint16(to));
            const qint16 thumb = RampThumbPosition(qint16(to), cut(c.red), cut(c.green), cut(c.blue));
            QVERIFY2(thumb == to,
                     qPrintable(QStringLiteral("%1 to %2 left it at %3").arg(v).arg(to).arg(thumb)));
        }
    }
}

QTEST_APPLESS_MAIN(tst_HexRamp)
#include "tst_hexramp.moc"
