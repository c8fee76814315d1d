// The mean of a pick's sample: in linear light, rounded back to sRGB.
#include "color/ColorValue.h"
#include "color/LinearLightMean.h"

#include <QTest>

using namespace tintora;

class tst_LinearLightMean : public QObject
{
    Q_OBJECT
  private slots:
    void mean_data();
    void mean();
};

namespace
{

qint32 Rgb(int r, int g, int b)
{
    return ComposeColor(r, g, b);
}

} // namespace

void tst_LinearLightMean::mean_data()
{
    QTest::addColumn<QList<qint32>>("colors");
    QTest::addColumn<qint32>("expected");
    // An empty list has no mean, so the function must return 0 for it instead of dividing by a
    // zero count.
    QTest::newRow("none") << QList<qint32>{} << qint32(0);
    QTest::newRow("one") << QList<qint32>{Rgb(200, 100, 50)} << Rgb(200, 100, 50);
    QTest::newRow("nine alike") << QList<qint32>(9, Rgb(200, 100, 50)) << Rgb(200, 100, 50);
    // Not 128: light adds up, not the sRGB numbers.
    QTest::newRow("black and white") << QList<qint32>{Rgb(0, 0, 0), Rgb(255, 255, 255)} << Rgb(188, 188, 188);
    // Red and blue each average one full and one empty sample, so half the light remains and
    // encodes to 188, while green stays 0.
    QTest::newRow("each component alone")
        << QList<qint32>{Rgb(255, 0, 0), Rgb(0, 0, 255)} << Rgb(188, 0, 188);
    QTest::newRow("two black, one white")
        << QList<qint32>{Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255)} << Rgb(156, 156, 156);
    // Eight blacks plus the white appended below make nine samples: 1/9 of full light encodes to
    // about 93.7 of 255, which rounds to 94.
    QList<qint32> eight(8, Rgb(0, 0, 0));
    eight << Rgb(255, 255, 255);
    QTest::newRow("a 3x3 with one white") << eight << Rgb(94, 94, 94);
}

void tst_LinearLightMean::mean()
{
    QFETCH(QList<qint32>, colors);
    QFETCH(qint32, expected);
    // Comparing as hex text makes a failure print the colour components as digit pairs.
    QCOMPARE(QString::number(LinearLightMean(colors), 16), QString::number(expected, 16));
}

QTEST_APPLESS_MAIN(tst_LinearLightMean)
#include "tst_linearlightmean.moc"
