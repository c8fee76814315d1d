#include "picker/LoupeGeometry.h"
#include "picker/LoupeImage.h"

#include <QTest>

using namespace tintora;

class tst_LoupeImage : public QObject
{
    Q_OBJECT
  private slots:
    void nearestNeighbour_data();
    void nearestNeighbour();
    void centreRing();
    void offTheFrameAndOffMonitors();
    void gridOnlyAtLargeZooms();
};

namespace
{

// Every pixel different: red and green from the position, blue alternating
// like a one-pixel checkerboard.
QRgb Unique(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, ((x + y) & 1) ? 0xFF : 0x00);
}

QImage UniqueFrame(int w, int h)
{
    QImage frame(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.setPixel(x, y, Unique(x, y));
    return frame;
}

struct Render {
    QImage image;
    int origin;
};

Render Draw(const QImage &frame, QPoint centre, int area, int cell, int ring, bool grid = false)
{
    QImage target(area + 4, area + 4, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    RenderLoupe(target, QPoint(2, 2), frame, centre, area, cell, ring, grid);
    return {target, LoupeCentreOrigin(area, cell)};
}

// True for zoom-area pixels that the ring covers.
bool OnRing(int x, int y, int origin, int cell, int ring)
{
    const int lo = origin - 2 * ring, hi = origin + cell - 1 + 2 * ring;
    const bool inOuter = x >= lo && x <= hi && y >= lo && y <= hi;
    const bool inCell = x >= origin && x < origin + cell && y >= origin && y < origin + cell;
    return inOuter && !inCell;
}

} // namespace

void tst_LoupeImage::nearestNeighbour_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("ring");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<bool>("grid");
    QTest::newRow("1x, zoom 10") << 160 << 10 << 1 << QPoint(40, 30) << false;
    QTest::newRow("1.25x, zoom 10") << 200 << 13 << 1 << QPoint(40, 30) << false;
    QTest::newRow("1.5x, zoom 10") << 240 << 15 << 2 << QPoint(41, 29) << false;
    QTest::newRow("2x, zoom 10") << 320 << 20 << 2 << QPoint(40, 30) << false;
    QTest::newRow("2x, zoom 2") << 320 << 4 << 2 << QPoint(60, 50) << false;
    QTest::newRow("one pixel cells") << 31 << 1 << 1 << QPoint(20, 20) << false;
    QTest::newRow("1x, zoom 16, grid") << 160 << 16 << 1 << QPoint(40, 30) << true;
    QTest::newRow("1.25x, zoom 20, grid") << 200 << 25 << 1 << QPoint(40, 30) << true;
    QTest::newRow("2x, zoom 32, grid") << 320 << 64 << 2 << QPoint(40, 30) << true;
}

