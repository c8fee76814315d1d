// The keyboard cursor's moves through a palette's cells.
#include "palettes/PaletteCursor.h"
#include "support/PaletteTestPrint.h"

#include <QTest>

using namespace tintora;

// addColumn and QFETCH carry values through QVariant, so the enum has to be a known metatype. The
// macro must stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(tintora::CursorMove)

class tst_PaletteCursor : public QObject
{
    Q_OBJECT

  private slots:
    void moves_data();
    void moves();
    void everyCellOnceRoundTheGrid_data();
    void everyCellOnceRoundTheGrid();
};

void tst_PaletteCursor::moves_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<CursorMove>("move");
    QTest::addColumn<int>("toColumn");
    QTest::addColumn<int>("toRow");
    using M = CursorMove;
    // Values are grid size, starting cell, move and expected cell, with columns and rows counted
    // from 1.
    QTest::newRow("right inside a row") << 8 << 6 << 3 << 2 << M::Right << 4 << 2;
    // Left and Right walk row by row: with 8 columns, Right from (8,2) goes on at (1,3), not back
    // to (1,2).
    QTest::newRow("right at a row's end: the next row's start") << 8 << 6 << 8 << 2 << M::Right << 1 << 3;
    QTest::newRow("right at the last cell: the first") << 8 << 6 << 8 << 6 << M::Right << 1 << 1;
    QTest::newRow("left inside a row") << 8 << 6 << 3 << 2 << M::Left << 2 << 2;
    QTest::newRow("left at a row's start: the row before's end") << 8 << 6 << 1 << 3 << M::Left << 8 << 2;
    QTest::newRow("left at the first cell: the last") << 8 << 6 << 1 << 1 << M::Left << 8 << 6;
    // Up and Down walk column by column instead: with 5 rows, Down from (7,5) goes on at (8,1).
    QTest::newRow("down inside a column") << 25 << 5 << 7 << 2 << M::Down << 7 << 3;
    QTest::newRow("down at a column's foot: the next column's top") << 25 << 5 << 7 << 5 << M::Down << 8 << 1;
    QTest::newRow("down at the last cell: the first") << 25 << 5 << 25 << 5 << M::Down << 1 << 1;
    QTest::newRow("up inside a column") << 25 << 5 << 7 << 2 << M::Up << 7 << 1;
    QTest::newRow("up at a column's top: the column before's foot") << 25 << 5 << 7 << 1 << M::Up << 6 << 5;
    QTest::newRow("up at the first cell: the last") << 25 << 5 << 1 << 1 << M::Up << 25 << 5;
    QTest::newRow("home") << 25 << 5 << 13 << 4 << M::First << 1 << 1;
    QTest::newRow("end") << 25 << 5 << 13 << 4 << M::Last << 25 << 5;
    QTest::newRow("end of the 48") << 8 << 6 << 1 << 1 << M::Last << 8 << 6;
}

void tst_PaletteCursor::moves()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(CursorMove, move);
    QFETCH(int, toColumn);
    QFETCH(int, toRow);
    const PaletteCell to = MoveCursor({column, row}, move, columns, rows);
    QCOMPARE(to.column, toColumn);
    QCOMPARE(to.row, toRow);
}

void tst_PaletteCursor::everyCellOnceRoundTheGrid_data()
{
    QTest::addColumn<CursorMove>("move");
    QTest::addColumn<CursorMove>("back");
    QTest::newRow("right, left") << CursorMove::Right << CursorMove::Left;
    QTest::newRow("down, up") << CursorMove::Down << CursorMove::Up;
}

// Repeated, a move visits every cell once before it is back where it began,
// and the opposite move retraces it.
void tst_PaletteCursor::everyCellOnceRoundTheGrid()
{
    QFETCH(CursorMove, move);
    QFETCH(CursorMove, back);
    for (const auto &[columns, rows] : {std::pair{8, 6}, std::pair{25, 5}}) {
        QSet<int> seen;
        PaletteCell at{1, 1};
        for (int i = 0; i < columns * rows; ++i) {
            QVERIFY(at.column >= 1 && at.column <= columns && at.row >= 1 && at.row <= rows);
            // One number per cell, unique as long as a grid has fewer than 100 rows: (25,5) gives
            // 2505. A cell visited twice would leave the set too small for the size check below.
            seen.insert(at.column * 100 + at.row);
            const PaletteCell next = MoveCursor(at, move, columns, rows);
            // Checked at each step, the wrapping ones included, so the opposite move must undo
            // jumps between rows or columns too.
            QCOMPARE(MoveCursor(next, back, columns, rows), at);
            at = next;
        }
        QCOMPARE(int(seen.size()), columns * rows);
        // With all cells seen in columns * rows steps, being back at the start proves a single
        // closed loop.
        QCOMPARE(at, (PaletteCell{1, 1}));
    }
}

// MoveCursor is called with plain values only, so no application object is needed.
QTEST_APPLESS_MAIN(tst_PaletteCursor)
#include "tst_palettecursor.moc"
