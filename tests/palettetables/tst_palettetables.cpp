/*
 * Compares the 48-colour and 125-colour palette tables with colours written out in the test. The
 * smaller table is sampled at chosen cells and then checked for its size and its first column,
 * while the larger one is compared cell by cell with kPublished125. Both tables count columns and
 * rows from 1, whereas the arrays here count from 0. Data functions supply the rows, and a test
 * fetches one row per run without changing shared state.
 */
#include "palettetables/PaletteTables.h"
#include "support/PaletteTestPrint.h"

#include <QTest>
#include <array>

using tintora::PaletteColor;

namespace
{

using Column125 = std::array<PaletteColor, 5>;

// The 125-colour table as it is published, column by column, rows 1 to 5.
const std::array<Column125, 25> kPublished125{{
    {{{255, 127, 127}, {255, 66, 66}, {255, 0, 0}, {194, 0, 0}, {127, 0, 0}}},
    {{{255, 160, 127}, {255, 113, 66}, {255, 64, 0}, {194, 49, 0}, {127, 32, 0}}},
    {{{255, 192, 127}, {255, 161, 66}, {255, 127, 0}, {194, 97, 0}, {127, 64, 0}}},
    {{{255, 223, 127}, {255, 208, 66}, {255, 191, 0}, {194, 146, 0}, {127, 96, 0}}},
    {{{255, 255, 127}, {255, 255, 66}, {255, 255, 0}, {194, 194, 0}, {127, 127, 0}}},
    {{{223, 255, 127}, {208, 255, 66}, {191, 255, 0}, {146, 194, 0}, {96, 127, 0}}},
    {{{192, 255, 127}, {161, 255, 66}, {127, 255, 0}, {97, 194, 0}, {64, 127, 0}}},
    {{{160, 255, 127}, {113, 255, 66}, {64, 255, 0}, {49, 194, 0}, {32, 127, 0}}},
    {{{127, 255, 127}, {66, 255, 66}, {0, 255, 0}, {0, 194, 0}, {0, 127, 0}}},
    {{{127, 255, 160}, {66, 255, 113}, {0, 255, 64}, {0, 194, 49}, {0, 127, 32}}},
    {{{127, 255, 192}, {66, 255, 161}, {0, 255, 127}, {0, 194, 97}, {0, 127, 64}}},
    {{{127, 255, 223}, {66, 255, 208}, {0, 255, 191}, {0, 194, 146}, {0, 127, 96}}},
    {{{127, 255, 255}, {66, 255, 255}, {0, 255, 255}, {0, 194, 194}, {0, 127, 127}}},
    {{{127, 223, 255}, {66, 208, 255}, {0, 191, 255}, {0, 146, 194}, {0, 96, 127}}},
    {{{127, 192, 255}, {66, 161, 255}, {0, 127, 255}, {0, 97, 194}, {0, 64, 127}}},
    {{{127, 160, 255}, {66, 113, 255}, {0, 64, 255}, {0, 49, 194}, {0, 32, 127}}},
    {{{127, 127, 255}, {66, 66, 255}, {0, 0, 255}, {0, 0, 194}, {0, 0, 127}}},
    {{{160, 127, 255}, {113, 66, 255}, {64, 0, 255}, {49, 0, 194}, {32, 0, 127}}},
    {{{192, 127, 255}, {161, 66, 255}, {127, 0, 255}, {97, 0, 194}, {64, 0, 127}}},
    {{{223, 127, 255}, {208, 66, 255}, {191, 0, 255}, {146, 0, 194}, {96, 0, 127}}},
    {{{255, 127, 255}, {255, 66, 255}, {255, 0, 255}, {194, 0, 194}, {127, 0, 127}}},
    {{{255, 127, 223}, {255, 66, 208}, {255, 0, 191}, {194, 0, 146}, {127, 0, 96}}},
    {{{255, 127, 192}, {255, 66, 161}, {255, 0, 127}, {194, 0, 97}, {127, 0, 64}}},
    {{{255, 127, 160}, {255, 66, 113}, {255, 0, 64}, {194, 0, 49}, {127, 0, 32}}},
    {{{255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {64, 64, 64}, {0, 0, 0}}},
}};

} // namespace

class tst_PaletteTables : public QObject
{
    Q_OBJECT

