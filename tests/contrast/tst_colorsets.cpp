/*
 * Checks the named colour sets: their keys and sizes, the colour and code at each index, and the
 * search for the entry nearest to a colour by CIEDE2000. Expected entries come from literal
 * values, from the program's own palette tables and from the CSS name list. The search is tested
 * for known answers, for finding an entry's own colour again, and, on the two large pixel sets,
 * against a scan of the whole set. Where entries share a colour, the first one has to win.
 */
#include "color/NearestSolidColor.h"
#include "contrast/ColorDifference.h"
#include "contrast/ColorSets.h"
#include "contrast/ReferenceFixture.h"
#include "formats/NamedColors.h"
#include "palettetables/PaletteTables.h"

#include <QTest>

#include <random>
#include <set>

using namespace tintora;

// Lets the set id be a test table column, which stores its values through Qt's meta-type system.
Q_DECLARE_METATYPE(tintora::ColorSetId)

namespace
{

// Uses the fixture's parser, so "#FF0000" becomes 0x0000FF, with red in the lowest byte, the same
// packing the sets use.
qint32 Hex(const char *rgb)
{
    return inspecttest::ParseHex(QString::fromLatin1(rgb));
}

// The entries of a set whose code is `code`.
int CountCode(ColorSetId set, const QString &code)
{
    // Counts rather than stopping at the first match, so a test can tell one entry from a
    // duplicate as well as from none.
    int n = 0;
    for (int i = 0; i < ColorSetSize(set); ++i)
        n += ColorSetEntry(set, i).code == code;
    return n;
}

} // namespace

class tst_ColorSets : public QObject
{
    Q_OBJECT
  private slots:
    void keys_data();
    void keys();
    void unknownKey();
    void sizes_data();
    void sizes();
    void cssTwoNamesOneShown_data();
    void cssTwoNamesOneShown();
    void cssEveryNameFindsItsColor();
    void xterm_data();
    void xterm();
    void pixels_data();
    void pixels();
    void pixelsAreWhatA16BitDisplayShows();
    void pixelSearchEqualsFullScan_data();
    void pixelSearchEqualsFullScan();
    void palettesReadTheProgramsTables();
    void nearest_data();
    void nearest();
    void everyEntryIsItsOwnNearest_data();
    void everyEntryIsItsOwnNearest();
};

void tst_ColorSets::keys_data()
{
    QTest::addColumn<ColorSetId>("set");
    QTest::addColumn<QString>("key");
    QTest::newRow("css") << ColorSetId::Css << "css";
    QTest::newRow("web-safe") << ColorSetId::WebSafe << "web-safe";
    QTest::newRow("xterm") << ColorSetId::Xterm << "xterm";
    QTest::newRow("rgb565") << ColorSetId::Rgb565 << "rgb565";
    QTest::newRow("rgb555") << ColorSetId::Rgb555 << "rgb555";
    QTest::newRow("palette48") << ColorSetId::Palette48 << "palette48";
    QTest::newRow("palette125") << ColorSetId::Palette125 << "palette125";
}

void tst_ColorSets::keys()
{
    QFETCH(ColorSetId, set);
    QFETCH(QString, key);
    // The key has to survive the round trip from set to key and back, and the lookup must ignore
    // case.
    QCOMPARE(ColorSetKey(set), key);
    QCOMPARE(FindColorSet(key), set);
    QCOMPARE(FindColorSet(key.toUpper()), set);
    QVERIFY(!ColorSetTitle(set).isEmpty());
}

void tst_ColorSets::unknownKey()
{
    // Near misses must fail rather than match loosely: a key without its hyphen, a mere prefix of
    // "rgb565", and an empty key.
    QCOMPARE(FindColorSet(u"websafe"), std::nullopt);
    QCOMPARE(FindColorSet(u"rgb56"), std::nullopt);
    QCOMPARE(FindColorSet(u""), std::nullopt);
}

