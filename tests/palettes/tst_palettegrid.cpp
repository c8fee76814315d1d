/*
 * Checks the arithmetic of the 8 by 6 and 25 by 5 palette grids, together with the mark colour and
 * tick points used on a cell. Positions are in units that start at 1, so cell (column, row) covers
 * column up to column + 1 and row up to row + 1. The conversion test follows a pixel into these
 * units, from there to a cell, and back to the pixel. Most tests are tables: a function ending in
 * _data declares typed columns and fills rows, and the test of the same name runs once per row.
 */
#include "palettes/PaletteGrid.h"
#include "support/PaletteTestPrint.h"

#include <QTest>
#include <cmath>
#include <limits>

using tintora::PaletteCell;
using tintora::PaletteColor;
using Cell = std::optional<PaletteCell>;

// Qt Test finds the tests through the private slots and pairs each one with its _data slot by
// name, so both must be renamed together. units() has no table and runs once.
class tst_PaletteGrid : public QObject
{
    Q_OBJECT

  private slots:
    void units();
    void hitTest48_data();
    void hitTest48();
    void hitTest125_data();
    void hitTest125();
    void pixelToUser_data();
    void pixelToUser();
    void markColor_data();
    void markColor();
    void tickPoints_data();
    void tickPoints();
};

void tst_PaletteGrid::units()
{
    const tintora::PaletteGrid &g48 = tintora::Palette48Grid();
    QCOMPARE(g48.columns(), 8);
    QCOMPARE(g48.rows(), 6);
    // The unit sizes match the drawing areas used below at 15 twips to a pixel: 182 * 15 / 7.828 =
    // 348.748 and 129 * 15 / 5.82 = 332.474. These quotients are rounded to three decimals, hence
    // the wider tolerance than for the 125-colour grid, where 401 * 15 / 25 is exactly 240.6.
    QVERIFY(std::abs(g48.unitWidthTwips() - 348.748) < 0.001);
    QVERIFY(std::abs(g48.unitHeightTwips() - 332.474) < 0.001);

    const tintora::PaletteGrid &g125 = tintora::Palette125Grid();
    QCOMPARE(g125.columns(), 25);
    QCOMPARE(g125.rows(), 5);
    QVERIFY(std::abs(g125.unitWidthTwips() - 240.6) < 1e-9);
    QVERIFY(std::abs(g125.unitHeightTwips() - 243.0) < 1e-9);
}

namespace
{

// Appends rows that must hit no cell to the table being built, so the caller has to add the
// columns x, y and expected first, in that order. The arguments are the first coordinates past the
// last cell, columns + 1 and rows + 1, because the upper edges are exclusive.
void AddOutsideRows(float right, float bottom)
{
    // Infinity, NaN and 3e38 do not fit an int, and converting such a float is undefined in C++.
    // These rows therefore need a range check that comes before any conversion. NaN also fails
    // every ordered comparison, so a check written only as "reject if too small or too large"
    // would let it through.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *name;
        float x, y;
    } rows[] = {
        {"left of the grid 0.5", 0.5f, 2.5f},
        {"left -3", -3.0f, 2.5f},
        {"right 100", 100.0f, 2.5f},
        {"above 0.5", 2.5f, 0.5f},
        {"above -3", 2.5f, -3.0f},
        {"below 100", 2.5f, 100.0f},
        {"just left 0.999", 0.999f, 1.5f},
        {"just above", 1.5f, 0.999f},
        {"right edge", right, 1.5f},
        {"bottom edge", 1.5f, bottom},
        {"huge", 3e38f, 3e38f},
        {"minus huge", -3e38f, 1.5f},
        {"infinite", inf, 1.5f},
        {"not a number", nan, 1.5f},
        {"not a number y", 1.5f, nan},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.x << row.y << Cell();
}

} // namespace

