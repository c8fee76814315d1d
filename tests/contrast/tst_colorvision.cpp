// The colour-vision simulation against culori's Machado filters and
// grayscale, in linear light (fixtures/color-vision.txt), and the properties
// the inspector leans on.
#include "contrast/ColorVision.h"
#include "contrast/Contrast.h"
#include "contrast/ReferenceFixture.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <optional>

using namespace tintora;

// Lets the kind of vision be a test table column, which Qt stores through its meta-type system.
Q_DECLARE_METATYPE(tintora::ColorVision)

namespace
{

// Maps the fixture's names to the enum. An unknown name gives no value, which makes ReadRows
// reject the file instead of testing the wrong kind.
std::optional<ColorVision> VisionByName(const QString &name)
{
    if (name == QLatin1String("protanopia"))
        return ColorVision::Protan;
    if (name == QLatin1String("deuteranopia"))
        return ColorVision::Deutan;
    if (name == QLatin1String("tritanopia"))
        return ColorVision::Tritan;
    if (name == QLatin1String("achromatopsia"))
        return ColorVision::Achromat;
    return std::nullopt;
}

// A parsed fixture line. The fields keep the whole split line, with the row kind at index 0, the
// vision name at 1 and the severity at 2, so the tests read colours and numbers from index 3 on.
struct Row {
    QStringList fields;
    ColorVision vision;
    int tenths;
};

// The rows of one kind ("sim" or "pair"); empty when the file is missing or
// a row does not read, which the tests report.
std::vector<Row> ReadRows(const QString &kind, int fieldCount)
{
    QFile file(QStringLiteral(CONTRAST_FIXTURES "/color-vision.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Row> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u' ');
        // Rows of the other kind are skipped before any check, so their different field count does
        // no harm.
        if (f[0] != kind)
            continue;
        // value() returns an empty string past the end, so a line that is too short reaches the
        // size check below instead of failing an index assertion.
        const std::optional<ColorVision> vision = VisionByName(f.value(1));
        bool ok = false;
        const int tenths = f.value(2).toInt(&ok);
        // One bad row discards all rows, so a damaged file fails the row count in the tests rather
        // than quietly shrinking the coverage.
        if (f.size() != fieldCount || !vision || !ok)
            return {};
        rows.push_back({f, *vision, tenths});
    }
    return rows;
}

// Colours are packed with red in the lowest byte, then green, then blue, the reverse of the order
// in a "#RRGGBB" string.
int Red(qint32 c)
{
    return c & 255;
}
int Green(qint32 c)
{
    return c >> 8 & 255;
}
int Blue(qint32 c)
{
    return c >> 16 & 255;
}

// The 8-bit channel culori's value gives, or nothing where it lies so near a
// half that either rounding is right.
std::optional<int> ExpectedChannel(double linear)
{
    // The simulation can leave the sRGB range, and the 8-bit result is expected to be clipped to
    // it.
    const double c = std::clamp(linear, 0.0, 1.0);
    // The sRGB transfer curve, linear near black and a power above. For example 0.5 encodes to
    // about 0.7354, which is 187.52 of 255, so the expected channel is 188.
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    const double scaled = encoded * 255.0;
    // Looks at the fraction of the scaled value: within a millionth of a half, a tiny difference
    // in floating point could tip the rounding either way.
    if (std::abs(scaled - std::floor(scaled) - 0.5) < 1e-6)
        return std::nullopt;
    return int(std::lround(scaled));
}

} // namespace

class tst_ColorVision : public QObject
{
    Q_OBJECT
  private slots:
    void culoriSimulation();
    void culoriPairs();
    void everySeverityOfEveryKindIsCovered();
    void severityZeroIsTypicalVision_data();
    void severityZeroIsTypicalVision();
    void greysStayGrey_data();
    void greysStayGrey();
    void knownConfusions();
    void names_data();
    void names();
    void severityOutOfRangeIsClamped();
};

void tst_ColorVision::culoriSimulation()
{
    const std::vector<Row> rows = ReadRows(QStringLiteral("sim"), 7);
    // At least 4 kinds, 11 severities from 0 to 10 and 64 colours each, 2816 rows. A reader that
    // failed returns none and stops here instead of passing an empty loop.
    QVERIFY2(rows.size() >= 4 * 11 * 64, "color-vision.txt is missing or does not read");
    for (const Row &row : rows) {
        const qint32 color = inspecttest::ParseHex(row.fields[3]);
        const double r = row.fields[4].toDouble(), g = row.fields[5].toDouble(), b = row.fields[6].toDouble();
        const LinearRgb got = SimulateLinear(row.vision, row.tenths, color);
        // Vision name, severity and colour, which identify the row in a failure message.
        const QString where = row.fields.mid(1, 3).join(u' ');
        // The linear result is compared before any rounding or clipping, so a small matrix error
        // shows even where the 8-bit colour would hide it.
        QVERIFY2(std::abs(got.r - r) < 1e-9 && std::abs(got.g - g) < 1e-9 && std::abs(got.b - b) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2 %3 %4, culori %5 %6 %7")
                                .arg(where)
                                .arg(got.r, 0, 'g', 12)
                                .arg(got.g, 0, 'g', 12)
                                .arg(got.b, 0, 'g', 12)
                                .arg(r, 0, 'g', 12)
                                .arg(g, 0, 'g', 12)
                                .arg(b, 0, 'g', 12)));
        // The same row again through the 8-bit function, which adds clipping, encoding and
        // rounding to the linear result.
        const qint32 shown = SimulateColorVision(row.vision, row.tenths, color);
        const std::array<std::pair<int, double>, 3> channels{
            {{Red(shown), r}, {Green(shown), g}, {Blue(shown), b}}};
        for (const auto &[got8, linear] : channels) {
            const std::optional<int> want = ExpectedChannel(linear);
            // No expected value means the channel lies on a rounding boundary, so it is skipped.
            if (want)
                QVERIFY2(got8 == *want,
                         qPrintable(where + QStringLiteral(": 8-bit %1, expected %2").arg(got8).arg(*want)));
        }
    }
}