void tst_ColorSets::sizes_data()
{
    QTest::addColumn<ColorSetId>("set");
    QTest::addColumn<int>("size");
    // Each colour appears once in this set, so the 9 second names drop out: 148 - 9 = 139.
    QTest::newRow("css: 148 names, 9 of them second names") << ColorSetId::Css << 139;
    QTest::newRow("web-safe") << ColorSetId::WebSafe << 216;
    QTest::newRow("xterm") << ColorSetId::Xterm << 256;
    // One entry per pixel value: 5 + 6 + 5 bits give 65536, and 5 + 5 + 5 bits in the next row
    // give 32768.
    QTest::newRow("rgb565") << ColorSetId::Rgb565 << 65536;
    QTest::newRow("rgb555") << ColorSetId::Rgb555 << 32768;
    QTest::newRow("palette48") << ColorSetId::Palette48 << 48;
    QTest::newRow("palette125") << ColorSetId::Palette125 << 125;
}

void tst_ColorSets::sizes()
{
    QFETCH(ColorSetId, set);
    QFETCH(int, size);
    QCOMPARE(ColorSetSize(set), size);
}

// The rule: of two names for one colour the alphabetically first is shown.
void tst_ColorSets::cssTwoNamesOneShown_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<qint32>("color");
    QTest::newRow("aqua") << "aqua"
                          << "cyan" << Hex("#00FFFF");
    QTest::newRow("fuchsia") << "fuchsia"
                             << "magenta" << Hex("#FF00FF");
    QTest::newRow("gray") << "gray"
                          << "grey" << Hex("#808080");
    QTest::newRow("darkgray") << "darkgray"
                              << "darkgrey" << Hex("#A9A9A9");
    QTest::newRow("darkslategray") << "darkslategray"
                                   << "darkslategrey" << Hex("#2F4F4F");
    QTest::newRow("dimgray") << "dimgray"
                             << "dimgrey" << Hex("#696969");
    QTest::newRow("lightgray") << "lightgray"
                               << "lightgrey" << Hex("#D3D3D3");
    QTest::newRow("lightslategray") << "lightslategray"
                                    << "lightslategrey" << Hex("#778899");
    QTest::newRow("slategray") << "slategray"
                               << "slategrey" << Hex("#708090");
}

void tst_ColorSets::cssTwoNamesOneShown()
{
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    QFETCH(qint32, color);
    // The hidden name must be absent from the set itself, not merely passed over by the search.
    QCOMPARE(CountCode(ColorSetId::Css, shown), 1);
    QCOMPARE(CountCode(ColorSetId::Css, hidden), 0);
    const NearestColor n = NearestInSet(ColorSetId::Css, color);
    QCOMPARE(n.entry.code, shown);
    QCOMPARE(n.entry.color, color);
    QCOMPARE(n.deltaE2000, 0.0);
}

void tst_ColorSets::cssEveryNameFindsItsColor()
{
    // Collects the distinct codes the search returns over all CSS names, including second names,
    // which must lead to the code shown for their colour.
    std::set<QString> codes;
    for (const NamedColor &named : CssNamedColors()) {
        const NearestColor n = NearestInSet(ColorSetId::Css, named.value);
        QCOMPARE(n.entry.color, named.value);
        QCOMPARE(n.deltaE2000, 0.0);
        // The shown name is this one or an alphabetically earlier one.
        QVERIFY(n.entry.code <= QString::fromLatin1(named.name));
        codes.insert(n.entry.code);
    }
    // As many codes as the set has entries, so every entry was reached by at least one name.
    QCOMPARE(int(codes.size()), 139);
    QCOMPARE(CountCode(ColorSetId::Css, QStringLiteral("rebeccapurple")), 1);
}

// xterm's defaults (XTerm-color resources: red3, blue2, gray90, gray50,
// rgb:5c/5c/ff, ...) and its cube and grey ramp formulas.
void tst_ColorSets::xterm_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<qint32>("color");
    QTest::newRow("0 black") << 0 << Hex("#000000");
    QTest::newRow("1 red3") << 1 << Hex("#CD0000");
    QTest::newRow("3 yellow3") << 3 << Hex("#CDCD00");
    QTest::newRow("4 blue2") << 4 << Hex("#0000EE");
    QTest::newRow("7 gray90") << 7 << Hex("#E5E5E5");
    QTest::newRow("8 gray50") << 8 << Hex("#7F7F7F");
    QTest::newRow("12 rgb:5c/5c/ff") << 12 << Hex("#5C5CFF");
    QTest::newRow("15 white") << 15 << Hex("#FFFFFF");
    QTest::newRow("16 cube origin") << 16 << Hex("#000000");
    QTest::newRow("17 first blue step") << 17 << Hex("#00005F");
    QTest::newRow("21 cube blue") << 21 << Hex("#0000FF");
    // Cube entries are 16 + 36r + 6g + b with levels 0 to 5. 67 - 16 = 51 = 36 + 12 + 3 gives
    // levels 1, 2 and 3, which are 5F, 87 and AF.
    QTest::newRow("67") << 67 << Hex("#5F87AF");
    QTest::newRow("196 cube red") << 196 << Hex("#FF0000");
    QTest::newRow("208 orange") << 208 << Hex("#FF8700");
    QTest::newRow("231 cube white") << 231 << Hex("#FFFFFF");
    QTest::newRow("232 first grey") << 232 << Hex("#080808");
    // The grey ramp starts at 8 and rises by 10: 8 + 10 * 12 = 128, or 0x80. The last entry is 8 +
    // 10 * 23 = 238, or 0xEE.
    QTest::newRow("244 grey 12") << 244 << Hex("#808080");
    QTest::newRow("255 last grey") << 255 << Hex("#EEEEEE");
}

