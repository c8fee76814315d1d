// Shades: eleven steps over the fixed lightness curve, hue kept, chroma cut
// only where sRGB ends, the input itself at its nearest step.
#include "swatches/Shades.h"

#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"

#include <QTest>

#include <cmath>

using namespace tintora;

namespace
{

ColorTriple Oklch(qint32 c)
{
    return ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, ColorValueToSrgb(c));
}

double HueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

class tst_Shades : public QObject
{
    Q_OBJECT

  private slots:
    void steps_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<int>("inputStep");
        // 0x00BBGGRR
        QTest::newRow("#3A7BD5 blue") << qint32(0xD57B3A) << 500;
        QTest::newRow("#FFD700 gold") << qint32(0x00D7FF) << 200;
        QTest::newRow("#FF0000 red") << qint32(0x0000FF) << 500;
        QTest::newRow("#808080 grey") << qint32(0x808080) << 500;
        QTest::newRow("#000000 black") << qint32(0) << 950;
        QTest::newRow("#FFFFFF white") << qint32(0xFFFFFF) << 50;
        QTest::newRow("#2E8B57 seagreen") << qint32(0x578B2E) << 600;
        QTest::newRow("#00FFFF cyan") << qint32(0xFFFF00) << 200;
    }
    void steps()
    {
        QFETCH(qint32, color);
        QFETCH(int, inputStep);
        const auto shades = MakeShades(color);
        const ColorTriple input = Oklch(color);
        double previousL = 2;
        for (int i = 0; i < int(shades.size()); ++i) {
            const Shade &s = shades[i];
            QCOMPARE(s.step, kShadeSteps[i]);
            const ColorTriple got = Oklch(s.color);
            QVERIFY2(got[0] < previousL, qPrintable(QStringLiteral("step %1 is not darker").arg(s.step)));
            previousL = got[0];
            if (s.isInput) {
                QCOMPARE(s.step, inputStep);
                QCOMPARE(s.color, color);
                continue;
            }
            // Lightness on the curve (8 bits move it by less than 0.01).
            QVERIFY2(std::abs(got[0] - kShadeLightness[i]) < 0.01,
                     qPrintable(QStringLiteral("step %1: L %2").arg(s.step).arg(got[0])));
            // Chroma never above the input's; the hue kept where there is one
            // to keep (8 bits move a weak colour's hue further).
            QVERIFY(got[1] <= input[1] + 0.005);
            if (got[1] > 0.03 && input[1] > 0.03)
                QVERIFY2(HueDistance(got[2], input[2]) < 3,
                         qPrintable(
                             QStringLiteral("step %1: hue %2 for %3").arg(s.step).arg(got[2]).arg(input[2])));
            if (input[1] < 1e-4)
                QVERIFY(got[1] < 1e-3);
        }
        int inputs = 0;
        for (const Shade &s : shades)
            inputs += s.isInput;
        QCOMPARE(inputs, 1);
    }

    void chromaIsCutOnlyWhereSrgbEnds()
    {
        // A weak blue fits sRGB at every step: each keeps the input's chroma.
        const qint32 weak = 0x9A8A80; // #808A9A
        const double c = Oklch(weak)[1];
        for (const Shade &s : MakeShades(weak))
            if (!s.isInput && s.step >= 200 && s.step <= 900)
                QVERIFY2(std::abs(Oklch(s.color)[1] - c) < 0.006,
                         qPrintable(
                             QStringLiteral("step %1: %2 for %3").arg(s.step).arg(Oklch(s.color)[1]).arg(c)));
        // Pure red cannot keep its chroma near white: it is cut there, and
        // the result lies on the edge of sRGB (a channel at 255).
        const auto red = MakeShades(0x0000FF);
        QVERIFY(Oklch(red[0].color)[1] < Oklch(0x0000FF)[1] / 2);
        QCOMPARE(red[0].color & 0xFF, 255);
    }

    void names()
    {
        QCOMPARE(ShadeName(QStringLiteral("brand"), 50), QStringLiteral("brand-50"));
        QCOMPARE(ShadeName(QStringLiteral("brand"), 950), QStringLiteral("brand-950"));
    }
};

QTEST_APPLESS_MAIN(tst_Shades)
#include "tst_shades.moc"