void tst_PaletteGrid::hitTest48_data()
{
    // The column types must match both the streamed values and QFETCH exactly. That is why the
    // numbers carry an f suffix and the cells are wrapped in Cell, with an empty Cell() meaning no
    // hit.
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<Cell>("expected");

    QTest::newRow("top-left corner") << 1.0f << 1.0f << Cell(PaletteCell{1, 1});
    QTest::newRow("x 1.999") << 1.999f << 1.5f << Cell(PaletteCell{1, 1});
    QTest::newRow("x 2.0") << 2.0f << 1.5f << Cell(PaletteCell{2, 1});
    // The drawing area ends at 1 + 7.828 = 8.828 units, but the last column still reaches up to 9,
    // so 8.99 counts as column 8 too.
    QTest::newRow("x 8.8 visible edge") << 8.8f << 1.5f << Cell(PaletteCell{8, 1});
    QTest::newRow("x 8.99 beyond the visible edge") << 8.99f << 3.2f << Cell(PaletteCell{8, 3});
    QTest::newRow("y 6.9") << 1.5f << 6.9f << Cell(PaletteCell{1, 6});
    // A coordinate on a line belongs to the cell that starts there: 6.0 is row 6, while 5.999 is
    // still row 5.
    QTest::newRow("y 6.0") << 4.5f << 6.0f << Cell(PaletteCell{4, 6});
    QTest::newRow("y 5.999") << 4.5f << 5.999f << Cell(PaletteCell{4, 5});
    QTest::newRow("last cell") << 8.999f << 6.999f << Cell(PaletteCell{8, 6});
    AddOutsideRows(9.0f, 7.0f);
    QTest::newRow("x 9 far down the grid") << 9.0f << 6.5f << Cell();
    QTest::newRow("y 7 mid column") << 5.5f << 7.0f << Cell();
}

void tst_PaletteGrid::hitTest48()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(Cell, expected);
    QCOMPARE(tintora::Palette48Grid().hitTest(x, y), expected);
}

void tst_PaletteGrid::hitTest125_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<Cell>("expected");

    QTest::newRow("top-left corner") << 1.0f << 1.0f << Cell(PaletteCell{1, 1});
    QTest::newRow("25.99, 5.99") << 25.99f << 5.99f << Cell(PaletteCell{25, 5});
    QTest::newRow("25.0, 3.0") << 25.0f << 3.0f << Cell(PaletteCell{25, 3});
    QTest::newRow("13.5, 2.5") << 13.5f << 2.5f << Cell(PaletteCell{13, 2});
    QTest::newRow("x 26") << 26.0f << 3.0f << Cell();
    QTest::newRow("y 6") << 3.0f << 6.0f << Cell();
    AddOutsideRows(26.0f, 6.0f);
}

void tst_PaletteGrid::hitTest125()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(Cell, expected);
    QCOMPARE(tintora::Palette125Grid().hitTest(x, y), expected);
}

void tst_PaletteGrid::pixelToUser_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<QPointF>("user");
    QTest::addColumn<Cell>("cell");

    // The 48-colour drawing area is 182 x 129 pixels over 7.828 x 5.82 units.
    QTest::newRow("48 origin") << true << QPointF(0, 0) << QPointF(1, 1) << Cell(PaletteCell{1, 1});
    // One pixel is 7.828 / 182 units wide, so pixel 23 gives 1 + 23 * 7.828 / 182 = 1.98925, still
    // column 1, and pixel 24 gives 2.03226, column 2.
    QTest::newRow("48 on the first line")
        << true << QPointF(23, 22) << QPointF(1.98925, 1.99256) << Cell(PaletteCell{1, 1});
    QTest::newRow("48 past the first line")
        << true << QPointF(24, 22) << QPointF(2.03226, 1.99256) << Cell(PaletteCell{2, 1});
    QTest::newRow("48 far corner") << true << QPointF(182, 129) << QPointF(8.828, 6.82)
                                   << Cell(PaletteCell{8, 6});
    QTest::newRow("48 four pixels beyond")
        << true << QPointF(185, 132) << QPointF(8.95703, 6.95535) << Cell(PaletteCell{8, 6});
    // At 186 by 133 pixels both coordinates just pass the exclusive limits 9 and 7, so this is the
    // first whole pixel outside in either direction.
    QTest::newRow("48 the grid's extent") << true << QPointF(186, 133) << QPointF(9.00004, 7.00046) << Cell();
    QTest::newRow("48 six pixels beyond") << true << QPointF(188, 135) << QPointF(9.08606, 7.0907) << Cell();
    // A negative pixel must convert to a value below 1 rather than be clamped to the edge, or it
    // would wrongly hit column 1.
    QTest::newRow("48 left of the area") << true << QPointF(-2, 10) << QPointF(0.91398, 1.45116) << Cell();
    // The 125-colour drawing area is 401 x 81 pixels over 25 x 5 units.
    QTest::newRow("125 origin") << false << QPointF(0, 0) << QPointF(1, 1) << Cell(PaletteCell{1, 1});
    QTest::newRow("125 last pixel") << false << QPointF(400, 80) << QPointF(25.9377, 5.93827)
                                    << Cell(PaletteCell{25, 5});
    QTest::newRow("125 outer edge") << false << QPointF(401, 81) << QPointF(26, 6) << Cell();
    QTest::newRow("125 column 25 in the grid")
        << false << QPointF(385, 65) << QPointF(25.0025, 5.01235) << Cell(PaletteCell{25, 5});
    // The picture's line at pixel 384 counts towards the cell before it, since 1 + 384 * 25 / 401
    // = 24.9401. Pixel 385 is the first in column 25.
    QTest::newRow("125 line before column 25")
        << false << QPointF(384, 64) << QPointF(24.9401, 4.95062) << Cell(PaletteCell{24, 4});
}