void tst_ColorSets::xterm()
{
    QFETCH(int, index);
    QFETCH(qint32, color);
    const SetColor entry = ColorSetEntry(ColorSetId::Xterm, index);
    QCOMPARE(entry.color, color);
    // The code of an xterm entry is its index in decimal.
    QCOMPARE(entry.code, QString::number(index));
}

void tst_ColorSets::pixels_data()
{
    QTest::addColumn<ColorSetId>("set");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("code");
    QTest::newRow("565 red") << ColorSetId::Rgb565 << 0xF800 << Hex("#FF0000") << "0xF800";
    QTest::newRow("565 green") << ColorSetId::Rgb565 << 0x07E0 << Hex("#00FF00") << "0x07E0";
    QTest::newRow("565 blue") << ColorSetId::Rgb565 << 0x001F << Hex("#0000FF") << "0x001F";
    QTest::newRow("565 black") << ColorSetId::Rgb565 << 0x0000 << Hex("#000000") << "0x0000";
    QTest::newRow("565 white") << ColorSetId::Rgb565 << 0xFFFF << Hex("#FFFFFF") << "0xFFFF";
    // 10000 -> 10000100, 100000 -> 10000010
    QTest::newRow("565 middle") << ColorSetId::Rgb565 << 0x8410 << Hex("#848284") << "0x8410";
    // The lowest step in each channel: five bits 00001 widen to 00001000, or 8, and six bits
    // 000001 to 00000100, or 4. The repeated top bits are still zero here.
    QTest::newRow("565 lowest steps") << ColorSetId::Rgb565 << 0x0821 << Hex("#080408") << "0x0821";
    QTest::newRow("555 red") << ColorSetId::Rgb555 << 0x7C00 << Hex("#FF0000") << "0x7C00";
    QTest::newRow("555 green") << ColorSetId::Rgb555 << 0x03E0 << Hex("#00FF00") << "0x03E0";
    QTest::newRow("555 blue") << ColorSetId::Rgb555 << 0x001F << Hex("#0000FF") << "0x001F";
    // Green has five bits here, so all three channels hold 10000, widen to 10000100 and give an
    // even grey, unlike the 565 middle above.
    QTest::newRow("555 middle") << ColorSetId::Rgb555 << 0x4210 << Hex("#848484") << "0x4210";
    QTest::newRow("555 white") << ColorSetId::Rgb555 << 0x7FFF << Hex("#FFFFFF") << "0x7FFF";
}

void tst_ColorSets::pixels()
{
    QFETCH(ColorSetId, set);
    QFETCH(int, pixel);
    QFETCH(qint32, color);
    QFETCH(QString, code);
    // In the pixel sets the index is the pixel value itself, so no separate lookup is needed.
    const SetColor entry = ColorSetEntry(set, pixel);
    QCOMPARE(entry.color, color);
    QCOMPARE(entry.code, code);
    // The direct widening functions must agree with the set entries for the same pixel.
    QCOMPARE(set == ColorSetId::Rgb565 ? Rgb565Color(quint16(pixel)) : Rgb555Color(quint16(pixel)), color);
    // The way back: searching for the widened colour must return the very pixel it came from.
    const NearestColor n = NearestInSet(set, color);
    QCOMPARE(n.index, pixel);
    QCOMPARE(n.entry.code, code);
}

