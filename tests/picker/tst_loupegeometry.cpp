/*
 * Tests the arithmetic behind the loupe as plain functions, without windows or a pointer: mapping
 * between device and logical pixels, finding a monitor for a point, placing the loupe, nudging the
 * pointer, and sizing and indexing the zoom cells. Nearly all of it is table-driven, with a _data
 * slot supplying named rows to the slot of the same name. The monitor lookup and the nudges share
 * the layout from TwoMonitors(), whose gaps provide the awkward cases. The last test matches a
 * list of named rectangles to Qt's screens, which is where scale and logical origin come from.
 */
#include "picker/LoupeGeometry.h"

#include <QTest>

using namespace tintora;

// Lets QVariant carry these lists, which the test data columns rely on. The macro has to stand
// outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(QList<tintora::MonitorGeometry>)
Q_DECLARE_METATYPE(QList<tintora::LogicalScreen>)

class tst_LoupeGeometry : public QObject
{
    Q_OBJECT
  private slots:
    void deviceToLogical_data();
    void deviceToLogical();
    void everyDevicePixelRoundTrips_data();
    void everyDevicePixelRoundTrips();
    void monitorAt_data();
    void monitorAt();
    void loupeRect_data();
    void loupeRect();
    void nudge_data();
    void nudge();
    void sourceOffset_data();
    void sourceOffset();
    void cellSize_data();
    void cellSize();
    void matchMonitors_data();
    void matchMonitors();
};

namespace
{

// Takes the scale before the logical origin, while the struct is filled with the origin first, so
// mind the order when editing either.
MonitorGeometry Monitor(QRect device, qreal scale, QPoint logicalOrigin)
{
    return {QString(), device, logicalOrigin, scale};
}

// Two monitors side by side, the right one smaller and lower, as in the
// two-monitor end-to-end test.
QList<MonitorGeometry> TwoMonitors()
{
    // The left monitor covers x 0 to 1399 and y 0 to 1049, the right one x 1400 to 2679 and y 250
    // to 1273. That leaves a gap above the right monitor and another below the left one, where a
    // point lies on no monitor.
    return {Monitor(QRect(0, 0, 1400, 1050), 1, QPoint(0, 0)),
            Monitor(QRect(1400, 250, 1280, 1024), 2, QPoint(1400, 250))};
}

} // namespace

void tst_LoupeGeometry::deviceToLogical_data()
{
    QTest::addColumn<QRect>("device");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("devicePoint");
    QTest::addColumn<QPointF>("logicalPoint");
    const QRect origin(0, 0, 1280, 1024);
    QTest::newRow("1x corner") << origin << 1.0 << QPointF(0, 0) << QPointF(0, 0);
    QTest::newRow("1x last pixel") << origin << 1.0 << QPointF(1279, 1023) << QPointF(1279, 1023);
    QTest::newRow("1.25x") << origin << 1.25 << QPointF(1000, 500) << QPointF(800, 400);
    // Logical positions keep their fraction: 1 / 1.25 is 0.8 and 3 / 1.25 is 2.4. Rounding them
    // would make neighbouring device pixels collide.
    QTest::newRow("1.25x odd pixel") << origin << 1.25 << QPointF(1, 3) << QPointF(0.8, 2.4);
    QTest::newRow("1.5x") << origin << 1.5 << QPointF(3, 1023) << QPointF(2, 682);
    QTest::newRow("2x") << origin << 2.0 << QPointF(1279, 1) << QPointF(639.5, 0.5);
    // Qt keeps a screen's corner where the device has it and scales within.
    const QRect right(1400, 250, 1280, 1024);
    QTest::newRow("2x right monitor corner") << right << 2.0 << QPointF(1400, 250) << QPointF(1400, 250);
    // Only the distance from the corner is scaled: 1500 is 100 pixels in, which becomes 50, giving
    // 1450; 450 is 200 down, which becomes 100, giving 350.
    QTest::newRow("2x right monitor inside") << right << 2.0 << QPointF(1500, 450) << QPointF(1450, 350);
    QTest::newRow("1.25x right monitor") << right << 1.25 << QPointF(1405, 255) << QPointF(1404, 254);
    // With a corner left of and above zero the same rule holds: -1917 is 3 pixels in from -1920, 3
    // / 1.5 is 2, and the result is -1918.
    QTest::newRow("1.5x negative origin")
        << QRect(-1920, -300, 1920, 1080) << 1.5 << QPointF(-1917, -297) << QPointF(-1918, -298);
}