void tst_PaletteGrid::pixelToUser()
{
    QFETCH(bool, is48);
    QFETCH(QPointF, pixel);
    QFETCH(QPointF, user);
    QFETCH(Cell, cell);

    const tintora::PaletteGrid &grid = is48 ? tintora::Palette48Grid() : tintora::Palette125Grid();
    const QSizeF area = is48 ? QSizeF(182, 129) : QSizeF(401, 81);
    const QPointF got = grid.pixelToUser(pixel, area);
    // The table's user values are rounded to about six digits, so they are compared within 1e-4
    // instead of exactly.
    QVERIFY2(std::abs(got.x() - user.x()) < 1e-4 && std::abs(got.y() - user.y()) < 1e-4,
             qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
    // The hit test uses the computed position, not the rounded one from the table, which keeps
    // edge rows such as 9.00004 meaningful. Narrowing to float also absorbs a tiny double error at
    // an exact edge like 26.
    QCOMPARE(grid.hitTest(float(got.x()), float(got.y())), cell);

    // The way back must restore the pixel even for rows outside the area, so neither conversion
    // may clamp.
    const QPointF back = grid.userToPixel(got, area);
    QVERIFY(std::abs(back.x() - pixel.x()) < 1e-3 && std::abs(back.y() - pixel.y()) < 1e-3);
}

void tst_PaletteGrid::markColor_data()
{
    QTest::addColumn<PaletteColor>("cell");
    QTest::addColumn<PaletteColor>("mark");

    // Colours whose channels add up to exactly 384 follow a rule of their own: each channel
    // becomes 383 minus its value, capped at 255. Here 383 - 192 = 191, and 383 - 0 is capped to
    // 255. Mid grey shows the gain: it becomes white, where plain inversion would give 127, almost
    // the same grey.
    QTest::newRow("olive adds up to 384") << PaletteColor{192, 192, 0} << PaletteColor{191, 191, 255};
    QTest::newRow("dark magenta adds up to 384") << PaletteColor{192, 0, 192} << PaletteColor{191, 255, 191};
    QTest::newRow("dark cyan adds up to 384") << PaletteColor{0, 192, 192} << PaletteColor{255, 191, 191};
    QTest::newRow("mid grey") << PaletteColor{128, 128, 128} << PaletteColor{255, 255, 255};
    QTest::newRow("white") << PaletteColor{255, 255, 255} << PaletteColor{0, 0, 0};
    QTest::newRow("black") << PaletteColor{0, 0, 0} << PaletteColor{255, 255, 255};
    QTest::newRow("125 top-left") << PaletteColor{255, 127, 127} << PaletteColor{0, 128, 128};
    QTest::newRow("light orange") << PaletteColor{255, 224, 192} << PaletteColor{0, 31, 63};
    // Sums right beside 384 pin the special case to equality. At 383 and 385 each channel is
    // simply 255 minus its value, so 193 becomes 62.
    QTest::newRow("sum 383 is inverted") << PaletteColor{255, 128, 0} << PaletteColor{0, 127, 255};
    QTest::newRow("sum 385 is inverted") << PaletteColor{193, 192, 0} << PaletteColor{62, 63, 255};
    QTest::newRow("125 olive 194 is inverted") << PaletteColor{194, 194, 0} << PaletteColor{61, 61, 255};
}

void tst_PaletteGrid::markColor()
{
    QFETCH(PaletteColor, cell);
    QFETCH(PaletteColor, mark);
    QCOMPARE(tintora::MarkColor(cell), mark);
}

void tst_PaletteGrid::tickPoints_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<PaletteCell>("cell");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<QPointF>("c");

    // In pixels from the cell's top-left corner.
    const QPointF a48(7.0, 11.1), b48(9.3, 15.5), c48(18.6, 6.6);
    // A unit is 182 / 7.828 = 23.25 pixels wide and 129 / 5.82 = 22.16 high, so the first point,
    // 0.3 across and 0.5 down, lies at about 7.0, 11.1. The offsets are the same in every cell,
    // which the other rows confirm.
    QTest::newRow("48 first cell") << true << PaletteCell{1, 1} << a48 << b48 << c48;
    QTest::newRow("48 column 4 row 1") << true << PaletteCell{4, 1} << a48 << b48 << c48;
    QTest::newRow("48 last cell") << true << PaletteCell{8, 6} << a48 << b48 << c48;
    // Here a unit is 401 / 25 = 16.04 by 81 / 5 = 16.2 pixels, which turns the same fractions into
    // smaller offsets.
    const QPointF a125(4.8, 8.1), b125(6.4, 11.3), c125(12.8, 4.9);
    QTest::newRow("125 first cell") << false << PaletteCell{1, 1} << a125 << b125 << c125;
    QTest::newRow("125 last cell") << false << PaletteCell{25, 5} << a125 << b125 << c125;
}

