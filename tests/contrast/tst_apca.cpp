/*
 * Checks the APCA contrast value and its display text. The number is compared with published
 * vectors and with each row of the generated reference file, both to within 1e-9, while the text
 * is tested separately from plain numbers. The sign carries the polarity, so the order of text and
 * background matters throughout.
 */
#include "contrast/Apca.h"
#include "contrast/ReferenceFixture.h"

#include <QTest>

#include <cmath>

using namespace tintora;

namespace
{

// Goes through the fixture's parser, so literals here and colours in the reference file are packed
// alike, with red in the lowest byte.
qint32 Hex(const char *rgb)
{
    return inspecttest::ParseHex(QString::fromLatin1(rgb));
}

} // namespace

class tst_Apca : public QObject
{
    Q_OBJECT
  private slots:
    void publishedVectors_data();
    void publishedVectors();
    void referenceFixture();
    void text_data();
    void text();
};

// The apca-w3 package's own test values (0.1.9, test/index.js): text first,
// background second, dark on light positive.
void tst_Apca::publishedVectors_data()
{
    QTest::addColumn<qint32>("text");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<double>("lc");
    // Swapping the two colours does more than flip the sign: this pair gives 63.06 and its reverse
    // in the next row -68.54, so both directions need their own row.
    QTest::newRow("#888 on #fff") << Hex("#888888") << Hex("#FFFFFF") << 63.056469930209424;
    QTest::newRow("#fff on #888") << Hex("#FFFFFF") << Hex("#888888") << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << Hex("#000000") << Hex("#AAAAAA") << 58.146262578561334;
    QTest::newRow("#aaa on #000") << Hex("#AAAAAA") << Hex("#000000") << -56.24113336839742;
    QTest::newRow("#123 on #def") << Hex("#112233") << Hex("#DDEEFF") << 91.66830811481631;
    QTest::newRow("#def on #123") << Hex("#DDEEFF") << Hex("#112233") << -93.06770049484275;
    QTest::newRow("#123 on #444") << Hex("#112233") << Hex("#444444") << 8.32326136957393;
    QTest::newRow("#444 on #123") << Hex("#444444") << Hex("#112233") << -7.526878460278154;
}

void tst_Apca::publishedVectors()
{
    QFETCH(qint32, text);
    QFETCH(qint32, background);
    QFETCH(double, lc);
    QVERIFY2(std::abs(ApcaContrast(text, background) - lc) < 1e-9,
             qPrintable(QString::number(ApcaContrast(text, background), 'g', 17)));
}

// Generated with apca-w3 itself (fixtures/generate.mjs), including the pairs
// it clips to 0 and those close to black where the soft clamp works.
void tst_Apca::referenceFixture()
{
    const auto rows = inspecttest::ReadReference();
    // The reader returns an empty list on failure; without this check the loop would run zero
    // times and the test would pass.
    QVERIFY(rows.size() > 500);
    int zero = 0;
    for (const auto &r : rows) {
        const double lc = ApcaContrast(r.text, r.background);
        QVERIFY2(std::abs(lc - r.apcaLc) < 1e-9, qPrintable(r.name));
        // Adds 1 for each row whose reference value is exactly 0.
        zero += r.apcaLc == 0;
    }
    QVERIFY(zero > 10); // the clipped range is covered
}

void tst_Apca::text_data()
{
    QTest::addColumn<double>("lc");
    QTest::addColumn<QString>("text");
    QTest::newRow("#888 on #fff: rounded up") << 63.056469930209424 << "Lc 63.1";
    QTest::newRow("#fff on #888") << -68.54146436644962 << "Lc -68.5";
    QTest::newRow("just short of 75") << 74.99 << "Lc 75.0";
    QTest::newRow("just short of -60") << -59.96 << "Lc -60.0";
    QTest::newRow("below a half tenth") << 74.94 << "Lc 74.9";
    // Rounding -0.04 to one decimal gives a negative zero, which would print as "-0.0" if the sign
    // were kept.
    QTest::newRow("small negative, no minus zero") << -0.04 << "Lc 0.0";
    QTest::newRow("zero") << 0.0 << "Lc 0.0";
    QTest::newRow("exact tenth") << 90.5 << "Lc 90.5";
}

void tst_Apca::text()
{
    QFETCH(double, lc);
    QFETCH(QString, text);
    QCOMPARE(ApcaContrastText(lc), text);
}

QTEST_APPLESS_MAIN(tst_Apca)
#include "tst_apca.moc"
