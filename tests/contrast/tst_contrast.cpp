#include "contrast/Contrast.h"
#include "contrast/ReferenceFixture.h"

#include <QTest>

#include <cmath>

using namespace tintora;

Q_DECLARE_METATYPE(tintora::ContrastLevel)

namespace
{

qint32 Hex(const char *rgb)
{
    return inspecttest::ParseHex(QString::fromLatin1(rgb));
}

// The ratio cut to as many decimals as `shown` has, the way the examples'
// prose writes it.
QString CutLike(double ratio, const QString &shown)
{
    const int decimals = shown.contains(u'.') ? int(shown.size() - shown.indexOf(u'.') - 1) : 0;
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(ratio * scale) / scale, 'f', decimals);
}

} // namespace

class tst_Contrast : public QObject
{
    Q_OBJECT
  private slots:
    void workedExamples_data();
    void workedExamples();
    void levels_data();
    void levels();
    void ratioText_data();
    void ratioText();
    void shownRatioNeverExceedsTheRatio();
    void colorjsReference();
    void levelKeysRoundTrip();
};

// The ACT rules "Text has minimum contrast" (afw4f7) and "Text has enhanced
// contrast" (09o5cg) state these ratios in their examples, cut (not rounded)
// to the digits shown; WCAG's working group ruled on #777777 (w3c/wcag#200):
// 4.48 by the usual rounding, below 4.5 and so a failure.
void tst_Contrast::workedExamples_data()
{
    QTest::addColumn<qint32>("text");
    QTest::addColumn<qint32>("background");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("aaNormal");
    QTest::addColumn<bool>("aaLarge");
    QTest::addColumn<bool>("aaaNormal");
    QTest::addColumn<bool>("aaaLarge");
    QTest::newRow("ACT #333 on #FFF")
        << Hex("#333333") << Hex("#FFFFFF") << "12.6" << true << true << true << true;
    QTest::newRow("ACT #000 on #666 large")
        << Hex("#000000") << Hex("#666666") << "3.6" << false << true << false << false;
    QTest::newRow("ACT link #0000EE on white")
        << Hex("#0000EE") << Hex("#FFFFFF") << "9.39" << true << true << true << true;
    QTest::newRow("ACT #AAA on white")
        << Hex("#AAAAAA") << Hex("#FFFFFF") << "2.3" << false << false << false << false;
    QTest::newRow("ACT #777 on #EEE")
        << Hex("#777777") << Hex("#EEEEEE") << "3.85" << false << true << false << false;
    QTest::newRow("ACT enhanced #000 on #777")
        << Hex("#000000") << Hex("#777777") << "4.6" << true << true << false << true;
    QTest::newRow("ACT enhanced #666 on white")
        << Hex("#666666") << Hex("#FFFFFF") << "5.7" << true << true << false << true;
    QTest::newRow("ACT enhanced #555 on #EEE")
        << Hex("#555555") << Hex("#EEEEEE") << "6.4" << true << true << false << true;
    QTest::newRow("ACT black on white")
        << Hex("#000000") << Hex("#FFFFFF") << "21" << true << true << true << true;
    QTest::newRow("WCAG #777777 on white")
        << Hex("#777777") << Hex("#FFFFFF") << "4.47" << false << true << false << false;
    QTest::newRow("white on #777777, the same")
        << Hex("#FFFFFF") << Hex("#777777") << "4.47" << false << true << false << false;
}

void tst_Contrast::workedExamples()
{
    QFETCH(qint32, text);
    QFETCH(qint32, background);
    QFETCH(QString, shown);
    QFETCH(bool, aaNormal);
    QFETCH(bool, aaLarge);
    QFETCH(bool, aaaNormal);
    QFETCH(bool, aaaLarge);
    const double ratio = ContrastRatio(text, background);
    QCOMPARE(CutLike(ratio, shown), shown);
    QCOMPARE(MeetsLevel(ratio, ContrastLevel::AaNormal), aaNormal);
    QCOMPARE(MeetsLevel(ratio, ContrastLevel::AaLarge), aaLarge);
    QCOMPARE(MeetsLevel(ratio, ContrastLevel::AaaNormal), aaaNormal);
    QCOMPARE(MeetsLevel(ratio, ContrastLevel::AaaLarge), aaaLarge);
    QCOMPARE(MeetsLevel(ratio, ContrastLevel::NonText), aaLarge);
}

