// The parser against reference values: the web-platform-tests' lists of valid
// and invalid CSS colours, CSS Color 4's own examples, and the program-code
// forms as their languages define them.
#include "ColorText.h"
#include "formats/LiteralParser.h"

#include <QTest>

using namespace tintora;

// Qt Test runs each private slot as a test and pairs name() with name_data(), calling name() once
// per row. A renamed test must therefore keep both halves in step. The last two slots have no
// table and run once.
class tst_ColorLiterals : public QObject
{
    Q_OBJECT
  private slots:
    void cssValid_data();
    void cssValid();
    void cssColor4Examples_data();
    void cssColor4Examples();
    void cssEquivalent_data();
    void cssEquivalent();
    void cssInvalid_data();
    void cssInvalid();
    void codeForms_data();
    void codeForms();
    void codeInvalid_data();
    void codeInvalid();
    void alpha_data();
    void alpha();
    void errors_data();
    void errors();
    void surroundings_data();
    void surroundings();
    void gamutFlag();
    void neverReadsPastItsView();
};

namespace
{

// The calling table must already have two QString columns, literal and expected, in that order,
// because the values are streamed by position while the checks fetch them by name.
void AddValid(const char *literal, const char *rrggbb)
{
    // The literal doubles as the row's name, so a failure shows the input itself. It is decoded as
    // UTF-8 because some rows hold typographic quotes and no-break spaces, which Latin-1 would
    // split into several characters; the expected value is plain hex digits.
    QTest::newRow(literal) << QString::fromUtf8(literal) << QString::fromLatin1(rrggbb);
}

// Takes a QString rather than a char pointer because cssInvalid_data() assembles many of its rows
// with arg(). The table needs just the one column, literal.
void AddInvalid(const QString &literal)
{
    QTest::newRow(qPrintable(literal)) << literal;
}

// The bodies shared by the tables of accepted and of refused literals.
void CheckAccepted()
{
    // QFETCH looks the value up in the current row, so it works in a helper as well as in the test
    // function. A failing macro returns from this helper only, which is enough because the tests
    // that call it do nothing afterwards.
    QFETCH(QString, literal);
    QFETCH(QString, expected);
    const ParseResult r = ParseColorLiteral(literal);
    QVERIFY2(r.ok, qPrintable(ParseErrorMessage(literal, r)));
    // Only the three colour channels are compared. A row such as rgb(128 none none / none) passes
    // with 800000 whatever its alpha; alpha() checks that part.
    QCOMPARE(RrGgBb(r.color.value), expected);
}

void CheckRefused()
{
    QFETCH(QString, literal);
    const ParseResult r = ParseColorLiteral(literal);
    // The value is shown on failure because knowing which colour came out tells which reading of
    // the literal was taken.
    QVERIFY2(!r.ok, qPrintable(QStringLiteral("accepted as %1").arg(RrGgBb(r.color.value))));
    // A refusal must explain itself: an empty error text fails the row just as acceptance does.
    QVERIFY(!r.error.isEmpty());
    // The end of the text is a legal position, used when something is missing there: lab(50 0 0
    // has ten characters and its error is at 10. For the empty literal only 0 fits.
    QVERIFY(r.errorPos >= 0 && r.errorPos <= literal.size());
}

} // namespace

