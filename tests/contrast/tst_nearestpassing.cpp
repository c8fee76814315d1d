#include "contrast/ColorDifference.h"
#include "contrast/Contrast.h"
#include "contrast/NearestPassing.h"
#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"
#include "formats/GamutMap.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace tintora;

Q_DECLARE_METATYPE(tintora::ContrastLevel)
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace
{

bool Passes(qint32 text, qint32 background, ContrastLevel level)
{
    return MeetsLevel(ContrastRatio(text, background), level);
}

ColorTriple Oklch(qint32 color)
{
    return ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, ColorValueToSrgb(color));
}

bool IsGrey(qint32 c)
{
    return (c & 255) == (c >> 8 & 255) && (c & 255) == (c >> 16 & 255);
}

// The least CIEDE2000 difference from `text` of any passing 8-bit colour
// that rounds from a point of the text's OKLCH hue plane, found by sampling
// the plane on a fine grid; greys sample the grey axis only.
double BruteForceBest(qint32 text, qint32 background, ContrastLevel level)
{
    const ColorTriple lch = Oklch(text);
    const ColorTriple lab = LabD50Of(text);
    const bool grey = IsGrey(text);
    double best = std::numeric_limits<double>::infinity();
    const int lightnessSteps = 400;
    const int chromaSteps = grey ? 0 : 80;
    for (int i = 0; i <= lightnessSteps; ++i) {
        for (int j = 0; j <= chromaSteps; ++j) {
            const ColorTriple srgb = ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb,
                                                  {double(i) / lightnessSteps, 0.33 * j / 80.0, lch[2]});
            if (!InSrgbGamut(srgb))
                continue;
            const qint32 c = SrgbToColorValue(srgb);
            if (Passes(c, background, level))
                best = std::min(best, DeltaE2000(lab, LabD50Of(c)));
        }
    }
    return best;
}

} // namespace

class tst_NearestPassing : public QObject
{
    Q_OBJECT
  private slots:
    void examples_data();
    void examples();
    void passingTextIsKept();
    void fixAlwaysPasses_data();
    void fixAlwaysPasses();
    void noCloserColorOfTheHuePasses_data();
    void noCloserColorOfTheHuePasses();
    void hueIsKept();
};

// Greys on white: the nearest passing grey is the lightest that passes, and
// WCAG's own ratios say which one that is.
void tst_NearestPassing::examples_data()
{
    QTest::addColumn<qint32>("text");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<std::optional<qint32>>("expected");
    QTest::newRow("#777777 on white, AA")
        << 0x777777 << 0xFFFFFF << ContrastLevel::AaNormal << std::optional<qint32>(0x767676);
    QTest::newRow("#999999 on white, AA")
        << 0x999999 << 0xFFFFFF << ContrastLevel::AaNormal << std::optional<qint32>(0x767676);
    QTest::newRow("#777777 on white, AAA")
        << 0x777777 << 0xFFFFFF << ContrastLevel::AaaNormal << std::optional<qint32>(0x595959);
    QTest::newRow("#CCCCCC on white, large")
        << 0xCCCCCC << 0xFFFFFF << ContrastLevel::AaLarge << std::optional<qint32>(0x949494);
    QTest::newRow("#444444 on black, AA: lighter")
        << 0x444444 << 0x000000 << ContrastLevel::AaNormal << std::optional<qint32>(0x757575);
    // #767676 reaches 4.54:1 with white and 4.62:1 with black: nothing of any
    // hue reaches 7:1 on it.
    QTest::newRow("AAA on #767676: none")
        << 0x808080 << 0x767676 << ContrastLevel::AaaNormal << std::optional<qint32>();
    QTest::newRow("AAA on #767676 for red: none")
        << 0x0000FF << 0x767676 << ContrastLevel::AaaNormal << std::optional<qint32>();
}

void tst_NearestPassing::examples()
{
    QFETCH(qint32, text);
    QFETCH(qint32, background);
    QFETCH(ContrastLevel, level);
    QFETCH(std::optional<qint32>, expected);
    if (expected) {
        // The expected grey is the boundary by WCAG's formula.
        QVERIFY(Passes(*expected, background, level));
        const qint32 beyond = background == 0xFFFFFF ? *expected + 0x010101 : *expected - 0x010101;
        QVERIFY(!Passes(beyond, background, level));
    } else {
        QVERIFY(!Passes(0x000000, background, level));
        QVERIFY(!Passes(0xFFFFFF, background, level));
    }
    QCOMPARE(NearestPassingColor(text, background, level), expected);
}

void tst_NearestPassing::passingTextIsKept()
{
    QCOMPARE(NearestPassingColor(0x333333, 0xFFFFFF), std::optional<qint32>(0x333333));
    QCOMPARE(NearestPassingColor(0x767676, 0xFFFFFF), std::optional<qint32>(0x767676));
    QCOMPARE(NearestPassingColor(0xFFFFFF, 0x000000, ContrastLevel::AaaNormal),
             std::optional<qint32>(0xFFFFFF));
}