void tst_PaletteGrid::tickPoints()
{
    QFETCH(bool, is48);
    QFETCH(PaletteCell, cell);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(QPointF, c);

    const tintora::PaletteGrid &grid = is48 ? tintora::Palette48Grid() : tintora::Palette125Grid();
    const QSizeF area = is48 ? QSizeF(182, 129) : QSizeF(401, 81);
    // The points depend on the cell alone; the grid comes in only when they are converted to
    // pixels.
    const auto points = tintora::TickPoints(cell);
    // The points themselves, in the picture's units.
    QVERIFY(std::abs(points[0].x() - (cell.column + 0.3)) < 1e-9);
    QVERIFY(std::abs(points[0].y() - (cell.row + 0.5)) < 1e-9);
    QVERIFY(std::abs(points[1].x() - (cell.column + 0.4)) < 1e-9);
    QVERIFY(std::abs(points[1].y() - (cell.row + 0.7)) < 1e-9);
    QVERIFY(std::abs(points[2].x() - (cell.column + 0.8)) < 1e-9);
    QVERIFY(std::abs(points[2].y() - (cell.row + 0.3)) < 1e-9);

    // Whole column and row numbers are the cell's top-left corner in units, so subtracting its
    // pixel position leaves offsets that can be compared across cells.
    const QPointF corner = grid.userToPixel(QPointF(cell.column, cell.row), area);
    const QPointF expected[] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const QPointF got = grid.userToPixel(points[std::size_t(i)], area) - corner;
        // The expected offsets are given to a tenth of a pixel, so rounding alone can cost about
        // 0.05: 0.3 * 22.165 is 6.65 against the listed 6.6.
        QVERIFY2(std::abs(got.x() - expected[i].x()) < 0.06 && std::abs(got.y() - expected[i].y()) < 0.06,
                 qPrintable(QStringLiteral("point %1: %2, %3").arg(i).arg(got.x()).arg(got.y())));
    }
}

QTEST_GUILESS_MAIN(tst_PaletteGrid)
#include "tst_palettegrid.moc"