// web-platform-tests css/css-color/parsing: color-valid-rgb.html,
// color-valid-hsl.html, color-valid-hwb.html, color-computed-rgb.html and
// color-computed-hsl.html, with the sRGB values they expect. Rows that need
// calc() are left out: this program reads no math.
void tst_ColorLiterals::cssValid_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    // rgb() and rgba()
    AddValid("rgb(none none none)", "000000");
    // none counts as 0 in any channel and in the alpha, and alpha never darkens or blends the
    // colour that is returned.
    AddValid("rgb(none none none / none)", "000000");
    AddValid("rgb(128 none none)", "800000");
    AddValid("rgb(128 none none / none)", "800000");
    AddValid("rgb(none none none / .5)", "000000");
    // Percentages scale to 255: 20% is 51, hex 33.
    AddValid("rgb(20% none none)", "330000");
    AddValid("rgb(20% none none / none)", "330000");
    AddValid("rgb(none none none / 50%)", "000000");
    AddValid("rgba(none none none)", "000000");
    AddValid("rgba(128 none none)", "800000");
    AddValid("rgba(20% none none / none)", "330000");
    // Components outside the range are accepted and clamped instead of refused: -2 becomes 0 here,
    // 257 becomes 255 below, and -20% and 250% go the same way.
    AddValid("rgb(-2 3 4)", "000304");
    AddValid("rgb(-20% 20% 40%)", "003366");
    AddValid("rgb(257 30 40)", "FF1E28");
    AddValid("rgb(250% 20% 40%)", "FF3366");
    AddValid("rgba(-2 3 4)", "000304");
    AddValid("rgba(-20% 20% 40%)", "003366");
    AddValid("rgba(257 30 40)", "FF1E28");
    AddValid("rgba(250% 20% 40%)", "FF3366");
    AddValid("rgba(-2 3 4 / .5)", "000304");
    AddValid("rgba(-20% 20% 40% / 50%)", "003366");
    AddValid("rgba(257 30 40 / 50%)", "FF1E28");
    AddValid("rgba(250% 20% 40% / .5)", "FF3366");
    // hsl() and hsla()
    AddValid("hsl(120 30% 50%)", "59A659");
    AddValid("hsl(120 30% 50% / 0.5)", "59A659");
    AddValid("hsl(120 30% 50% / 50%)", "59A659");
    AddValid("hsl(none none none)", "000000");
    AddValid("hsl(0 0% 0%)", "000000");
    AddValid("hsl(none none none / none)", "000000");
    AddValid("hsla(none none none)", "000000");
    AddValid("hsla(0 0% 0% / 0)", "000000");
    AddValid("hsl(120 none none)", "000000");
    AddValid("hsl(120 80% none)", "000000");
    // Without saturation the hue has no effect: lightness 50% is 127.5 in each channel, which
    // rounds up to 128, hex 80.
    AddValid("hsl(120 none 50%)", "808080");
    AddValid("hsl(120 0% 50%)", "808080");
    AddValid("hsl(120 100% 50% / none)", "00FF00");
    AddValid("hsl(120 100% 50% / 0%)", "00FF00");
    // A hue of none is hue 0, which is red.
    AddValid("hsl(none 100% 50%)", "FF0000");
    AddValid("hsl(0 100% 50%)", "FF0000");
    AddValid("hsl(10 100% 50%)", "FF2B00"); // green 42.5 rounds up
    // 49.99999% is 127.49997 and must round down to 7F. Rounding the lightness early, or computing
    // too coarsely, would give 80 instead.
    AddValid("hsl(0 0% 49.99999%)", "7F7F7F");
    // In the space form a bare number stands for a percentage, and the two may be mixed. The comma
    // form refuses this, see hsl(120, 30, 50) in cssInvalid_data().
    AddValid("hsl(120 30 50)", "59A659");
    AddValid("hsl(120 30 50 / 0.5)", "59A659");
    AddValid("hsl(120 30% 50)", "59A659");
    AddValid("hsl(120 30 50%)", "59A659");
    AddValid("hsl(120 none 50)", "808080");
    AddValid("hsl(0 -50% 40%)", "666666"); // a negative saturation counts as 0
    AddValid("hsl(30 -50% 60)", "999999");
    AddValid("hsl(0 -50 40%)", "666666");
    AddValid("hsl(30 -50 60)", "999999");
    AddValid("HSL(0, 0%, 0%)", "000000");
    AddValid("hsL(0, 100%, 50%)", "FF0000");
    // Both red and green are 0.75, so 191.25 and BF. The next two rows are the same hue after
    // whole turns: 780 - 720 = 60 and -300 + 360 = 60.
    AddValid("hsl(60, 100%, 37.5%)", "BFBF00");
    AddValid("hsl(780, 100%, 37.5%)", "BFBF00");
    AddValid("hsl(-300, 100%, 37.5%)", "BFBF00");
    AddValid("hsl(300, 50%, 50%)", "BF40BF");
    AddValid("hsl(30deg, 100%, 100%)", "FFFFFF");
    AddValid("hsl(0, 0%, 0%, 0%)", "000000");
    AddValid("HSLA(-300, 100%, 37.5%, 1)", "BFBF00");
    // An alpha of 12, or of -3 two rows on, is clamped and not an error. The odd capitals check
    // that function names ignore case.
    AddValid("hsLA(-300, 100%, 37.5%, 12)", "BFBF00");
    AddValid("hsla(-300, 100%, 37.5%, 0.2)", "BFBF00");
    AddValid("hsla(-300, 100%, 37.5%, -3)", "BFBF00");
    AddValid("hsla(0, 0%, 0%, 50%)", "000000");
    AddValid("hsla(30deg, 100%, 100%, 1)", "FFFFFF");
    // hwb()
    AddValid("hwb(120 30% 50%)", "4D804D");
    AddValid("hwb(120 30% 50% / 0.5)", "4D804D");
    // Unlike hsl(none none none), this is no black: zero whiteness and zero blackness leave the
    // pure hue, and hue 0 is red.
    AddValid("hwb(none none none)", "FF0000");
    AddValid("hwb(0 0% 0%)", "FF0000");
    AddValid("hwb(120 none none)", "00FF00");
    AddValid("hwb(120 0% 0%)", "00FF00");
    AddValid("hwb(120 80% none)", "CCFFCC");
    AddValid("hwb(120 80% 0%)", "CCFFCC");
    AddValid("hwb(120 none 50%)", "008000");
    AddValid("hwb(120 0% 50%)", "008000");
    // Whiteness and blackness add up to 150%, so both are scaled to a sum of 100% and only a grey
    // is left: 100 / 150 of 255 is 170, hex AA. The row with 20% and 100% works alike: 20 / 120 of
    // 255 is 42.5, which rounds to 2B.
    AddValid("hwb(none 100% 50% / none)", "AAAAAA");
    AddValid("hwb(0 100% 50% / 0)", "AAAAAA");
    AddValid("hwb(120 30 50)", "4D804D");
    AddValid("hwb(120 30% 50)", "4D804D");
    AddValid("hwb(120 30 50%)", "4D804D");
    AddValid("hwb(120 none 50)", "008000");
    AddValid("hwb(120 30 none)", "4DFF4D");
    AddValid("hwb(320deg 30% 40%)", "994D80"); // blue 127.5 rounds up
    AddValid("hwb(0deg 10% 50%)", "801A1A");   // red 127.5
    AddValid("hwb(120deg 10% 50%)", "1A801A"); // green 127.5
    AddValid("hwb(0 20% 100%)", "2B2B2B");
    // color-mixed-num-pct.html: numbers, percentages and none mix freely.
    AddValid("color(srgb 1.00 0.50 0.200)", "FF8033");
    AddValid("color(srgb 100% 50% 20%)", "FF8033");
    AddValid("color(srgb 100% 0.5 20%)", "FF8033");
    AddValid("color(srgb 1.00 50% 0.2)", "FF8033");
    AddValid("color(srgb none none none)", "000000");
    AddValid("color(srgb 1.00 none 0.2)", "FF0033");
    AddValid("color(srgb 100% none 20% / 30%)", "FF0033");
    AddValid("color(srgb 100% none 0.2 / 23.7%)", "FF0033");
    // color-valid-lab.html rows whose colour is plain.
    AddValid("lab(0 0 0)", "000000");
    AddValid("lab(-40 0 0)", "000000");     // lightness clamped to 0
    AddValid("lab(400 0 0/50%)", "FFFFFF"); // as lab(400 0 10/50%), a lightness over 100
    AddValid("oklab(0 0 0 / 0.5)", "000000");
    AddValid("oklab(-0.4 0 0)", "000000");
    AddValid("oklch(-4 0 0)", "000000");
    // With zero lightness and chroma the hue cannot matter, so this is black with or without an
    // angle unit.
    AddValid("lch(0 0 0deg / 1)", "000000");
    AddValid("lch(none none none)", "000000");
    AddValid("oklch(none none none / none)", "000000");
}

void tst_ColorLiterals::cssValid()
{
    CheckAccepted();
}

