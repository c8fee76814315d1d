/*
 * Checks the mapping from a colour to the nearest one a display of a given bit depth shows solid.
 * A table pins single results: above 8 bits the colour comes back unchanged, while at 8, 4 and 1
 * bits it moves to a member of a small set. Two sweeps then test the general rules behind the
 * table, identity at high depths and stability when the result is mapped again.
 */
#include "color/ColorValue.h"
#include "color/NearestSolidColor.h"

#include <QTest>

using namespace tintora;

class tst_NearestSolidColor : public QObject
{
    Q_OBJECT
  private slots:
    void depths_data();
    void depths();
    void trueColorIsIdentity();
    void sixteenBitsIsIdempotent();
};

void tst_NearestSolidColor::depths_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<qint32>("nearest");
    QTest::newRow("24 orange") << 24 << ComposeColor(255, 128, 0) << ComposeColor(255, 128, 0);
    QTest::newRow("32 odd") << 32 << ComposeColor(1, 2, 3) << ComposeColor(1, 2, 3);
    // More than 256 colours: every colour is its own nearest solid colour,
    // whatever bits the display drops when it scans it out.
    QTest::newRow("16 orange") << 16 << ComposeColor(255, 128, 0) << ComposeColor(255, 128, 0);
    QTest::newRow("16 low bits") << 16 << ComposeColor(7, 7, 7) << ComposeColor(7, 7, 7);
    QTest::newRow("16 white") << 16 << ComposeColor(255, 255, 255) << ComposeColor(255, 255, 255);
    QTest::newRow("15 orange") << 15 << ComposeColor(255, 128, 0) << ComposeColor(255, 128, 0);
    QTest::newRow("15 odd") << 15 << ComposeColor(1, 2, 3) << ComposeColor(1, 2, 3);
    QTest::newRow("9 odd") << 9 << ComposeColor(1, 2, 3) << ComposeColor(1, 2, 3);
    QTest::newRow("8 orange to red") << 8 << ComposeColor(255, 100, 0) << ComposeColor(255, 0, 0);
    // The sample is 5, 1 and 2 away from the cream expected here but 5, 5 and 17 away from white.
    // The same sample at 4 bits below must land on white.
    QTest::newRow("8 near cream") << 8 << ComposeColor(250, 250, 238) << ComposeColor(255, 251, 240);
    QTest::newRow("8 mid grey") << 8 << ComposeColor(128, 128, 128) << ComposeColor(128, 128, 128);
    QTest::newRow("4 near cream is white") << 4 << ComposeColor(250, 250, 238) << ComposeColor(255, 255, 255);
    QTest::newRow("1 dark") << 1 << ComposeColor(20, 20, 20) << ComposeColor(0, 0, 0);
}

void tst_NearestSolidColor::depths()
{
    QFETCH(int, depth);
    QFETCH(qint32, color);
    QFETCH(qint32, nearest);
    QCOMPARE(NearestSolidColor(color, depth), nearest);
}

void tst_NearestSolidColor::trueColorIsIdentity()
{
    // The step 4099 is 4096 + 3, so each step moves the lowest byte by 3 and the middle one by 16,
    // and the components vary out of phase.
    for (int depth : {15, 16, 24, 32})
        for (qint32 c = 0; c <= kMaxColor; c += 4099)
            QCOMPARE(NearestSolidColor(c, depth), c);
}

// What the display shows solid, it shows as itself.
void tst_NearestSolidColor::sixteenBitsIsIdempotent()
{
    // At 4 and 8 bits the first mapping may change the colour; only the second must not. The step
    // 65537 is 0x010001, so sample k has k in both its lowest and highest byte.
    for (int depth : {4, 8, 15, 16}) {
        for (qint32 c = 0; c <= kMaxColor; c += 65537) {
            const qint32 n = NearestSolidColor(c, depth);
            QCOMPARE(NearestSolidColor(n, depth), n);
        }
    }
}

QTEST_APPLESS_MAIN(tst_NearestSolidColor)
#include "tst_nearestsolidcolor.moc"