// Each device pixel of the zoom area is exactly the screen pixel its cell
// stands for: no smoothing, no cell of a different width, no pixel skipped.
void tst_LoupeImage::nearestNeighbour()
{
    QFETCH(int, area);
    QFETCH(int, cell);
    QFETCH(int, ring);
    QFETCH(QPoint, centre);
    QFETCH(bool, grid);
    const QImage frame = UniqueFrame(120, 100);
    const Render r = Draw(frame, centre, area, cell, ring, grid);
    int checked = 0;
    for (int y = 0; y < area; ++y) {
        for (int x = 0; x < area; ++x) {
            if (OnRing(x, y, r.origin, cell, ring))
                continue;
            const int sx = centre.x() + LoupeSourceOffset(x, r.origin, cell);
            const int sy = centre.y() + LoupeSourceOffset(y, r.origin, cell);
            QRgb expected = Unique(sx, sy);
            if (grid && ((x - r.origin) % cell == 0 || (y - r.origin) % cell == 0))
                expected = LoupeGridColor(expected);
            const QRgb got = r.image.pixel(x + 2, y + 2);
            if (got != expected)
                QFAIL(qPrintable(QStringLiteral("device pixel %1, %2: %3 instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16)
                                     .arg(expected, 8, 16)));
            ++checked;
        }
    }
    QVERIFY(checked > area * area / 2);
    // The centre cell is the centre pixel, all of it (grid lines aside).
    const int inset = grid ? 1 : 0;
    for (int y = r.origin + inset; y < r.origin + cell; ++y)
        for (int x = r.origin + inset; x < r.origin + cell; ++x)
            QCOMPARE(r.image.pixel(x + 2, y + 2), Unique(centre.x(), centre.y()));
    // Nothing outside the zoom area was touched.
    QCOMPARE(r.image.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(r.image.pixel(area + 3, area + 3), qRgb(1, 2, 3));
    QCOMPARE(r.image.pixel(1, area / 2), qRgb(1, 2, 3));
}

void tst_LoupeImage::centreRing()
{
    const QImage frame = UniqueFrame(50, 50);
    const int area = 320, cell = 20, ring = 2;
    const Render r = Draw(frame, QPoint(25, 25), area, cell, ring);
    const int o = r.origin;
    // White just outside the cell, black outside that, on all four sides.
    for (int d = 1; d <= ring; ++d) {
        QCOMPARE(r.image.pixel(2 + o - d, 2 + o + cell / 2), qRgb(255, 255, 255));
        QCOMPARE(r.image.pixel(2 + o + cell - 1 + d, 2 + o + cell / 2), qRgb(255, 255, 255));
        QCOMPARE(r.image.pixel(2 + o + cell / 2, 2 + o - d), qRgb(255, 255, 255));
        QCOMPARE(r.image.pixel(2 + o + cell / 2, 2 + o + cell - 1 + d), qRgb(255, 255, 255));
        QCOMPARE(r.image.pixel(2 + o - ring - d, 2 + o), qRgb(0, 0, 0));
        QCOMPARE(r.image.pixel(2 + o + cell - 1 + ring + d, 2 + o), qRgb(0, 0, 0));
    }
    // Just beyond the ring the neighbour pixel shows again.
    const QRgb beyond = r.image.pixel(2 + o - 2 * ring - 1, 2 + o + cell / 2);
    QVERIFY(beyond == Unique(24, 25) || beyond == LoupeGridColor(Unique(24, 25)));
}

void tst_LoupeImage::offTheFrameAndOffMonitors()
{
    QImage frame = UniqueFrame(40, 40);
    // The right half is on no monitor.
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            frame.setPixel(x, y, 0x00000000);
    const int area = 50, cell = 5, ring = 1;
    const Render left = Draw(frame, QPoint(0, 0), area, cell, ring);
    // Left of and above the frame's corner: the hatch, never a screen colour.
    QCOMPARE(left.image.pixel(2, 2), LoupeOutsideColor(0, 0));
    QCOMPARE(left.image.pixel(2 + 7, 2 + 3), LoupeOutsideColor(7, 3));
    const Render seam = Draw(frame, QPoint(19, 10), area, cell, ring);
    const int o = seam.origin;
    QCOMPARE(seam.image.pixel(2 + o + 2, 2 + o + 2), Unique(19, 10));
    // The next cell to the right lies on no monitor.
    QCOMPARE(seam.image.pixel(2 + o + cell + 3, 2 + o + 2 - cell),
             LoupeOutsideColor(o + cell + 3, o + 2 - cell));
}

void tst_LoupeImage::gridOnlyAtLargeZooms()
{
    for (int zoom : LoupeZoomSteps())
        QCOMPARE(LoupeShowsGrid(zoom), zoom >= 16);
    const QImage frame = UniqueFrame(60, 60);
    const Render plain = Draw(frame, QPoint(30, 30), 320, 20, 2, false);
    const int x = 2 + plain.origin + 2 * 20, y = 2 + plain.origin + 2 * 20 + 3;
    QCOMPARE(plain.image.pixel(x, y), Unique(32, 32));
    // The left edge of the cell two to the right and two down is a grid
    // line, the pixel beside it is not.
    const Render grid = Draw(frame, QPoint(30, 30), 320, 20, 2, true);
    QCOMPARE(grid.image.pixel(x, y), LoupeGridColor(Unique(32, 32)));
    QCOMPARE(grid.image.pixel(x + 1, y), Unique(32, 32));
    // Grid lines show on black and on white alike.
    QVERIFY(LoupeGridColor(qRgb(0, 0, 0)) != qRgb(0, 0, 0));
    QVERIFY(LoupeGridColor(qRgb(255, 255, 255)) != qRgb(255, 255, 255));
}

QTEST_APPLESS_MAIN(tst_LoupeImage)
#include "tst_loupeimage.moc"