void tst_ColorVision::culoriPairs()
{
    const std::vector<Row> rows = ReadRows(QStringLiteral("pair"), 6);
    QVERIFY2(rows.size() >= 4 * 4 * 40, "color-vision.txt is missing or does not read");
    for (const Row &row : rows) {
        // Fields 3 and 4 are the text and the background colour, and field 5 is the contrast ratio
        // expected after simulating both.
        const SimulatedPair pair = SimulatePair(row.vision, row.tenths, inspecttest::ParseHex(row.fields[3]),
                                                inspecttest::ParseHex(row.fields[4]));
        const double ratio = row.fields[5].toDouble();
        // The tolerance scales with the ratio, so high and low contrasts are held to the same
        // relative precision.
        QVERIFY2(std::abs(pair.ratio - ratio) < 1e-9 * ratio,
                 qPrintable(QStringLiteral("%1: %2, culori %3")
                                .arg(row.fields.mid(1, 4).join(u' '))
                                .arg(pair.ratio, 0, 'g', 12)
                                .arg(ratio, 0, 'g', 12)));
        QCOMPARE(pair.vision, row.vision);
    }
}

// A mistyped matrix shows only where the fixture uses it.
void tst_ColorVision::everySeverityOfEveryKindIsCovered()
{
    const std::vector<Row> rows = ReadRows(QStringLiteral("sim"), 7);
    QSet<QString> seen;
    // Each key joins vision name and severity, such as "protanopia 7", the form the loop below
    // asks for.
    for (const Row &row : rows)
        seen.insert(row.fields[1] + u' ' + row.fields[2]);
    for (const char *kind : {"protanopia", "deuteranopia", "tritanopia", "achromatopsia"})
        for (int t = 0; t <= kFullSeverity; ++t)
            QVERIFY2(seen.contains(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(t)),
                     qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(t)));
}

void tst_ColorVision::severityZeroIsTypicalVision_data()
{
    QTest::addColumn<ColorVision>("vision");
    for (ColorVision v : kColorVisions)
        QTest::newRow(qPrintable(ColorVisionName(v, kFullSeverity))) << v;
}

void tst_ColorVision::severityZeroIsTypicalVision()
{
    QFETCH(ColorVision, vision);
    // Each step adds 5 to the lowest byte, 3 to the middle and 1 to the highest, before carries,
    // which gives 254 varied samples. Severity 0 has to return them exactly, so encoding must undo
    // decoding without a rounding error.
    for (qint32 c = 0; c <= 0xFFFFFF; c += 0x010305)
        QCOMPARE(SimulateColorVision(vision, 0, c), c);
}

void tst_ColorVision::greysStayGrey_data()
{
    // Runs the same table, one row per kind of vision, since the data function belongs to a
    // separate test slot.
    severityZeroIsTypicalVision_data();
}

// Every matrix row sums to one (white stays white) and the model keeps greys
// grey; rounding may move a grey by one step at most.
void tst_ColorVision::greysStayGrey()
{
    QFETCH(ColorVision, vision);
    for (int t = 0; t <= kFullSeverity; ++t) {
        for (int v = 0; v < 256; ++v) {
            // The same value in all three bytes makes a grey, whatever the byte order.
            const qint32 grey = v | v << 8 | v << 16;
            const qint32 seen = SimulateColorVision(vision, t, grey);
            for (int c : {Red(seen), Green(seen), Blue(seen)})
                QVERIFY2(std::abs(c - v) <= 1, qPrintable(QStringLiteral("%1 at %2: %3 for %4")
                                                              .arg(ColorVisionName(vision, t))
                                                              .arg(t)
                                                              .arg(c)
                                                              .arg(v)));
        }
        // The tolerance of one step does not extend to the ends: white and black must come back
        // exactly at every severity.
        QCOMPARE(SimulateColorVision(vision, t, 0xFFFFFF), 0xFFFFFF);
        QCOMPARE(SimulateColorVision(vision, t, 0), 0);
    }
}

