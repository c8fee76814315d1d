// What Enter in the hex entry box reads from its text, in each notation.
#include "color/HexEntry.h"

#include <QTest>

using namespace tintora;

Q_DECLARE_METATYPE(tintora::HexNotation)

class tst_HexEntry : public QObject
{
    Q_OBJECT
  private slots:
    void parse_data();
    void parse();
    void prefixFits_data();
    void prefixFits();
    void cssShortHex_data();
    void cssShortHex();
};

// The column "six" holds the digits as they stand in the entry, in capitals and filled up to six,
// not rearranged to RRGGBB. In rows that are not valid the channels and "six" are placeholders
// that parse() does not compare.
void tst_HexEntry::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<HexNotation>("notation");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("six");
    const HexNotation html = HexNotation::HTML, vb = HexNotation::VisualBasic, none = HexNotation::None;
    QTest::newRow("HTML pairs in RRGGBB order") << "ff8000" << html << true << 255 << 128 << 0 << "FF8000";
    QTest::newRow("None like HTML") << "FF8000" << none << true << 255 << 128 << 0 << "FF8000";
    QTest::newRow("VB pairs in BBGGRR order") << "0080FF" << vb << true << 255 << 128 << 0 << "0080FF";
    // Short entries are filled with zeros on the left, so F becomes 00000F. Its last pair is blue
    // in HTML order and red in VB order, as the next row shows.
    QTest::newRow("one digit is blue in HTML") << "F" << html << true << 0 << 0 << 15 << "00000F";
    QTest::newRow("one digit is red in VB") << "F" << vb << true << 15 << 0 << 0 << "00000F";
    QTest::newRow("empty is black") << "" << html << true << 0 << 0 << 0 << "000000";
    // Too long an entry loses its end, not its start: AB is dropped.
    QTest::newRow("cut to six") << "123456AB" << html << true << 0x12 << 0x34 << 0x56 << "123456";
    QTest::newRow("# dropped") << "#ff8000" << html << true << 255 << 128 << 0 << "FF8000";
    QTest::newRow("&H dropped") << "&H0080FF" << vb << true << 255 << 128 << 0 << "0080FF";
    QTest::newRow("&h in lower case") << "&h0080ff" << vb << true << 255 << 128 << 0 << "0080FF";
    QTest::newRow("0x dropped") << "0xFF8000" << none << true << 255 << 128 << 0 << "FF8000";
    QTest::newRow("0X in upper case") << "0X0000ab" << html << true << 0 << 0 << 0xAB << "0000AB";
    // The outer blanks go first, then 12AB is filled up to 0012AB, which leaves red at 0.
    QTest::newRow("blanks around") << "  12AB  " << html << true << 0 << 0x12 << 0xAB << "0012AB";
    // The order matters: cutting to six characters first would leave #12345 and give 012345.
    QTest::newRow("prefix cut before the six")
        << "#1234567" << html << true << 0x12 << 0x34 << 0x56 << "123456";
    // Once # is dropped, &H12 remains, and & is no hex digit, so the whole entry is refused.
    QTest::newRow("one prefix only") << "#&H12" << html << false << 0 << 0 << 0 << "";
    QTest::newRow("letters beyond F") << "zz12" << html << false << 0 << 0 << 0 << "";
    QTest::newRow("a second #") << "#12#456" << vb << false << 0 << 0 << 0 << "";
    // Blanks are removed at the ends only; one between digits refuses the entry instead of joining
    // 12 and 456.
    QTest::newRow("an inner blank") << "12 456" << none << false << 0 << 0 << 0 << "";
}

void tst_HexEntry::parse()
{
    QFETCH(QString, text);
    QFETCH(HexNotation, notation);
    QFETCH(bool, valid);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, six);
    // A marker that no entry can produce, so a refused entry that still writes to the output is
    // noticed.
    QString kept = QStringLiteral("untouched");
    const std::optional<HexPairs> pairs = ParseHexEntry(text, notation, &kept);
    // Comes before the channels are read: if the entry is refused against expectation, the
    // function returns here and the empty optional is not dereferenced.
    QCOMPARE(pairs.has_value(), valid);
    if (!valid) {
        QCOMPARE(kept, QStringLiteral("untouched"));
        return;
    }
    QCOMPARE(pairs->red, red);
    QCOMPARE(pairs->green, green);
    QCOMPARE(pairs->blue, blue);
    QCOMPARE(kept, six);
}

// Only the prefix is judged, not what follows it. # and 0x go with HTML and None, &H with
// VisualBasic, in either case and after leading blanks; a text without a prefix fits any of these
// notations, even a color name or a function.
void tst_HexEntry::prefixFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<HexNotation>("notation");
    QTest::addColumn<bool>("fits");
    const HexNotation html = HexNotation::HTML, vb = HexNotation::VisualBasic, none = HexNotation::None;
    QTest::newRow("bare digits in HTML") << "FF8000" << html << true;
    QTest::newRow("bare digits in VB") << "0080FF" << vb << true;
    QTest::newRow("bare word") << "rebeccapurple" << vb << true;
    QTest::newRow("# in HTML") << "#FF8000" << html << true;
    QTest::newRow("# in None") << "#F80" << none << true;
    QTest::newRow("0x in None") << "0xFF8000" << none << true;
    QTest::newRow("&H in VB") << "&H0080FF" << vb << true;
    QTest::newRow("&h in VB") << " &h0080ff" << vb << true;
    QTest::newRow("# in VB") << "#FF8000" << vb << false;
    QTest::newRow("0X in VB") << "0X336699" << vb << false;
    QTest::newRow("&H in HTML") << "&H0080FF" << html << false;
    QTest::newRow("&H in None, after blanks") << "  &H0080FF" << none << false;
    QTest::newRow("function") << "rgb(1, 2, 3)" << vb << true;
}

void tst_HexEntry::prefixFits()
{
    QFETCH(QString, text);
    QFETCH(HexNotation, notation);
    QFETCH(bool, fits);
    QCOMPARE(HexEntryPrefixFits(text, notation), fits);
}

// Short CSS hex is # with three or four hex digits, blanks around it allowed. It needs telling
// apart because ParseHexEntry fills up on the left: it would read #F80 as 000F80, where CSS
// doubles each digit to FF8800.
void tst_HexEntry::cssShortHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortHex");
    QTest::newRow("#rgb") << "#F80" << true;
    QTest::newRow("#rgba, blanks around") << "  #f808 " << true;
    // Without the # three digits remain an ordinary short entry.
    QTest::newRow("digits alone") << "F80" << false;
    QTest::newRow("two digits") << "#F8" << false;
    QTest::newRow("five digits") << "#F8000" << false;
    QTest::newRow("six digits") << "#FF8800" << false;
    QTest::newRow("not hex") << "#F8G" << false;
    QTest::newRow("other prefix") << "&HF80" << false;
}

void tst_HexEntry::cssShortHex()
{
    QFETCH(QString, text);
    QFETCH(bool, shortHex);
    QCOMPARE(IsCssShortHex(text), shortHex);
}

// No application object is created, so the functions tested here have to work without one.
QTEST_APPLESS_MAIN(tst_HexEntry)
#include "tst_hexentry.moc"