  private slots:
    void palette48_data();
    void palette48();
    void palette48Shape();
    void palette125_data();
    void palette125();
};

// Samples 14 of the 48 cells, with the four corners among them, so a table that is shifted,
// mirrored or read with column and row exchanged fails on a named row.
void tst_PaletteTables::palette48_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<PaletteColor>("expected");

    QTest::newRow("white top-left") << 1 << 1 << PaletteColor{255, 255, 255};
    QTest::newRow("light orange") << 4 << 1 << PaletteColor{255, 224, 192};
    QTest::newRow("light yellow") << 5 << 1 << PaletteColor{255, 255, 224};
    QTest::newRow("light blue top-right") << 8 << 1 << PaletteColor{192, 192, 255};
    QTest::newRow("pale grey") << 1 << 2 << PaletteColor{224, 224, 224};
    QTest::newRow("pure orange") << 4 << 3 << PaletteColor{255, 128, 0};
    QTest::newRow("mid grey") << 1 << 4 << PaletteColor{128, 128, 128};
    QTest::newRow("dark magenta") << 2 << 4 << PaletteColor{192, 0, 192};
    QTest::newRow("olive") << 5 << 4 << PaletteColor{192, 192, 0};
    QTest::newRow("dark cyan") << 7 << 4 << PaletteColor{0, 192, 192};
    QTest::newRow("brown") << 4 << 5 << PaletteColor{128, 64, 0};
    QTest::newRow("black") << 1 << 6 << PaletteColor{0, 0, 0};
    QTest::newRow("dusky rose") << 4 << 6 << PaletteColor{128, 64, 64};
    QTest::newRow("navy bottom-right") << 8 << 6 << PaletteColor{0, 0, 64};
}

void tst_PaletteTables::palette48()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(PaletteColor, expected);
    QCOMPARE(tintora::Palette48Table().at(column, row), expected);
}

// Guards what single samples can miss: the table's size and the order of the greys in column 1.
void tst_PaletteTables::palette48Shape()
{
    const tintora::PaletteTable &table = tintora::Palette48Table();
    QCOMPARE(table.columns(), 8);
    QCOMPARE(table.rows(), 6);
    // Column 1 falls from white to black in equal-component greys.
    int previous = 256;
    // Starting from 256 lets the 255 of row 1 pass the first comparison. After that each row must
    // be strictly darker than the one above, so a repeated grey fails too, with the row number as
    // the message.
    for (int row = 1; row <= 6; ++row) {
        const PaletteColor c = table.at(1, row);
        QCOMPARE(c.green, c.red);
        QCOMPARE(c.blue, c.red);
        QVERIFY2(c.red < previous, qPrintable(QString::number(row)));
        previous = c.red;
    }
}

void tst_PaletteTables::palette125_data()
{
    QTest::addColumn<int>("column");
    // One data row per column: a failed comparison ends only the run for that column, and the
    // other 24 are still checked.
    for (int column = 1; column <= 25; ++column)
        QTest::addRow("column %d", column) << column;
}

void tst_PaletteTables::palette125()
{
    QFETCH(int, column);
    const tintora::PaletteTable &table = tintora::Palette125Table();
    QCOMPARE(table.columns(), 25);
    QCOMPARE(table.rows(), 5);
    for (int row = 1; row <= 5; ++row) {
        // Takes 1 off both numbers to reach the zero-based arrays: column 9, row 3 is read at
        // indexes 8 and 2 and gives 0, 255, 0. The at() calls throw on a wrong index instead of
        // reading past the array.
        const PaletteColor expected = kPublished125.at(std::size_t(column - 1)).at(std::size_t(row - 1));
        // The free function and the table are two ways to the same colour, and both have to agree
        // with the list.
        QCOMPARE(tintora::Palette125Color(column, row), expected);
        QCOMPARE(table.at(column, row), expected);
    }
}

// A core application without a GUI is enough here, so the test needs no display.
QTEST_GUILESS_MAIN(tst_PaletteTables)
#include "tst_palettetables.moc"