// Red and green differ in hue to most people and only in lightness to a
// protanope or a deuteranope: both come out of the model with the same
// chromaticity. A protanope sees red much darker, so red on black loses much
// of its contrast; achromatopsia keeps the luminance and so the plain ratio.
void tst_ColorVision::knownConfusions()
{
    // Written in packed order, so 0x0000FF is red, not blue.
    const qint32 red = 0x0000FF, green = 0x00FF00;
    for (ColorVision v : {ColorVision::Protan, ColorVision::Deutan}) {
        const LinearRgb r = SimulateLinear(v, kFullSeverity, red);
        const LinearRgb g = SimulateLinear(v, kFullSeverity, green);
        // Compares the red to green proportion of the two simulated colours. If it agrees within 5
        // percent, they differ in lightness but hardly in hue.
        QVERIFY2(std::abs(r.r / r.g - g.r / g.g) < 0.05 * (g.r / g.g), qPrintable(ColorVisionName(v, 10)));
        // The proportion above ignores blue, so blue has to be close to zero in both results for
        // the hues to match.
        QVERIFY(std::abs(r.b) < 0.02 && std::abs(g.b) < 0.05);
    }
    // The control: at severity 0 pure red has no green at all, so the green part seen above comes
    // from the simulation.
    const LinearRgb typicalRed = SimulateLinear(ColorVision::Protan, 0, red);
    QCOMPARE(typicalRed.g, 0.0);
    // Red on black must lose more than 30 percent of its plain contrast ratio.
    QVERIFY(SimulatePair(ColorVision::Protan, kFullSeverity, red, 0).ratio < 0.7 * ContrastRatio(red, 0));
    const SimulatedPair achromat = SimulatePair(ColorVision::Achromat, kFullSeverity, red, 0x008000);
    // Full achromatopsia must give a grey, so all three channels of the text are equal.
    QCOMPARE(Red(achromat.text), Green(achromat.text));
    QCOMPARE(Green(achromat.text), Blue(achromat.text));
    QVERIFY(std::abs(achromat.ratio - ContrastRatio(red, 0x008000)) < 0.05);
}

void tst_ColorVision::names_data()
{
    QTest::addColumn<ColorVision>("vision");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("name");
    // At full severity the name ends in "opia". From 9 tenths down it ends in "omaly", so the
    // change comes at the very first step below full.
    QTest::newRow("protan full") << ColorVision::Protan << 10 << "Protanopia";
    QTest::newRow("deutan full") << ColorVision::Deutan << 10 << "Deuteranopia";
    QTest::newRow("tritan full") << ColorVision::Tritan << 10 << "Tritanopia";
    QTest::newRow("achromat full") << ColorVision::Achromat << 10 << "Achromatopsia";
    QTest::newRow("protan 0.9") << ColorVision::Protan << 9 << "Protanomaly";
    QTest::newRow("deutan 0.5") << ColorVision::Deutan << 5 << "Deuteranomaly";
    QTest::newRow("tritan 0.1") << ColorVision::Tritan << 1 << "Tritanomaly";
    QTest::newRow("achromat 0.3") << ColorVision::Achromat << 3 << "Achromatomaly";
}

void tst_ColorVision::names()
{
    QFETCH(ColorVision, vision);
    QFETCH(int, tenths);
    QFETCH(QString, name);
    QCOMPARE(ColorVisionName(vision, tenths), name);
}

void tst_ColorVision::severityOutOfRangeIsClamped()
{
    const qint32 c = 0x3A7BD5;
    QCOMPARE(SimulateColorVision(ColorVision::Deutan, 14, c),
             SimulateColorVision(ColorVision::Deutan, 10, c));
    // A severity below zero acts as zero, and zero leaves the colour unchanged.
    QCOMPARE(SimulateColorVision(ColorVision::Deutan, -3, c), c);
    QCOMPARE(SeverityText(7), QStringLiteral("0.7"));
    QCOMPARE(SeverityText(10), QStringLiteral("1.0"));
    QCOMPARE(SeverityText(0), QStringLiteral("0.0"));
    // The text clamps like the simulation, so the label cannot show a severity above the one
    // applied.
    QCOMPARE(SeverityText(12), QStringLiteral("1.0"));
}

QTEST_APPLESS_MAIN(tst_ColorVision)
#include "tst_colorvision.moc"