// CSS Color 4's own examples. The lab(), lch(), oklab() and oklch() examples
// each write the same five colours; the values are the ones colorjs.io (by
// the CSS Color 4 editors) gives. The HSL tables' rows are CSS Color 4's
// own 8-bit values. The OKLCH values of sRGB blue and yellow
// are written with three decimals, so they may land one step off.
void tst_ColorLiterals::cssColor4Examples_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    // The largest difference allowed in each single channel, in 8-bit steps; 0 asks for the exact
    // colour.
    QTest::addColumn<int>("tolerance");
    // These four arrays run in parallel: entry i of lab, lch and oklch must each describe colour i
    // of this one, so an entry added or moved in one has to be added or moved in all.
    const char *five[] = {"7D2329", "C65D06", "9D9318", "68A639", "62ACEF"};
    const char *lab[] = {"lab(29.2345% 39.3825 20.0664)", "lab(52.2345% 40.1645 59.9971)",
                         "lab(60.2345% -5.3654 58.956)", "lab(62.2345% -34.9638 47.7721)",
                         "lab(67.5345% -8.6911 -41.6019)"};
    const char *lch[] = {"lch(29.2345% 44.2 27)", "lch(52.2345% 72.2 56.2)", "lch(60.2345% 59.2 95.2)",
                         "lch(62.2345% 59.2 126.2)", "lch(67.5345% 42.5 258.2)"};
    const char *oklch[] = {"oklch(40.101% 0.12332 21.555)", "oklch(59.686% 0.15619 49.7694)",
                           "oklch(0.65125 0.13138 104.097)", "oklch(0.66016 0.15546 134.231)",
                           "oklch(72.322% 0.12403 247.996)"};
    // One colour through three notations gives three separate rows, so a failure tells which
    // conversion is off and not just which colour.
    for (int i = 0; i < 5; ++i) {
        QTest::newRow(lab[i]) << QString::fromLatin1(lab[i]) << QString::fromLatin1(five[i]) << 0;
        QTest::newRow(lch[i]) << QString::fromLatin1(lch[i]) << QString::fromLatin1(five[i]) << 0;
        QTest::newRow(oklch[i]) << QString::fromLatin1(oklch[i]) << QString::fromLatin1(five[i]) << 0;
    }
    QTest::newRow("oklab red-brown") << "oklab(40.101% 0.1147 0.0453)"
                                     << "7D2329" << 0;
    QTest::newRow("red keyword") << "red"
                                 << "FF0000" << 0;
    QTest::newRow("#f00") << "#f00"
                          << "FF0000" << 0;
    QTest::newRow("hsl red") << "hsl(0deg 100% 50%)"
                             << "FF0000" << 0;
    QTest::newRow("lime green") << "hsl(120deg 100% 50%)"
                                << "00FF00" << 0;
    // Lightness 25% puts green at 0.5, which is 127.5 and rounds up to 80. At 75% in the next row
    // green is full and the other two are at 0.5.
    QTest::newRow("dark green") << "hsl(120deg 100% 25%)"
                                << "008000" << 0;
    QTest::newRow("light green") << "hsl(120deg 100% 75%)"
                                 << "80FF80" << 0;
    // a = 0.75 * 0.15 = 0.1125: red and blue 0.7375 (188.06), green 0.9625 (245.44).
    QTest::newRow("pastel green") << "hsl(120deg 75% 85%)"
                                  << "BCF5BC" << 0;
    // One step of slack per channel, so 0100FE would pass here while 0200FF would not.
    QTest::newRow("blue in oklch") << "oklch(0.452 0.313 264.1)"
                                   << "0000FF" << 1;
    QTest::newRow("yellow in oklch") << "oklch(0.968 0.211 109.8)"
                                     << "FFFF00" << 1;
    // The HSL tables: hue 0 and 30, saturation 100% to 0% by 20, lightness 90% to 10%.
    struct HslRow {
        int hue, lightness;
        const char *cells[6];
    };
    // Hue 0, lightness 70, second cell: saturation 80% gives 0.8 * 0.3 = 0.24, so red is 0.94
    // (239.7, F0) and the others 0.46 (117.3, 75). At hue 30 green lies halfway between the lowest
    // and the highest channel, which is the lightness itself, so the green pair is the same all
    // along a row: 99 throughout at lightness 60.
    const HslRow rows[] = {
        {0, 90, {"FFCCCC", "FAD1D1", "F5D6D6", "F0DBDB", "EBE0E0", "E6E6E6"}},
        {0, 70, {"FF6666", "F07575", "E08585", "D19494", "C2A3A3", "B3B3B3"}},
        {0, 50, {"FF0000", "E61A1A", "CC3333", "B34D4D", "996666", "808080"}},
        {0, 30, {"990000", "8A0F0F", "7A1F1F", "6B2E2E", "5C3D3D", "4D4D4D"}},
        {0, 10, {"330000", "2E0505", "290A0A", "240F0F", "1F1414", "1A1A1A"}},
        {30, 90, {"FFE6CC", "FAE6D1", "F5E6D6", "F0E6DB", "EBE6E0", "E6E6E6"}},
        {30, 60, {"FF9933", "EB9947", "D6995C", "C29970", "AD9985", "999999"}},
        {30, 40, {"CC6600", "B86614", "A36629", "8F663D", "7A6652", "666666"}},
        {30, 10, {"331A00", "2E1A05", "291A0A", "241A0F", "1F1A14", "1A1A1A"}},
    };
    for (const HslRow &row : rows)
        for (int i = 0; i < 6; ++i) {
            // The literals are generated, so the order of the cells and this formula depend on
            // each other: i = 1 gives 80%, i = 5 gives 0%. A percent sign followed by a space or a
            // bracket is not a place marker for arg() and stays as text.
            const QString literal =
                QStringLiteral("hsl(%1 %2% %3%)").arg(row.hue).arg(100 - 20 * i).arg(row.lightness);
            QTest::newRow(qPrintable(literal)) << literal << QString::fromLatin1(row.cells[i]) << 0;
        }
}

void tst_ColorLiterals::cssColor4Examples()
{
    QFETCH(QString, literal);
    QFETCH(QString, expected);
    QFETCH(int, tolerance);
    const ParseResult r = ParseColorLiteral(literal);
    QVERIFY2(r.ok, qPrintable(ParseErrorMessage(literal, r)));
    // Packs the expected text the way the parser's value is laid out, red in the low byte: C65D06
    // becomes 0x065DC6.
    const qint32 want = expected.mid(0, 2).toInt(nullptr, 16) | expected.mid(2, 2).toInt(nullptr, 16) << 8 |
                        expected.mid(4, 2).toInt(nullptr, 16) << 16;
    // The channels are compared one by one because a difference of the packed numbers would mean
    // nothing as a tolerance: one step of blue is 65536, one step of red is 1.
    for (int shift : {0, 8, 16}) {
        const int got = r.color.value >> shift & 0xFF;
        const int exp = want >> shift & 0xFF;
        // Reached only when a channel is too far off, so the two texts differ and QCOMPARE is sure
        // to fail. It is used for its message, which shows both whole colours.
        if (qAbs(got - exp) > tolerance)
            QCOMPARE(RrGgBb(r.color.value), expected);
    }
}