// The levels are thresholds: equal passes, the next double below fails.
void tst_Contrast::levels_data()
{
    QTest::addColumn<ContrastLevel>("level");
    QTest::addColumn<double>("required");
    QTest::newRow("AA normal") << ContrastLevel::AaNormal << 4.5;
    QTest::newRow("AA large") << ContrastLevel::AaLarge << 3.0;
    QTest::newRow("AAA normal") << ContrastLevel::AaaNormal << 7.0;
    QTest::newRow("AAA large") << ContrastLevel::AaaLarge << 4.5;
    QTest::newRow("non-text") << ContrastLevel::NonText << 3.0;
}

void tst_Contrast::levels()
{
    QFETCH(ContrastLevel, level);
    QFETCH(double, required);
    QCOMPARE(RequiredRatio(level), required);
    QVERIFY(MeetsLevel(required, level));
    QVERIFY(!MeetsLevel(std::nextafter(required, 0.0), level));
}

void tst_Contrast::ratioText_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("#777777 on white") << ContrastRatio(Hex("#777777"), Hex("#FFFFFF")) << "4.47:1";
    QTest::newRow("#767676 on white") << ContrastRatio(Hex("#767676"), Hex("#FFFFFF")) << "4.54:1";
    QTest::newRow("exactly 4.5") << 4.5 << "4.50:1";
    QTest::newRow("just below 4.5") << std::nextafter(4.5, 0.0) << "4.49:1";
    QTest::newRow("just below 7") << std::nextafter(7.0, 0.0) << "6.99:1";
    QTest::newRow("4.999 is not 5") << 4.999 << "4.99:1";
    QTest::newRow("one") << 1.0 << "1.00:1";
    QTest::newRow("black on white") << 21.0 << "21.00:1";
    QTest::newRow("12.0625") << 12.0625 << "12.06:1";
}

void tst_Contrast::ratioText()
{
    QFETCH(double, ratio);
    QFETCH(QString, text);
    QCOMPARE(ContrastRatioText(ratio), text);
}

// Over every grey against white and black and a sweep of colours: the shown
// figure never exceeds the ratio and lies within a hundredth below it.
// Extended precision holds ratio * 100 exactly.
void tst_Contrast::shownRatioNeverExceedsTheRatio()
{
    for (qint32 c = 0; c <= 0xFFFFFF; c += 0x010101 * 3 + 0x000100) {
        for (qint32 bg : {0x000000, 0xFFFFFF, 0x808080}) {
            const double ratio = ContrastRatio(c, bg);
            const QString text = ContrastRatioText(ratio);
            QVERIFY(text.endsWith(QStringLiteral(":1")));
            QString number = text.chopped(2);
            const long double hundredths = number.remove(u'.').toLongLong();
            const long double exact = static_cast<long double>(ratio) * 100.0L;
            QVERIFY2(hundredths <= exact && exact - hundredths < 1.0L, qPrintable(text));
        }
    }
}

// colorjs.io's WCAG 2.1 ratio takes the luminance from its own XYZ matrix
// (0.2126390... instead of WCAG's four-digit 0.2126), so it agrees to about
// four significant digits, not to the last bit.
void tst_Contrast::colorjsReference()
{
    const auto rows = inspecttest::ReadReference();
    QVERIFY(rows.size() > 500);
    for (const auto &r : rows) {
        const double ratio = ContrastRatio(r.text, r.background);
        QVERIFY2(std::abs(ratio - r.wcag21) <= 2e-4 * r.wcag21, qPrintable(r.name));
        QCOMPARE(ContrastRatio(r.background, r.text), ratio);
    }
}

void tst_Contrast::levelKeysRoundTrip()
{
    for (ContrastLevel level : kContrastLevels) {
        QCOMPARE(FindContrastLevel(ContrastLevelKey(level)), level);
        QCOMPARE(FindContrastLevel(ContrastLevelKey(level).toUpper()), level);
    }
    QCOMPARE(FindContrastLevel(u"aa+"), std::nullopt);
    QCOMPARE(FindContrastLevel(u""), std::nullopt);
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