void tst_LoupeGeometry::deviceToLogical()
{
    QFETCH(QRect, device);
    QFETCH(qreal, scale);
    QFETCH(QPointF, devicePoint);
    QFETCH(QPointF, logicalPoint);
    const MonitorGeometry m = Monitor(device, scale, device.topLeft());
    const QPointF logical = DeviceToLogical(m, devicePoint);
    // Values such as 0.8 have no exact binary form, so the comparison allows a tiny difference.
    QVERIFY2(qAbs(logical.x() - logicalPoint.x()) < 1e-9 && qAbs(logical.y() - logicalPoint.y()) < 1e-9,
             qPrintable(QStringLiteral("got %1, %2").arg(logical.x()).arg(logical.y())));
    // The way back starts from the expected logical point, not from the computed one, so an error
    // in one direction can't be hidden by the opposite error in the other.
    const QPointF back = LogicalToDevice(m, logicalPoint);
    QVERIFY(qAbs(back.x() - devicePoint.x()) < 1e-9 && qAbs(back.y() - devicePoint.y()) < 1e-9);
}

void tst_LoupeGeometry::everyDevicePixelRoundTrips_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("device");
    for (qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("%.2fx at origin", scale) << scale << QRect(0, 0, 640, 480);
        QTest::addRow("%.2fx off origin", scale) << scale << QRect(1400, 250, 640, 480);
    }
}

// No device pixel is skipped or doubled by the mapping: each comes back to
// itself after rounding, and neighbours stay distinct.
void tst_LoupeGeometry::everyDevicePixelRoundTrips()
{
    QFETCH(qreal, scale);
    QFETCH(QRect, device);
    const MonitorGeometry m = Monitor(device, scale, device.topLeft());
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the <= in both
    // loops.
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QPointF back = LogicalToDevice(m, DeviceToLogical(m, QPointF(x, y)));
            // Rounds to the nearest pixel because the way there and back may end a hair below the
            // whole number; cutting off the fraction would then land one pixel too low.
            if (qRound(back.x()) != x || qRound(back.y()) != y)
                QFAIL(qPrintable(
                    QStringLiteral("%1, %2 came back as %3, %4").arg(x).arg(y).arg(back.x()).arg(back.y())));
        }
    }
}

void tst_LoupeGeometry::monitorAt_data()
{
    QTest::addColumn<QList<MonitorGeometry>>("monitors");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    // An empty list gives -1, so callers have to check the index before they use it.
    QTest::newRow("no monitors") << QList<MonitorGeometry>() << QPoint(0, 0) << -1;
    QTest::newRow("left monitor") << TwoMonitors() << QPoint(1399, 0) << 0;
    QTest::newRow("right monitor first pixel") << TwoMonitors() << QPoint(1400, 250) << 1;
    QTest::newRow("right monitor last pixel") << TwoMonitors() << QPoint(2679, 1273) << 1;
    // A point in a gap goes to the closer monitor. This one is 240 pixels above the right monitor
    // but 601 to the right of the left one's last column, so the answer is 1.
    QTest::newRow("gap above the right monitor") << TwoMonitors() << QPoint(2000, 10) << 1;
    QTest::newRow("gap below the left monitor") << TwoMonitors() << QPoint(100, 1200) << 0;
    QTest::newRow("far outside to the left") << TwoMonitors() << QPoint(-500, 500) << 0;
}

void tst_LoupeGeometry::monitorAt()
{
    QFETCH(QList<MonitorGeometry>, monitors);
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    QCOMPARE(MonitorAt(monitors, point), expected);
}