// Pairs the web-platform tests serialize alike (color-valid-lab.html,
// color-valid-color-function.html, color-valid-hsl.html): the first as
// written, the second as the tests expect it back; both must give one colour.
void tst_ColorLiterals::cssEquivalent_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("same");
    // The pairs cover the rules that change a value while it is read: lightness is clamped at both
    // ends (lab 400 is 100, oklab 4 is 1), negative chroma becomes 0, hues turn round (380, 740
    // and -700 are all 20), and 1.28rad is 73.3386 degrees. Components of color() are kept beyond
    // their usual range, so 400% equals 4 and not 1. xyz is another name for xyz-d65.
    const std::pair<const char *, const char *> pairs[] = {
        {"lab(0 0 0 / 1)", "lab(0 0 0)"},
        {"lab(20 0 10/0.5)", "lab(20 0 10 / 0.5)"},
        {"lab(20 0 10/50%)", "lab(20 0 10 / 0.5)"},
        {"lab(400 0 10/50%)", "lab(100 0 10 / 0.5)"},
        {"lab(-40 0 0)", "lab(0 0 0)"},
        {"lab(50 -160 160)", "lab(50 -160 160)"},
        {"lab(50 -200 200)", "lab(50 -200 200)"},
        {"lab(0 0 0 / -10%)", "lab(0 0 0 / 0)"},
        {"lab(none none none / none)", "lab(0 0 0)"},
        {"lab(20 none none / none)", "lab(20 0 0)"},
        {"oklab(0.2 0 0.1/50%)", "oklab(0.2 0 0.1 / 0.5)"},
        {"oklab(4 0 0.1/50%)", "oklab(1 0 0.1 / 0.5)"},
        {"oklab(0.5 -1.6 1.6)", "oklab(0.5 -1.6 1.6)"},
        {"oklab(-0.4 0 0)", "oklab(0 0 0)"},
        {"lch(100 230 0deg / 0.5)", "lch(100 230 0 / 0.5)"},
        {"lch(20 50 20deg/0.5)", "lch(20 50 20 / 0.5)"},
        {"lch(10 20 20deg / 110%)", "lch(10 20 20)"},
        {"lch(10 20 1.28rad)", "lch(10 20 73.3386)"},
        {"lch(10 20 380deg)", "lch(10 20 20)"},
        {"lch(10 20 -340deg)", "lch(10 20 20)"},
        {"lch(10 20 740deg)", "lch(10 20 20)"},
        {"lch(10 20 -700deg)", "lch(10 20 20)"},
        {"lch(10 20 -700)", "lch(10 20 20)"},
        {"lch(-40 0 0)", "lch(0 0 0)"},
        {"lch(20 -20 0)", "lch(20 0 0)"},
        {"oklch(1 2.3 0deg / 0.5)", "oklch(1 2.3 0 / 0.5)"},
        {"oklch(0.2 0.5 20deg/50%)", "oklch(0.2 0.5 20 / 0.5)"},
        {"oklch(0.1 0.2 1.28rad)", "oklch(0.1 0.2 73.3386)"},
        {"oklch(0.1 0.2 380deg)", "oklch(0.1 0.2 20)"},
        {"oklch(0.1 0.2 -700)", "oklch(0.1 0.2 20)"},
        {"oklch(0.2 -0.2 0)", "oklch(0.2 0 0)"},
        {"color(srgb 10% 10% 10%)", "color(srgb 0.1 0.1 0.1)"},
        {"color(srgb .2 .2 25%)", "color(srgb 0.2 0.2 0.25)"},
        {"color(display-p3 20% 0 10/50%)", "color(display-p3 0.2 0 10 / 0.5)"},
        {"color(a98-rgb 400% 0 10/50%)", "color(a98-rgb 4 0 10 / 0.5)"},
        {"color(rec2020 50% -160 160)", "color(rec2020 0.5 -160 160)"},
        {"color(prophoto-rgb 200% 200% 200% / 200%)", "color(prophoto-rgb 2 2 2)"},
        {"color(srgb-linear -200% -200% -200% / -200%)", "color(srgb-linear -2 -2 -2 / 0)"},
        {"color(display-p3 10% none none / none)", "color(display-p3 0.1 0 0)"},
        {"color(xyz 0.1 0.1 0.1)", "color(xyz-d65 0.1 0.1 0.1)"},
        {"color(xyz .2 .2 .25)", "color(xyz-d65 0.2 0.2 0.25)"},
        {"color(xyz-d50 .20 0 10/50%)", "color(xyz-d50 0.2 0 10 / 0.5)"},
        {"color(xyz-d65 1 1 1 / 1)", "color(xyz-d65 1 1 1)"},
        {"hsl(120 80% none)", "hsl(120 80 0)"},
        {"hwb(120 30% 50% / none)", "hwb(120 30 50 / 0)"},
    };
    // The first spelling names the row, so it has to be distinct enough to find in the test's
    // output; the second is only the reference.
    for (const auto &[literal, same] : pairs)
        QTest::newRow(literal) << QString::fromLatin1(literal) << QString::fromLatin1(same);
}

void tst_ColorLiterals::cssEquivalent()
{
    QFETCH(QString, literal);
    QFETCH(QString, same);
    // Both spellings go through the same parser, so this test shows that they agree. Which colour
    // is right is settled by the tables with expected values.
    const ParseResult a = ParseColorLiteral(literal);
    const ParseResult b = ParseColorLiteral(same);
    QVERIFY2(a.ok, qPrintable(ParseErrorMessage(literal, a)));
    QVERIFY2(b.ok, qPrintable(ParseErrorMessage(same, b)));
    // Compared as text so that a failure prints two readable colours instead of packed integers.
    // Alpha takes no part, though many of the pairs carry one.
    QCOMPARE(RrGgBb(a.color.value), RrGgBb(b.color.value));
}

// color-invalid.html, color-invalid-color-function.html,
// color-invalid-named-color.html and the legacy syntax's rules.
void tst_ColorLiterals::cssInvalid_data()
{
    QTest::addColumn<QString>("literal");
    // Most of these are one step away from something valid. The comma form allows no none, no
    // mixing of numbers with percentages and no slash; hwb() and lab() have no comma form at all;
    // only a hue takes an angle, and it takes no percentage. Text that is blank once its comment
    // is skipped counts as no colour.
    for (const char *s : {"auto",
                          "123",
                          "#12",
                          "#123456789",
                          "rgb",
                          "rgb(1)",
                          "rgb(1,2,3,4,5)",
                          "hsla(1,2,3,4,5)",
                          "rgb(10%, 20, 30%)",
                          "rgba(-2, 300, 400%, -0.5)",
                          "hwba(120 30% 50%)",
                          "hwba(120 30% 50% / 0.5)",
                          "",
                          " /* hey */\n",
                          "4",
                          "top",
                          "current-Color",
                          "rgb(255, 0%, 0)",
                          "rgb(none, 0, 0)",
                          "hsl(120, 30, 50)",
                          "hsl(120, 30%, 50)",
                          "hsl(none, 30%, 50%)",
                          "rgb(1 2 3, 4)",
                          "rgb(1, 2, 3 / 4)",
                          "rgb(1 2 3 / 4 / 5)",
                          "rgb(1deg 2 3)",
                          "hsl(10% 20% 30%)",
                          "hwb(120, 30%, 50%)",
                          "lab(50, 0, 0)",
                          "rgb(1 2 3",
                          "rgb(1 2 3))",
                          "rgb(1px 2 3)",
                          "rgb(calc(1) 2 3)",
                          "color(srgb 1 2)",
                          "color(lab 1 2 3)",
                          "color(1 2 3)",
                          "#gg0000",
                          "rgb(1 2 3 4)",
                          "lch(50 30 10%)"})
        AddInvalid(QString::fromUtf8(s));
    // Every space is crossed with every bad argument list, 9 * 7 = 63 rows, so that no space gets
    // a looser reading than the others.
    for (const char *space : {"srgb", "srgb-linear", "a98-rgb", "rec2020", "prophoto-rgb", "display-p3",
                              "xyz", "xyz-d50", "xyz-d65"}) {
        // Two things are wrong in these lists: a fourth value that no slash introduces, and an
        // angle where color() wants a number or a percentage.
        for (const char *args :
             {"0 0 0 0", "0deg 0% 0", "0% 0 0 1", "0% 0 0 10%", "0% 0 0deg", "0% 0% 0deg", "40% 0 0deg"})
            AddInvalid(QStringLiteral("color(%1 %2)").arg(QLatin1String(space), QLatin1String(args)));
    }
    // lab and oklab have functions of their own and are no spaces of color(), so color(lab ...) is
    // refused even with good values.
    for (const char *space : {"lab", "oklab"}) {
        for (const char *args : {"0% 0 0 1", "0% 0 0 10%", "0% 0 0deg", "0% 0% 0deg", "40% 0 0deg"})
            AddInvalid(QStringLiteral("%1(%2)").arg(QLatin1String(space), QLatin1String(args)));
        AddInvalid(QStringLiteral("color(%1 20% 0 10 / 50%)").arg(QLatin1String(space)));
    }
    for (const char *space : {"lch", "oklch"}) {
        // Here 10deg is a proper hue. What breaks the literal is the fourth value before any
        // slash, and a correct alpha after it does not save the next row.
        AddInvalid(QStringLiteral("%1(20% 10 10deg 10)").arg(QLatin1String(space)));
        AddInvalid(QStringLiteral("%1(20% 10 10deg 10 / 0.5)").arg(QLatin1String(space)));
        AddInvalid(QStringLiteral("color(%1 20% 0 10 / 50%)").arg(QLatin1String(space)));
    }
}