// The main window's nearest solid colour at 16 and 15 bits widens the same
// way: every pixel's colour is shown solid as itself.
void tst_ColorSets::pixelsAreWhatA16BitDisplayShows()
{
    // Covers every pixel value, since an error in widening could affect only a few bit patterns.
    for (int p = 0; p < 65536; ++p) {
        const qint32 c = ColorSetEntry(ColorSetId::Rgb565, p).color;
        QCOMPARE(NearestSolidColor(c, 16), c);
    }
    for (int p = 0; p < 32768; ++p) {
        const qint32 c = ColorSetEntry(ColorSetId::Rgb555, p).color;
        QCOMPARE(NearestSolidColor(c, 15), c);
    }
}

void tst_ColorSets::pixelSearchEqualsFullScan_data()
{
    QTest::addColumn<ColorSetId>("set");
    QTest::newRow("rgb565") << ColorSetId::Rgb565;
    QTest::newRow("rgb555") << ColorSetId::Rgb555;
}

// The search looks at neighbouring levels only. Over random colours, the dark
// end and saturated colours, where CIEDE2000 is least regular, it finds what
// a scan of every pixel finds for nearly all, and never misses by a visible
// amount (a miss of 0.17 was the worst over 4,000 colours).
void tst_ColorSets::pixelSearchEqualsFullScan()
{
    QFETCH(ColorSetId, set);
    const int size = ColorSetSize(set);
    // The Lab value of each pixel is computed once up front; the scan below visits the whole set
    // for each sample and would otherwise repeat every conversion each time.
    std::vector<ColorTriple> labs(static_cast<std::size_t>(size));
    for (int p = 0; p < size; ++p)
        labs[std::size_t(p)] = LabD50Of(ColorSetEntry(set, p).color);
    // A fixed seed with a generator whose output the C++ standard defines: each run tests the same
    // colours, so the allowed number of misses below stays meaningful.
    std::mt19937 rng(565);
    // The first row: where the best pixel lies two levels off the rounded
    // one (a one-level search misses #1D0C09 by 0.35).
    std::vector<qint32> colors{0x090C1D, 0x2504CE, 0x3529E0, 0x000000, 0xFFFFFF,
                               0x010203, 0x070707, 0x0F0A05, 0x808080, 0xFEFEFE};
    for (int i = 0; i < 80; ++i)
        colors.push_back(qint32(rng() & 0xFFFFFF));
    // The mask keeps each component at 63 or less, which gives the dark samples.
    for (int i = 0; i < 40; ++i)
        colors.push_back(qint32(rng() & 0x3F3F3F));
    // Raises one component to at least 224, taking red, green and blue in turn: for i = 4 the
    // shift is 8 and green is raised.
    for (int i = 0; i < 40; ++i)
        colors.push_back(qint32(rng() & 0xFFFFFF) | 0xE0 << (8 * (i % 3)));
    int same = 0;
    for (qint32 c : colors) {
        const ColorTriple lab = LabD50Of(c);
        // Starts above any possible difference, so the first pixel always replaces it.
        double best = 1e9;
        for (int p = 0; p < size; ++p)
            best = std::min(best, DeltaE2000(lab, labs[std::size_t(p)]));
        const NearestColor n = NearestInSet(set, c);
        // The hard limit for each sample: a miss may cost at most 0.25 over the best pixel. The
        // count in the next line is the stricter measure, where only an equally good result
        // counts.
        QVERIFY2(n.deltaE2000 <= best + 0.25, qPrintable(QString::number(c, 16)));
        same += n.deltaE2000 <= best + 1e-12;
        // Index, entry and difference in the result must describe the same pixel; a search that
        // updated only some of them when it found a better one would fail here.
        QCOMPARE(ColorSetEntry(set, n.index).color, n.entry.color);
        QCOMPARE(n.deltaE2000, DeltaE2000(c, n.entry.color));
    }
    // There are 10 + 80 + 40 + 40 = 170 samples, and at most 3 of them may miss the best pixel.
    QVERIFY2(same >= int(colors.size()) - 3, qPrintable(QString::number(same)));
}