void tst_LoupeGeometry::loupeRect_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QSize>("loupe");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1280, 1024);
    const QSize loupe(162, 200);
    QTest::newRow("below right") << QPoint(100, 100) << loupe << screen << QRect(124, 124, 162, 200);
    // The last position that fits: 1094 + 24 + 162 is 1280, exactly the monitor's width. One pixel
    // further, in the next row, the sum is 1281 and the loupe moves to the other side, to 1095 -
    // 24 - 162 = 909.
    QTest::newRow("just fits on the right")
        << QPoint(1094, 100) << loupe << screen << QRect(1118, 124, 162, 200);
    QTest::newRow("flipped left at the right edge")
        << QPoint(1095, 100) << loupe << screen << QRect(1095 - 24 - 162, 124, 162, 200);
    QTest::newRow("flipped up at the bottom")
        << QPoint(100, 1000) << loupe << screen << QRect(124, 1000 - 24 - 200, 162, 200);
    QTest::newRow("flipped both in the corner")
        << QPoint(1279, 1023) << loupe << screen << QRect(1279 - 186, 1023 - 224, 162, 200);
    QTest::newRow("top left corner") << QPoint(0, 0) << loupe << screen << QRect(24, 24, 162, 200);
    // On the right monitor the loupe must stay on it, not spill left or up.
    const QRect right(1400, 250, 1280, 1024);
    QTest::newRow("right monitor, left edge")
        << QPoint(1400, 250) << QSize(324, 400) << right << QRect(1448, 298, 324, 400);
    QTest::newRow("right monitor, right edge") << QPoint(2679, 1273) << QSize(324, 400) << right
                                               << QRect(2679 - 48 - 324, 1273 - 48 - 400, 324, 400);
    // The loupe flips although another monitor could follow to the right, since only the monitor
    // passed in counts.
    QTest::newRow("left monitor at the seam")
        << QPoint(1399, 500) << loupe << QRect(0, 0, 1400, 1050) << QRect(1399 - 24 - 162, 524, 162, 200);
    // Neither side has room: to the right the loupe would end at 336 of 300, to the left it would
    // start at -36. It then sits in the monitor's corner, where it covers the pointer; staying on
    // the monitor comes first.
    QTest::newRow("monitor too small for either side")
        << QPoint(150, 150) << loupe << QRect(0, 0, 300, 300) << QRect(0, 0, 162, 200);
}

void tst_LoupeGeometry::loupeRect()
{
    QFETCH(QPoint, pointer);
    QFETCH(QSize, loupe);
    QFETCH(QRect, monitor);
    QFETCH(QRect, expected);
    // The table holds two loupe sizes, 162 by 200 and its double, and the gap doubles along with
    // the size. A new size in the table needs a look at this limit, because the expected
    // rectangles have the gap worked in.
    const int gap = loupe.width() > 300 ? 48 : 24;
    const QRect got = LoupeRect(pointer, loupe, monitor, gap);
    QCOMPARE(got, expected);
    // Holds for each row whatever its expected rectangle says, so a mistake in the table that puts
    // the loupe off the monitor is caught too.
    QVERIFY(monitor.contains(got));
}

void tst_LoupeGeometry::nudge_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("one right") << QPoint(10, 10) << QPoint(1, 0) << QPoint(11, 10);
    QTest::newRow("ten up") << QPoint(10, 30) << QPoint(0, -10) << QPoint(10, 20);
    // The step is cut short at the edge instead of being dropped: 3 - 10 is -7, which becomes 0.
    QTest::newRow("stops at the left edge") << QPoint(3, 30) << QPoint(-10, 0) << QPoint(0, 30);
    QTest::newRow("crosses onto the right monitor") << QPoint(1399, 300) << QPoint(1, 0) << QPoint(1400, 300);
    QTest::newRow("crosses back") << QPoint(1400, 300) << QPoint(-1, 0) << QPoint(1399, 300);
    // The target (1409, 100) is above the right monitor's first row, 250, and so on no monitor.
    // Pulling it back onto the left monitor returns x to 1399.
    QTest::newRow("into the gap: stays on its monitor")
        << QPoint(1399, 100) << QPoint(10, 0) << QPoint(1399, 100);
    QTest::newRow("up off the right monitor") << QPoint(2000, 255) << QPoint(0, -10) << QPoint(2000, 250);
    QTest::newRow("last pixel of all") << QPoint(2679, 1273) << QPoint(1, 1) << QPoint(2679, 1273);
}

void tst_LoupeGeometry::nudge()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, delta);
    QFETCH(QPoint, expected);
    QCOMPARE(NudgedPointer(from, delta.x(), delta.y(), TwoMonitors()), expected);
}

void tst_LoupeGeometry::sourceOffset_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("expected");
    QTest::newRow("centre cell start") << 75 << 75 << 10 << 0;
    QTest::newRow("centre cell end") << 84 << 75 << 10 << 0;
    QTest::newRow("next cell") << 85 << 75 << 10 << 1;
    // The division has to round down, not towards zero. 74 - 75 is -1, and -1 / 10 in plain
    // integer arithmetic gives 0, which would make the centre cell nearly twice as wide as the
    // others.
    QTest::newRow("just left of centre") << 74 << 75 << 10 << -1;
    QTest::newRow("a whole cell left") << 65 << 75 << 10 << -1;
    QTest::newRow("two cells left") << 64 << 75 << 10 << -2;
    // -75 / 10 is -7.5 and rounds down to -8: the area starts in the middle of a cell.
    QTest::newRow("first pixel of the area") << 0 << 75 << 10 << -8;
    QTest::newRow("one-pixel cells") << 3 << 7 << 1 << -4;
}