void tst_ColorLiterals::cssInvalid()
{
    CheckRefused();
}

// Program-code forms: the colour each language's own definition gives.
void tst_ColorLiterals::codeForms_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    // The lowest byte of the number is red, so the digits read backwards compared with a web
    // colour: 33 red, E6 green, 8C blue.
    AddValid("&H8CE633", "33E68C");   // Visual Basic: BBGGRR
    AddValid("&hff", "FF0000");       // VB reads &HFF as 255: red
    AddValid("&H8000&", "008000");    // with the Long suffix
    AddValid("&H00FF0000", "0000FF"); // eight digits, top byte zero
    AddValid("9234995&", "33EA8C");   // 51 + 256 * 234 + 65536 * 140
    AddValid("0&", "000000");
    // The largest number that still is a colour, 256 * 256 * 256 - 1. The next one, 16777216&, is
    // in the refused table.
    AddValid("16777215&", "FFFFFF");
    AddValid("33E68C", "33E68C"); // bare RRGGBB
    AddValid("bada55", "BADA55"); // bare, though it looks like a word
    // The number of digits decides: six are RRGGBB, eight put an alpha byte in front, and other
    // lengths such as 0x12345 are refused.
    AddValid("0x336699", "336699");
    AddValid("0xFF336699", "336699"); // AARRGGBB
    AddValid("0x80336699u", "336699");
    AddValid("Color(0xFF336699)", "336699");
    AddValid("Color(0x336699)", "336699");
    // Whole numbers count from 0 to 255, the fractions in the next row from 0 to 1: 0.2, 0.4 and
    // 0.6 of 255 are 51, 102 and 153.
    AddValid("Color(51, 102, 153)", "336699");
    AddValid("Color(0.2f, 0.4f, 0.6f)", "336699");
    AddValid("Color(red = 0.2f, green = 0.4f, blue = 0.6f, alpha = 1f)", "336699");
    AddValid("QColor(51, 102, 153)", "336699");
    AddValid("QColor(51, 102, 153, 128)", "336699");
    AddValid("QColor(\"#336699\")", "336699");
    AddValid("QColor(\"#369\")", "336699");
    AddValid("QColor(\"#80336699\")", "336699"); // Qt's #AARRGGBB
    AddValid("QColor(QStringLiteral(\"steelblue\"))", "4682B4");
    AddValid("QColor(\"Transparent\")", "000000");
    AddValid("QColor(0x336699)", "336699");
    AddValid("QColor(0xFF336699)", "336699");
    AddValid("QColor(Qt::darkCyan)", "008080");
    AddValid("QColor::fromRgb(51, 102, 153)", "336699");
    AddValid("QColor::fromRgb(0xff336699)", "336699");
    AddValid("QColor::fromRgba(0x80336699)", "336699");
    AddValid("QColor::fromRgbF(0.2, 0.4, 0.6)", "336699");
    AddValid("Qt::red", "FF0000");
    AddValid("Qt::darkYellow", "808000");
    // Qt's own grey, not the 808080 that the CSS name gives; lightGray below likewise differs from
    // the CSS colour of that name.
    AddValid("Qt::gray", "A0A0A4");
    AddValid("Qt::GlobalColor::lightGray", "C0C0C0");
    AddValid("Qt::color0", "FFFFFF"); // a bitmap's 0 pixel: white
    AddValid("Qt::color1", "000000");
    AddValid("RGB(51, 102, 153)", "336699"); // Win32 and BASIC
    AddValid("vec3(0.2, 0.4, 0.6)", "336699");
    AddValid("vec4(0.2, 0.4, 0.6, 1.0)", "336699");
    // A single argument fills all three components, each 127.5 and rounded up.
    AddValid("vec3(0.5)", "808080");
    AddValid("glm::vec3(1.0f, 0.5f, 0.f)", "FF8000");
    AddValid("vec3(1.5, -0.5, 0.5)", "FF0080"); // the framebuffer clamps
    AddValid("Color(red: 0.2, green: 0.4, blue: 0.6)", "336699");
    // A component may be a quotient: 51/255 is 0.2. A divisor of zero is refused, see Color(red:
    // 1/0, ...) in codeInvalid_data().
    AddValid("Color(red: 51/255, green: 102/255, blue: 153/255)", "336699");
    AddValid("Color(red: 0.2, green: 0.4, blue: 0.6, opacity: 0.5)", "336699");
    AddValid("Color(.sRGB, red: 0.2, green: 0.4, blue: 0.6, opacity: 1)", "336699");
    // Linear light has to be encoded for sRGB before scaling: 0.5 becomes about 0.7354, which is
    // 187.5 and a little, so 188 or BC. Skipping that step would give 80.
    AddValid("Color(.sRGBLinear, red: 0.5, green: 0.5, blue: 0.5)", "BCBCBC");
    AddValid("Color(.displayP3, red: 1, green: 0, blue: 0)",
             "FF0B0C"); // gamut mapped like color(display-p3 1 0 0)
    AddValid("Color(white: 0.5)", "808080");
    AddValid("UIColor(red: 0.2, green: 0.4, blue: 0.6, alpha: 1.0)", "336699");
    AddValid("UIColor(white: 1, alpha: 1)", "FFFFFF");
    AddValid("UIColor(displayP3Red: 1, green: 0, blue: 0, alpha: 1)", "FF0B0C");
    AddValid("NSColor(red: 0.2, green: 0.4, blue: 0.6, alpha: 1)", "336699");
    AddValid("NSColor(srgbRed: 0.2, green: 0.4, blue: 0.6, alpha: 1)", "336699");
    AddValid("NSColor(calibratedRed: 0.2, green: 0.4, blue: 0.6, alpha: 1)", "336699");
    AddValid("CGColor(red: 0.2, green: 0.4, blue: 0.6, alpha: 1)", "336699");
    // .NET: System.Drawing and WPF.
    AddValid("Color.FromArgb(51, 230, 140)", "33E68C");
    AddValid("Color.FromArgb(128, 51, 230, 140)", "33E68C"); // alpha first
    AddValid("System.Drawing.Color.FromArgb(0xFF33E68C)", "33E68C");
    // A negative int is read as its 32-bit pattern: 4294967296 - 13375860 = 4281591436, which is
    // 0xFF33E68C.
    AddValid("Color.FromArgb(-13375860)", "33E68C"); // 0xFF33E68C as an int
    AddValid("Color.FromRgb(51, 230, 140)", "33E68C");
    // Alpha comes first and the rest is linear, so 0.21586 encodes to 128 / 255 and not to 55.
    AddValid("Color.FromScRgb(1, 0.21586, 0.21586, 0.21586)", "808080"); // linear light
    // Android.
    AddValid("Color.rgb(51, 230, 140)", "33E68C");
    AddValid("android.graphics.Color.argb(255, 51, 230, 140)", "33E68C");
    // 0.9 * 255 = 229.5 rounds up to 230 (E6), and 0.55 * 255 = 140.25 rounds down to 140 (8C).
    AddValid("Color.rgb(0.2f, 0.9f, 0.55f)", "33E68C");
    AddValid("Color.parseColor(\"#33E68C\")", "33E68C");
    AddValid("Color.parseColor(\"#8033E68C\")", "33E68C"); // #AARRGGBB
    AddValid("Color.parseColor(\"DarkGray\")", "444444");  // Android's grey, not CSS's A9A9A9
    // Flutter.
    AddValid("Color(0xFF33E68C)", "33E68C");
    AddValid("Color.fromARGB(255, 51, 230, 140)", "33E68C");
    // Here the alpha comes last and runs from 0 to 1, while fromARGB() above has it first and from
    // 0 to 255.
    AddValid("Color.fromRGBO(51, 230, 140, 1.0)", "33E68C");
    // Java.
    AddValid("new Color(51, 230, 140)", "33E68C");
    AddValid("new java.awt.Color(51, 230, 140, 128)", "33E68C");
    AddValid("new Color(0.2f, 0.9f, 0.55f)", "33E68C");
    AddValid("new Color(0x33E68C)", "33E68C");
    AddValid("new Color(0x8033E68C, true)", "33E68C");
    AddValid("Color.decode(\"#33E68C\")", "33E68C");
    AddValid("Color.decode(\"0x33e68c\")", "33E68C");
    // 51 * 65536 + 230 * 256 + 140 = 3401356. With a leading 0, as in the next row, the digits are
    // octal and give the same number.
    AddValid("Color.decode(\"3401356\")", "33E68C");   // decimal
    AddValid("Color.decode(\"014763214\")", "33E68C"); // octal
    AddValid("Color.decode(\"#fff\")", "000FFF");      // an integer, not CSS shorthand
    // X11: each channel scaled from its own number of digits.
    AddValid("rgb:3/6/9", "336699");
    AddValid("rgb:33/66/99", "336699");
    AddValid("rgb:333/666/999", "336699");
    AddValid("rgb:3333/6666/9999", "336699");
    AddValid("rgb:f/80/0000", "FF8000");
    AddValid("rgb:8/0/0", "880000"); // 8/15 of full is 136
    AddValid("RGB:ffff/0/0", "FF0000");
    AddValid("rgbi:0.2/0.4/0.6", "336699");
    // Case: CSS names and functions ignore it; Color(...) with a CSS space is CSS.
    AddValid("REBECCAPURPLE", "663399");
    // The same word opens a Swift or Compose colour, so what stands inside the brackets has to
    // decide how it is read.
    AddValid("Color(srgb 0.2 0.4 0.6)", "336699");
    AddValid("COLOR(display-p3 1 0 0)", "FF0B0C");
}

