/*
 * Checks the pure functions that take a colour value apart, write it as text and put it together
 * again. A value holds red in its lowest byte, then green, then blue, so its plain hex digits read
 * blue first and PairSwap turns them into red first. The notation tests follow the text from value
 * to caption and from caption to copy text. No application object is needed.
 */
#include "color/ColorValue.h"
#include "color/HexNotation.h"

#include <QTest>

using namespace tintora;

class tst_ColorValue : public QObject
{
    Q_OBJECT
  private slots:
    void component_data();
    void component();
    void sixDigitHex_data();
    void sixDigitHex();
    void notations_data();
    void notations();
    void rgbCaption_data();
    void rgbCaption();
    void composeCutsComponents();
};

// Index 1 is red, 2 green and 3 blue. An index outside 1 to 3 or a value outside 0 to 0xFFFFFF
// gives -1, which no real component can be.
void tst_ColorValue::component_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<qint16>("index");
    QTest::addColumn<qint16>("expected");
    QTest::newRow("white blue") << qint32(0xFFFFFF) << qint16(3) << qint16(255);
    QTest::newRow("0x123456 red") << qint32(0x123456) << qint16(1) << qint16(0x56);
    QTest::newRow("0x123456 green") << qint32(0x123456) << qint16(2) << qint16(0x34);
    QTest::newRow("0x123456 blue") << qint32(0x123456) << qint16(3) << qint16(0x12);
    QTest::newRow("index 0") << qint32(0x123456) << qint16(0) << qint16(-1);
    QTest::newRow("index 4") << qint32(0x123456) << qint16(4) << qint16(-1);
    QTest::newRow("value -1") << qint32(-1) << qint16(1) << qint16(-1);
    // 16777216 is 0x1000000, the first value that no longer fits in three bytes.
    QTest::newRow("value 16777216") << qint32(16777216) << qint16(3) << qint16(-1);
}

void tst_ColorValue::component()
{
    QFETCH(qint32, value);
    QFETCH(qint16, index);
    QFETCH(qint16, expected);
    QCOMPARE(ColorComponent(value, index), expected);
}

void tst_ColorValue::sixDigitHex_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("six");
    QTest::addColumn<QString>("swapped");
    // Leading zeros have to stay, as PairSwap works on digit pairs: without them the value 0 would
    // be a single digit.
    QTest::newRow("black") << qint32(0) << "000000"
                           << "000000";
    QTest::newRow("pure red") << qint32(0x0000FF) << "0000FF"
                              << "FF0000";
    QTest::newRow("pure blue") << qint32(0xFF0000) << "FF0000"
                               << "0000FF";
    // The pairs 00, 80, FF come back as FF, 80, 00; the digits within a pair keep their order.
    QTest::newRow("orange") << qint32(0x0080FF) << "0080FF"
                            << "FF8000";
    QTest::newRow("lower digits upper-cased") << qint32(0xabcdef) << "ABCDEF"
                                              << "EFCDAB";
}

void tst_ColorValue::sixDigitHex()
{
    QFETCH(qint32, value);
    QFETCH(QString, six);
    QFETCH(QString, swapped);
    QCOMPARE(SixDigitHex(value), six);
    QCOMPARE(PairSwap(six), swapped);
    // Swapping twice restores the text, so one function serves both directions.
    QCOMPARE(PairSwap(PairSwap(six)), six);
}

void tst_ColorValue::notations_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copy");
    // The table carries the notation as int, and notations() casts it back to HexNotation.
    const int html = int(HexNotation::HTML), vb = int(HexNotation::VisualBasic),
              none = int(HexNotation::None);
    QTest::newRow("orange HTML") << qint32(0x0080FF) << html << "#FF8000"
                                 << "Hex  = #FF8000"
                                 << "#FF8000";
    // Visual Basic keeps the digits in value order, while HTML and None swap the pairs. The entry
    // text has one ampersand, but the caption doubles it, since a Qt label may take a single one
    // as a shortcut mark. The copy text still has both.
    QTest::newRow("orange VB") << qint32(0x0080FF) << vb << "&H0080FF"
                               << "Hex  = &&H0080FF"
                               << "&&H0080FF";
    QTest::newRow("orange None") << qint32(0x0080FF) << none << "FF8000"
                                 << "Hex  = FF8000"
                                 << "FF8000";
    QTest::newRow("black HTML") << qint32(0) << html << "#000000"
                                << "Hex  = #000000"
                                << "#000000";
    QTest::newRow("red VB") << qint32(0x0000FF) << vb << "&H0000FF"
                            << "Hex  = &&H0000FF"
                            << "&&H0000FF";
    QTest::newRow("red None") << qint32(0x0000FF) << none << "FF0000"
                              << "Hex  = FF0000"
                              << "FF0000";
    QTest::newRow("blue VB") << qint32(0xFF0000) << vb << "&HFF0000"
                             << "Hex  = &&HFF0000"
                             << "&&HFF0000";
    QTest::newRow("blue HTML") << qint32(0xFF0000) << html << "#0000FF"
                               << "Hex  = #0000FF"
                               << "#0000FF";
}

void tst_ColorValue::notations()
{
    QFETCH(qint32, value);
    QFETCH(int, notation);
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QString, copy);
    const auto n = HexNotation(notation);
    QCOMPARE(HexEntryText(value, n), entry);
    QCOMPARE(HexLabelCaption(value, n), caption);
    // The copy text is taken from the caption, not from the value, so a change to the caption's
    // prefix also affects what is copied.
    QCOMPARE(HexCopyText(HexLabelCaption(value, n)), copy);
}

void tst_ColorValue::rgbCaption_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copy");
    QTest::newRow("orange") << 255 << 128 << 0 << "RGB = 255, 128, 0"
                            << "255, 128, 0";
    // Components are written in plain decimal, without the padding that the hex form has.
    QTest::newRow("zero is one digit") << 0 << 0 << 0 << "RGB = 0, 0, 0"
                                       << "0, 0, 0";
    QTest::newRow("no padding") << 7 << 10 << 100 << "RGB = 7, 10, 100"
                                << "7, 10, 100";
}

void tst_ColorValue::rgbCaption()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, caption);
    QFETCH(QString, copy);
    QCOMPARE(RgbLabelCaption(r, g, b), caption);
    QCOMPARE(RgbCopyText(caption), copy);
}

// Components outside 0 to 255 are held at the nearer limit and don't spill into the next byte:
// 256, 300 and 257 each become 255, and -4 becomes 0.
void tst_ColorValue::composeCutsComponents()
{
    // 255 + 128 * 256 + 0 * 65536 = 33023, which is 0x0080FF.
    QCOMPARE(ComposeColor(255, 128, 0), qint32(33023));
    QCOMPARE(ComposeColor(256, 300, 257), qint32(0xFFFFFF));
    QCOMPARE(ComposeColor(-4, 0, 0), qint32(0));
}

QTEST_APPLESS_MAIN(tst_ColorValue)
#include "tst_colorvalue.moc"