void tst_LoupeGeometry::sourceOffset()
{
    QFETCH(int, position);
    QFETCH(int, origin);
    QFETCH(int, cell);
    QFETCH(int, expected);
    QCOMPARE(LoupeSourceOffset(position, origin, cell), expected);
}

void tst_LoupeGeometry::cellSize_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 at 1x") << 10 << 1.0 << 10;
    // A cell is a whole number of device pixels, and halves round up: 12.5 becomes 13, and 2.5
    // below becomes 3.
    QTest::newRow("10 at 1.25x") << 10 << 1.25 << 13;
    QTest::newRow("10 at 1.5x") << 10 << 1.5 << 15;
    QTest::newRow("10 at 2x") << 10 << 2.0 << 20;
    QTest::newRow("2 at 1.25x") << 2 << 1.25 << 3;
    // 0.25 would round to 0, and a cell without width could not be divided by when looking up
    // source pixels, so 1 is the least.
    QTest::newRow("never below one") << 1 << 0.25 << 1;
}

void tst_LoupeGeometry::cellSize()
{
    QFETCH(int, zoom);
    QFETCH(qreal, scale);
    QFETCH(int, expected);
    QCOMPARE(LoupeCellSize(zoom, scale), expected);
}

void tst_LoupeGeometry::matchMonitors_data()
{
    using Monitors = QList<QPair<QString, QRect>>;
    QTest::addColumn<Monitors>("monitors");
    QTest::addColumn<QList<LogicalScreen>>("screens");
    QTest::addColumn<QList<int>>("expected");
    // Corners are in the same place as on the device while sizes are divided by the scale: 1400 /
    // 2 is 700, and 1024 / 1.25 is 819.2, kept as 819. Matching by size would therefore fail on
    // scaled screens.
    const QList<LogicalScreen> qtScreens{{QStringLiteral("DUMMY0"), QRect(0, 0, 700, 525), 2},
                                         {QStringLiteral("DUMMY1"), QRect(1400, 250, 1024, 819), 1.25}};
    // The monitors come in the opposite order to the screens, so the result shows what the numbers
    // are: for each monitor, the index of its screen.
    QTest::newRow("by name") << Monitors{{QStringLiteral("DUMMY1"), QRect(1400, 250, 1280, 1024)},
                                         {QStringLiteral("DUMMY0"), QRect(0, 0, 1400, 1050)}}
                             << qtScreens << QList<int>{1, 0};
    QTest::newRow("by corner when unnamed")
        << Monitors{{QString(), QRect(1400, 250, 1280, 1024)}} << qtScreens << QList<int>{1};
    QTest::newRow("by corner when the name is unknown")
        << Monitors{{QStringLiteral("HDMI-1"), QRect(0, 0, 1400, 1050)}} << qtScreens << QList<int>{0};
    // Has neither a name nor a shared corner, but lies inside the second screen's area and clear
    // of the first.
    QTest::newRow("by overlap") << Monitors{{QString(), QRect(1500, 300, 200, 200)}} << qtScreens
                                << QList<int>{1};
    QTest::newRow("nothing matches") << Monitors{{QString(), QRect(5000, 5000, 10, 10)}} << qtScreens
                                     << QList<int>{-1};
}

void tst_LoupeGeometry::matchMonitors()
{
    using Monitors = QList<QPair<QString, QRect>>;
    // The alias is needed here because the macro would split the full type at the comma inside
    // QPair.
    QFETCH(Monitors, monitors);
    QFETCH(QList<LogicalScreen>, screens);
    QFETCH(QList<int>, expected);
    QCOMPARE(MatchMonitorScreens(monitors, screens), expected);
    const QList<MonitorGeometry> matched = MatchMonitors(monitors, screens);
    // Comes before the loop because the loop uses one index for both lists; a failure here leaves
    // the slot before anything is read out of range.
    QCOMPARE(matched.size(), monitors.size());
    for (int i = 0; i < matched.size(); ++i) {
        QCOMPARE(matched[i].device, monitors[i].second);
        if (expected[i] >= 0) {
            QCOMPARE(matched[i].scale, screens[expected[i]].scale);
            QCOMPARE(matched[i].logicalOrigin, screens[expected[i]].geometry.topLeft());
        } else {
            // A monitor without a screen is still returned, with scale 1 and its own corner as the
            // logical origin, so that device and logical positions are the same on it.
            QCOMPARE(matched[i].scale, 1.0);
            QCOMPARE(matched[i].logicalOrigin, monitors[i].second.topLeft());
        }
    }
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(tst_LoupeGeometry)
#include "tst_loupegeometry.moc"