void tst_ColorLiterals::codeForms()
{
    CheckAccepted();
}

void tst_ColorLiterals::codeInvalid_data()
{
    QTest::addColumn<QString>("literal");
    // Many rows mirror an accepted one and mark where its rule ends. &H1000000 is one more than 24
    // bits hold; 0x1FF33E68C does not fit 32 bits; #FFFFFFFF is too large for the signed int that
    // decode() returns; 0128 is octal with an 8 in it. Others are valid in one dialect only:
    // tomato and #3E6 are CSS but not Android, and labels must come in their declared order.
    for (const char *s : {"&H",
                          "&H1000000",
                          "&H80000005",
                          "&HFFG",
                          "16777216&",
                          "99999999&",
                          "FF&",
                          "0x",
                          "0x12345",
                          "0x1234567",
                          "0xGG",
                          "12345",
                          "1234567",
                          "QColor(256, 0, 0)",
                          "QColor(-1, 0, 0)",
                          "QColor(0.5, 0, 0)",
                          "QColor(1, 2)",
                          "QColor(\"#12345\")",
                          "QColor(\"nosuchcolor\")",
                          "QColor(\"#336699\"",
                          "QColor::fromRgbF(2, 0, 0)",
                          "QColor::fromRgba(1, 2, 3)",
                          "Qt::nosuch",
                          "Qt::",
                          "Foo::red",
                          "vec3(1, 2)",
                          "vec4(1, 2, 3)",
                          "vec3(0x10, 0, 0)",
                          "Color(0x12345)",
                          "Color(.cmyk, red: 1, green: 0, blue: 0)",
                          "Color(red: 1, blue: 0, green: 0)",
                          "Color(1, 2)",
                          "UIColor(1, 0, 0, 1)",
                          "UIColor(red: 1, green: 0)",
                          "rgb:1/2",
                          "rgb:1/2/3/4",
                          "rgb:12345/0/0",
                          "rgb:/0/0",
                          "rgbi:2/0/0",
                          "Color(red: 1/0, green: 0, blue: 0)",
                          "QColor(1, 2, 3) x",
                          "nosuchfunction(1, 2, 3)",
                          "red blue",
                          "#",
                          "@red",
                          "QColor(1px, 2, 3)",
                          "Color.FromArgb(51, 230)",
                          "Color.FromArgb(256, 0, 0)",
                          "Color.FromArgb(0x1FF33E68C)",
                          "Color.FromArgb(128, Color.Red)",
                          "Color.FromRgb(0.2, 0.9, 0.5)",
                          "Color.rgb(1.5f, 0, 0)",
                          "Color.argb(51, 230, 140)",
                          "Color.parseColor(\"#3E6\")",
                          "Color.parseColor(\"tomato\")",
                          "Color.parseColor(0x33E68C)",
                          "Color.fromRGBO(51, 230, 140, 2)",
                          "Color.fromARGB(255, 51, 230)",
                          "new Color(51, 230, 256)",
                          "new Color(0x33E68C, yes)",
                          "new Paint(51, 230, 140)",
                          "new Color",
                          "Color.decode(\"#FFFFFFFF\")",
                          "Color.decode(\"0128\")",
                          "Color.decode(\"\")",
                          "Color.Red",
                          "theme.Color.rgb",
                          "Color.",
                          "Paint.rgb(1, 2, 3)"})
        AddInvalid(QString::fromUtf8(s));
}

