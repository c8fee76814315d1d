/*
 * Checks the CIEDE2000 and OKLab differences and the conversions from packed sRGB that feed them.
 * The published table supplies Lab triples directly, so it tests the CIEDE2000 formula without any
 * conversion. The reference rows then test the conversions alone and finally the whole path from
 * two packed colours to a difference, so the test that fails tells which stage is wrong.
 */
#include "contrast/ColorDifference.h"
#include "contrast/ReferenceFixture.h"

#include <QTest>

#include <cmath>

using namespace tintora;

// Test table columns hold their values through Qt's meta-type system, so the triple has to be
// registered before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(tintora::ColorTriple)

class tst_ColorDifference : public QObject
{
    Q_OBJECT
  private slots:
    void sharmaWuDalal_data();
    void sharmaWuDalal();
    void labAndOklabAgreeWithColorjs();
    void differencesAgreeWithColorjs();
};

// Table 1 of G. Sharma, W. Wu, E. N. Dalal, "The CIEDE2000 color-difference
// formula: implementation notes, supplementary test data, and mathematical
// observations", Color Research and Application 30 (1), 2005: all 34 pairs.
void tst_ColorDifference::sharmaWuDalal_data()
{
    QTest::addColumn<ColorTriple>("lab1");
    QTest::addColumn<ColorTriple>("lab2");
    QTest::addColumn<double>("expected");
    // One table line: the L, a and b of the first sample, those of the second, then the expected
    // difference.
    struct Pair {
        double l1, a1, b1, l2, a2, b2, de;
    };
    // Some neighbouring lines differ only in the last digit on purpose. In pairs 9 to 12 the hues
    // lie almost opposite each other, and raising b2 from 0.0010 to 0.0011 makes the result jump
    // from 7.1792 to 7.2195. Rounding or tidying these inputs would lose that branch.
    static constexpr Pair kTable[34] = {
        {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
        {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
        {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
        {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
        {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
        {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
        {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
        {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
        {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
        {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
        {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
        {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
        {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
        {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
        {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
        {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
        {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
        {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
        {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
        {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
        {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
        {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
        {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
        {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
    };
    for (int i = 0; i < 34; ++i) {
        const Pair &p = kTable[i];
        // Numbered from 1, so a failing row carries its number in the published table.
        QTest::addRow("pair %d", i + 1)
            << ColorTriple{p.l1, p.a1, p.b1} << ColorTriple{p.l2, p.a2, p.b2} << p.de;
    }
}

// Every row to four decimals, both ways round: the pairs test the hue
// wrap-around (9-15), the neutral colours (7-8) and the mean hue's branches.
void tst_ColorDifference::sharmaWuDalal()
{
    QFETCH(ColorTriple, lab1);
    QFETCH(ColorTriple, lab2);
    QFETCH(double, expected);
    // The mean hue and the hue difference have branches that depend on the order of the samples,
    // yet the result must not, so each pair is computed in both directions.
    const double forward = DeltaE2000(lab1, lab2);
    const double backward = DeltaE2000(lab2, lab1);
    // The table gives four decimals only, so both sides are formatted to four before comparing; a
    // tighter numeric comparison would fail on digits the table does not have.
    QCOMPARE(QString::number(forward, 'f', 4), QString::number(expected, 'f', 4));
    QCOMPARE(QString::number(backward, 'f', 4), QString::number(expected, 'f', 4));
    // A colour differs from itself by exactly zero, also for neutral samples, where the hue angle
    // is undefined.
    QCOMPARE(DeltaE2000(lab1, lab1), 0.0);
}

// colorjs.io's Lab is D50 through the Bradford adaptation, as CSS Color 4
// converts; its OKLab from the same sRGB.
void tst_ColorDifference::labAndOklabAgreeWithColorjs()
{
    const auto rows = inspecttest::ReadReference();
    // An unreadable reference file gives no rows, and the loop below would then check nothing and
    // still pass.
    QVERIFY(rows.size() > 500);
    for (const auto &r : rows) {
        const ColorTriple lab = LabD50Of(r.text);
        const ColorTriple ok = OklabOf(r.text);
        for (std::size_t i = 0; i < 3; ++i) {
            // Lab's L runs to 100 and OKLab's only to 1, so the OKLab tolerance in the next line
            // is the smaller one.
            QVERIFY2(std::abs(lab[i] - r.textLab[i]) < 1e-9, qPrintable(r.name));
            QVERIFY2(std::abs(ok[i] - r.textOklab[i]) < 1e-12, qPrintable(r.name));
        }
    }
}

void tst_ColorDifference::differencesAgreeWithColorjs()
{
    const auto rows = inspecttest::ReadReference();
    QVERIFY(rows.size() > 500);
    for (const auto &r : rows) {
        // These calls take packed colours rather than triples, so a conversion error shows up here
        // as well as a formula error.
        QVERIFY2(std::abs(DeltaE2000(r.text, r.background) - r.deltaE2000) < 1e-9, qPrintable(r.name));
        QVERIFY2(std::abs(DeltaEOk(r.text, r.background) - r.deltaEOk) < 1e-12, qPrintable(r.name));
    }
}

QTEST_APPLESS_MAIN(tst_ColorDifference)
#include "tst_colordifference.moc"