void tst_ColorSets::palettesReadTheProgramsTables()
{
    // The tables are held by pointer, so both pairs have the same type and one loop can serve
    // tables of different shapes.
    for (auto [set, table] : {std::pair{ColorSetId::Palette48, &Palette48Table()},
                              std::pair{ColorSetId::Palette125, &Palette125Table()}}) {
        // Runs across rows and columns without a reset, which fixes the set's order: row by row,
        // with the column changing fastest. The first cell of row 2 therefore has index columns().
        int i = 0;
        for (int row = 1; row <= table->rows(); ++row)
            for (int column = 1; column <= table->columns(); ++column, ++i) {
                // The table counts from 1 and takes the column first, as the code text below does.
                const PaletteColor p = table->at(column, row);
                const SetColor entry = ColorSetEntry(set, i);
                QCOMPARE(entry.color, qint32(p.red | p.green << 8 | p.blue << 16));
                QCOMPARE(entry.code, QStringLiteral("column %1, row %2").arg(column).arg(row));
            }
    }
}

void tst_ColorSets::nearest_data()
{
    QTest::addColumn<ColorSetId>("set");
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("code");
    QTest::newRow("css near red") << ColorSetId::Css << Hex("#FE0101") << "red";
    QTest::newRow("css rebeccapurple") << ColorSetId::Css << Hex("#663399") << "rebeccapurple";
    QTest::newRow("css near orange") << ColorSetId::Css << Hex("#FFA502") << "orange";
    // Web-safe levels are multiples of 0x33, and 34, 65 and 98 each lie one step from 33, 66 and
    // 99.
    QTest::newRow("web-safe") << ColorSetId::WebSafe << Hex("#346598") << "#336699";
    // Entries 9 and 196 are both #FF0000, so this row fixes the tie: the lower index wins.
    QTest::newRow("xterm red: the first of equals") << ColorSetId::Xterm << Hex("#FF0000") << "9";
    QTest::newRow("xterm blue: the cube's, not blue2") << ColorSetId::Xterm << Hex("#0000FF") << "21";
    QTest::newRow("xterm orange") << ColorSetId::Xterm << Hex("#FF8800") << "208";
    QTest::newRow("xterm dark grey") << ColorSetId::Xterm << Hex("#090909") << "232";
    // 0xFC00 holds red 11111, green 100000 and blue 00000. Green widens to 10000010, or 0x82, so
    // this is an exact hit.
    QTest::newRow("rgb565 shown orange") << ColorSetId::Rgb565 << Hex("#FF8200") << "0xFC00";
    QTest::newRow("rgb555 near black") << ColorSetId::Rgb555 << Hex("#010101") << "0x0000";
    QTest::newRow("palette48 red") << ColorSetId::Palette48 << Hex("#FE0000") << "column 3, row 3";
    QTest::newRow("palette125 grey") << ColorSetId::Palette125 << Hex("#7F7F7F") << "column 25, row 3";
}

void tst_ColorSets::nearest()
{
    QFETCH(ColorSetId, set);
    QFETCH(qint32, color);
    QFETCH(QString, code);
    const NearestColor n = NearestInSet(set, color);
    QCOMPARE(n.entry.code, code);
    // The reported difference must be the one between the colour asked for and the entry returned.
    QCOMPARE(n.deltaE2000, DeltaE2000(color, n.entry.color));
}

void tst_ColorSets::everyEntryIsItsOwnNearest_data()
{
    QTest::addColumn<ColorSetId>("set");
    // The two pixel sets are not in this list; pixels() makes the same round trip for chosen pixel
    // values.
    for (ColorSetId set : {ColorSetId::Css, ColorSetId::WebSafe, ColorSetId::Xterm, ColorSetId::Palette48,
                           ColorSetId::Palette125})
        QTest::newRow(qPrintable(ColorSetKey(set))) << set;
}

void tst_ColorSets::everyEntryIsItsOwnNearest()
{
    QFETCH(ColorSetId, set);
    for (int i = 0; i < ColorSetSize(set); ++i) {
        const SetColor entry = ColorSetEntry(set, i);
        const NearestColor n = NearestInSet(set, entry.color);
        // Compares colours, not indexes, because a set may hold one colour twice: xterm entry 16
        // is black like entry 0, and the search returns 0.
        QCOMPARE(n.entry.color, entry.color);
        QCOMPARE(n.deltaE2000, 0.0);
        // Together with the equal colour this shows that a duplicate resolves to an entry at or
        // before this one, never to a later one.
        QVERIFY(n.index <= i);
    }
}

QTEST_APPLESS_MAIN(tst_ColorSets)
#include "tst_colorsets.moc"