void tst_ColorLiterals::codeInvalid()
{
    CheckRefused();
}

void tst_ColorLiterals::alpha_data()
{
    QTest::addColumn<QString>("literal");
    // Tells whether an alpha was written and counted, not whether the colour is translucent: rgb(1
    // 2 3 / 1) has it set with an alpha of 1.
    QTest::addColumn<bool>("hadAlpha");
    QTest::addColumn<double>("alpha");
    QTest::newRow("#rgb") << "#abc" << false << 1.0;
    // The short form doubles its digit, so 8 means 0x88, or 136 of 255.
    QTest::newRow("#rgba") << "#abc8" << true << 0x88 / 255.0;
    QTest::newRow("#rrggbbaa") << "#aabbcc00" << true << 0.0;
    QTest::newRow("rgb space") << "rgb(1 2 3 / 25%)" << true << 0.25;
    QTest::newRow("rgb comma") << "rgba(1, 2, 3, 0.75)" << true << 0.75;
    QTest::newRow("opaque alpha still seen") << "rgb(1 2 3 / 1)" << true << 1.0;
    QTest::newRow("alpha none") << "lab(50 0 0 / none)" << true << 0.0;
    // Clamped to the range from 0 to 1, so 300% ends as 1.
    QTest::newRow("alpha clamped") << "oklch(0.5 0 0 / 300%)" << true << 1.0;
    QTest::newRow("transparent") << "transparent" << true << 0.0;
    QTest::newRow("Qt::transparent") << "Qt::transparent" << true << 0.0;
    QTest::newRow("0xAARRGGBB") << "0x80336699" << true << 128 / 255.0;
    // The constructor drops the top byte, so the literal counts as having no alpha and the value
    // stays 1. fromRgba() in the next row keeps the byte, even when it is 0.
    QTest::newRow("QColor(QRgb) ignores alpha") << "QColor(0x80336699)" << false << 1.0;
    QTest::newRow("QColor::fromRgba") << "QColor::fromRgba(0x00336699)" << true << 0.0;
    QTest::newRow("UIColor") << "UIColor(red: 1, green: 0, blue: 0, alpha: 0.5)" << true << 0.5;
    QTest::newRow("plain name") << "red" << false << 1.0;
    QTest::newRow("FromArgb(argb)") << "Color.FromArgb(0x8033E68C)" << true << 128 / 255.0;
    QTest::newRow("FromArgb(a, r, g, b)") << "Color.FromArgb(0, 51, 230, 140)" << true << 0.0;
    // Only the form with four numbers has an alpha; with three, the first number must not be
    // mistaken for one.
    QTest::newRow("FromArgb(r, g, b) is opaque") << "Color.FromArgb(51, 230, 140)" << false << 1.0;
    QTest::newRow("Android argb floats") << "Color.argb(0.25f, 0.2f, 0.9f, 0.55f)" << true << 0.25;
    QTest::newRow("fromRGBO") << "Color.fromRGBO(51, 230, 140, 0.5)" << true << 0.5;
    QTest::newRow("Java Color(rgb) ignores alpha") << "new Color(0x8033E68C)" << false << 1.0;
    // The flag decides, not the digits: the same number has an alpha of 128 / 255 once the second
    // argument is true.
    QTest::newRow("Java Color(argb, false)") << "new Color(0x8033E68C, false)" << false << 1.0;
    QTest::newRow("Java Color(argb, true)") << "new Color(0x8033E68C, true)" << true << 128 / 255.0;
}

void tst_ColorLiterals::alpha()
{
    QFETCH(QString, literal);
    QFETCH(bool, hadAlpha);
    QFETCH(double, alpha);
    const ParseResult r = ParseColorLiteral(literal);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.color.hadAlpha, hadAlpha);
    // QCOMPARE allows doubles a tiny relative error, which covers quotients such as 128 / 255.
    // Relative to 0 there is no such room, so the fully transparent rows must give exactly 0.
    QCOMPARE(r.color.alpha, alpha);
}

// The message names the rule that was broken and points at the culprit.
void tst_ColorLiterals::errors_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("message");
    // Counted from 0 in the literal as it was passed in, leading blanks included.
    QTest::addColumn<int>("position");
    // The first value, 255, sets the kind; the position is that of the value that departs from it,
    // 0% at 9, not the start of the call.
    QTest::newRow("mix") << "rgb(255, 0%, 0)"
                         << "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages" << 9;
    QTest::newRow("none in comma form") << "rgb(none, 0, 0)"
                                        << "rgb(none, 0, 0): the comma form cannot use none" << 4;
    QTest::newRow("hsl numbers")
        << "hsl(120, 30, 50%)"
        << "hsl(120, 30, 50%): the comma form of hsl() needs percentages for saturation "
           "and lightness"
        << 9;
    QTest::newRow("mixed separators") << "rgb(1 2, 3)"
                                      << "rgb(1 2, 3): commas must separate all the values or none" << 7;
    // A missing value has no place of its own, so the closing bracket is where the error points;
    // for a missing bracket, as in the row after, it is the end of the text.
    QTest::newRow("count") << "rgb(1 2)"
                           << "rgb(1 2): rgb() takes 3 values and an optional alpha, not 2" << 7;
    QTest::newRow("unclosed") << "lab(50 0 0"
                              << "lab(50 0 0: lab() is not closed: ')' is missing" << 10;
    // The wrong length belongs to the whole literal and points at its start, while a wrong digit
    // in the next row points at itself.
    QTest::newRow("hex length") << "#12345"
                                << "#12345: a hex color has 3, 4, 6 or 8 digits, not 5" << 0;
    QTest::newRow("hex digit") << "#12g456"
                               << "#12g456: 'g' is no hex digit" << 3;
    // Points at the unit, not at the number before it, which is fine by itself.
    QTest::newRow("unit") << "rgb(1px 2 3)"
                          << "rgb(1px 2 3): 'px' is no unit a color takes" << 5;
    QTest::newRow("hue percent") << "hsl(10% 50% 50%)"
                                 << "hsl(10% 50% 50%): a hue is a number or an angle, not a percentage" << 4;
    QTest::newRow("space") << "color(cmyk 1 2 3)"
                           << "color(cmyk 1 2 3): 'cmyk' is no color space of color()" << 6;
    QTest::newRow("name") << "reddish"
                          << "reddish: 'reddish' is no color name" << 0;
    QTest::newRow("calc") << "rgb(calc(1) 2 3)"
                          << "rgb(calc(1) 2 3): calc() is not supported here: write the number" << 4;
    QTest::newRow("QColor range") << "QColor(300, 0, 0)"
                                  << "QColor(300, 0, 0): QColor() takes components from 0 to 255" << 7;
    QTest::newRow("bare length") << "12345"
                                 << "12345: bare hex digits must be six (RRGGBB), not 5" << 0;
    // The message quotes the literal without its outer blanks and semicolon, but the position
    // still counts the two leading blanks: x is at 13 of the input and at 11 of the quoted text.
    QTest::newRow("trailing") << "  rgb(1 2 3) x;"
                              << "rgb(1 2 3) x: unexpected text after the color" << 13;
    // With blanks and semicolon gone there is nothing left to quote, so the message has no literal
    // in front.
    QTest::newRow("empty") << "  ;  "
                           << "no color given" << 2;
    // What is shown of the input is cut, and never a terminal's command.
    const QString longName = QString(130000, QLatin1Char('a'));
    // The quoted literal is cut to 60 characters and the name inside the message to 40, each
    // counting its ellipsis. That is why 59 and 39 letters are expected, however long the input
    // is.
    QTest::newRow("a long name") << longName
                                 << QString(59, QLatin1Char('a')) + QChar(0x2026) + ": '" +
                                        QString(39, QLatin1Char('a')) + QChar(0x2026) + "' is no color name"
                                 << 0;
    // The cut name still gets its brackets, since the message adds them itself.
    QTest::newRow("a long call name")
        << QString(500, QLatin1Char('b')) + "()"
        << QString(59, QLatin1Char('b')) + QChar(0x2026) + ": " + QString(39, QLatin1Char('b')) +
               QChar(0x2026) + "() is no color function this program reads"
        << 0;
    QTest::newRow("right-to-left override")
        << QString::fromUtf8("#12\u202e3456") << "#12\\u202E3456: '\\u202E' is no hex digit" << 3;
    QTest::newRow("escape in a name")
        << QString::fromUtf8("red\x1b[2Jx") << "red\\u001B[2Jx: '\\u001B' is not expected after red" << 3;
    QTest::newRow("isolate in a name")
        << QString::fromUtf8("re\u2067d") << "re\\u2067d: '\\u2067' is not expected after re" << 2;
}