void tst_NearestPassing::fixAlwaysPasses_data()
{
    QTest::addColumn<qint32>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::newRow("white AA") << 0xFFFFFF << ContrastLevel::AaNormal;
    QTest::newRow("black AA") << 0x000000 << ContrastLevel::AaNormal;
    QTest::newRow("mid grey AA large") << 0x777777 << ContrastLevel::AaLarge;
    QTest::newRow("cornflower AA") << 0xED9564 << ContrastLevel::AaNormal;
    QTest::newRow("cream AAA") << 0xE0F5FF << ContrastLevel::AaaNormal;
    QTest::newRow("navy AAA") << 0x800000 << ContrastLevel::AaaNormal;
}

// Over a grid of text colours: a fix is offered exactly when black or white
// would pass, and it passes, checked unrounded.
void tst_NearestPassing::fixAlwaysPasses()
{
    QFETCH(qint32, background);
    QFETCH(ContrastLevel, level);
    const bool possible = Passes(0x000000, background, level) || Passes(0xFFFFFF, background, level);
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51) {
                const qint32 text = r | g << 8 | b << 16;
                const std::optional<qint32> fix = NearestPassingColor(text, background, level);
                const QByteArray what = QByteArray::number(text, 16);
                QVERIFY2(fix.has_value() == possible, what);
                if (fix)
                    QVERIFY2(Passes(*fix, background, level), what);
            }
}

void tst_NearestPassing::noCloserColorOfTheHuePasses_data()
{
    QTest::addColumn<qint32>("background");
    QTest::addColumn<ContrastLevel>("level");
    QTest::newRow("white AA") << 0xFFFFFF << ContrastLevel::AaNormal;
    QTest::newRow("black AA") << 0x000000 << ContrastLevel::AaNormal;
    QTest::newRow("steel blue AA large") << 0xB48246 << ContrastLevel::AaLarge;
    QTest::newRow("pale yellow AAA") << 0xCCFFFF << ContrastLevel::AaaNormal;
}

// A sample of the grid, each against the brute force over its hue plane.
// The search's answer may be a hair worse than the best grid point where
// rounding to 8 bits favours a neighbour; never by a visible amount.
void tst_NearestPassing::noCloserColorOfTheHuePasses()
{
    QFETCH(qint32, background);
    QFETCH(ContrastLevel, level);
    int checked = 0;
    double worst = 0;
    for (int r = 0; r < 256; r += 85)
        for (int g = 0; g < 256; g += 85)
            for (int b = 0; b < 256; b += 85) {
                const qint32 text = (r | g << 8 | b << 16) ^ 0x102030;
                if (Passes(text, background, level))
                    continue;
                const std::optional<qint32> fix = NearestPassingColor(text, background, level);
                QVERIFY(fix);
                const double ours = DeltaE2000(text, *fix);
                const double best = BruteForceBest(text, background, level);
                worst = std::max(worst, ours - best);
                QVERIFY2(ours <= best + 0.05, qPrintable(QStringLiteral("%1: %2 against %3")
                                                             .arg(text, 6, 16, QLatin1Char('0'))
                                                             .arg(ours)
                                                             .arg(best)));
                ++checked;
            }
    QVERIFY(checked >= 10);
    qInfo("worst excess over the brute force: %.4f", worst);
}

// Chromatic fixes stay within a few degrees of the text's hue (8-bit
// rounding moves it a little), greys stay grey.
void tst_NearestPassing::hueIsKept()
{
    for (qint32 text : {0x0000FF, 0x00A5FF, 0x32CD9A, 0xE16941, 0x8B008B, 0x777777, 0xAAAAAA}) {
        for (qint32 background : {0xFFFFFF, 0x000000, 0x2F4F4F}) {
            const std::optional<qint32> fix = NearestPassingColor(text, background);
            QVERIFY(fix);
            if (IsGrey(text)) {
                QVERIFY(IsGrey(*fix));
                continue;
            }
            const ColorTriple a = Oklch(text);
            const ColorTriple b = Oklch(*fix);
            if (b[1] < 0.03)
                continue; // too grey for its hue to mean much
            const double turn = std::abs(NormalizeHue(a[2] - b[2] + 180.0) - 180.0);
            QVERIFY2(turn < 4.0, qPrintable(QStringLiteral("%1 on %2: %3 degrees")
                                                .arg(text, 6, 16, QLatin1Char('0'))
                                                .arg(background, 6, 16, QLatin1Char('0'))
                                                .arg(turn)));
        }
    }
}

QTEST_APPLESS_MAIN(tst_NearestPassing)
#include "tst_nearestpassing.moc"