void tst_ColorLiterals::errors()
{
    QFETCH(QString, literal);
    QFETCH(QString, message);
    QFETCH(int, position);
    const ParseResult r = ParseColorLiteral(literal);
    QVERIFY(!r.ok);
    // The whole sentence is compared, so changing the wording of a parser error means changing the
    // table above too.
    QCOMPARE(ParseErrorMessage(literal, r), message);
    QCOMPARE(r.errorPos, position);
}

void tst_ColorLiterals::surroundings_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("expected");
    // What surrounds a literal when it is copied out of a source file or a document has to go
    // first: blanks, quotes of several kinds, and a trailing comma or semicolon.
    AddValid("  #336699  ", "336699");
    AddValid("\t#336699;\n", "336699");
    AddValid("\"#336699\"", "336699");
    AddValid("'#336699',", "336699");
    AddValid("\"#336699\";", "336699");
    AddValid("`rgb(51 102 153)`", "336699");
    AddValid("\u201c#336699\u201d", "336699"); // typographic quotes from a document
    AddValid("\u00a0#336699\u00a0", "336699");
    AddValid("QColor(51, 102, 153);", "336699");
    AddValid("rgb( 51 , 102 , 153 )", "336699");
    // A comment separates two values as a blank does; without that, 51 and 102 would run together
    // as 51102.
    AddValid("rgb(51/**/102 /* green */ 153)", "336699");
    // The slash ends the number before it, so no blanks are needed around it.
    AddValid("rgb(51 102 153/1)", "336699");
    AddValid("rgb(+51 102 153)", "336699");
    // Exponents are read in either case: 5.1e1 is 51 and 1.02E2 is 102.
    AddValid("rgb(5.1e1 1.02E2 153)", "336699");
    // Half a turn, 200 gradians and pi radians are all 180 degrees, so these rows must agree on
    // cyan.
    AddValid("hsl(.5turn 100% 50%)", "00FFFF");
    AddValid("hsl(200grad 100% 50%)", "00FFFF");
    AddValid("hsl(3.14159265rad 100% 50%)", "00FFFF");
    AddValid("hsl(180DEG 100% 50%)", "00FFFF");
}

void tst_ColorLiterals::surroundings()
{
    CheckAccepted();
}

void tst_ColorLiterals::gamutFlag()
{
    // Absurd chroma: the search for it once never ended.
    QVERIFY(ParseColorLiteral(u"oklab(81.7% 5e157+1)").color.outOfGamut);
    // Squaring 1e300 overflows a double to infinity, so the chroma cannot be worked out the plain
    // way. Only a finished, accepted result is asked for, not a particular colour.
    QVERIFY(ParseColorLiteral(u"lab(50 1e300 1e300)").ok);
    QVERIFY(ParseColorLiteral(u"oklch(0.5 1e308 30)").ok);
    // A component exactly at the limit still lies inside the gamut.
    QVERIFY(!ParseColorLiteral(u"color(srgb 1 0 0)").color.outOfGamut);
    // White sits on the very corner of the gamut, so the small rounding error of the conversion
    // must not set the flag.
    QVERIFY(!ParseColorLiteral(u"lab(100 0 0)").color.outOfGamut);
    QVERIFY(!ParseColorLiteral(u"oklch(0.5 0.05 200)").color.outOfGamut);
    QVERIFY(ParseColorLiteral(u"color(display-p3 1 0 0)").color.outOfGamut);
    QVERIFY(ParseColorLiteral(u"oklch(0.7 0.4 30)").color.outOfGamut);
    // rgb() limits its components while reading, so nothing is left outside by the time the gamut
    // is looked at.
    QVERIFY(ParseColorLiteral(u"rgb(300 0 0)").color.outOfGamut == false); // clamped when parsed
    // hsl() keeps a saturation above 100%: 1.5 * 0.5 = 0.75 to each side of 0.5 makes red 1.25 and
    // the others -0.25, which is out of gamut.
    QVERIFY(ParseColorLiteral(u"hsl(0 150% 50%)").color.outOfGamut);
}

// A view into a longer text: nothing beyond its end may count.
void tst_ColorLiterals::neverReadsPastItsView()
{
    // Named variables, because a QStringView does not own its characters and the strings must
    // outlive the calls.
    const QString text = QStringLiteral("#3366991234");
    // The view holds exactly #336699. A parser that ran on to the string's own end would count ten
    // digits and refuse it.
    QCOMPARE(RrGgBb(ParseColorLiteral(QStringView(text).left(7)).color.value), QStringLiteral("336699"));
    const QString fn = QStringLiteral("rgb(1 2 3)) trailing");
    QVERIFY(ParseColorLiteral(QStringView(fn).left(10)).ok);
    // The closing bracket is the very next character after this view, so looking just one further
    // would wrongly accept it.
    QVERIFY(!ParseColorLiteral(QStringView(fn).left(9)).ok);
    const QString comment = QStringLiteral("rgb(1 2 3 /* ) */");
    // The view ends inside the comment, right before its bracket. Searching on for the comment's
    // end would leave the view, and so would taking that bracket as the closing one.
    QVERIFY(!ParseColorLiteral(QStringView(comment).left(13)).ok);
}

// Runs the tests without creating an application object, so they must not depend on one. The moc
// file is included below because a class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_APPLESS_MAIN(tst_ColorLiterals)
#include "tst_colorliterals.moc"
