/*
 * Checks the picture SwatchImage() makes from a 0xBBGGRR color and a device pixel ratio. The ratio
 * scales the pixels and is stored in the image, so the logical size stays 125 x 37, and the
 * picture must be opaque and of one color throughout. These sizes hold for 15 twips to the pixel,
 * which is confirmed before the other tests run.
 */
#include "clipboard/SwatchImage.h"

#include "support/Pixels.h"
#include "widgets/Twips.h"

#include <QtTest>

using namespace tintora;
using tintora::test::PixelsOtherThan;

class tst_SwatchImage : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void sizeAndColor_data();
    void sizeAndColor();
    void invalidRatioFallsBackToOne();
};

// An inch has 1440 twips, and 1440 / 96 is 15. If this fails, QTest does not run the remaining
// tests.
void tst_SwatchImage::initTestCase()
{
    // The sizes below are those of a 96 DPI screen, which the offscreen
    // platform reports.
    QCOMPARE(TwipsPerPixelX(), 15.0);
    QCOMPARE(TwipsPerPixelY(), 15.0);
}

void tst_SwatchImage::sizeAndColor_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("physical");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("orange x1") << qint32(0x0080FF) << qreal(1) << QSize(125, 37) << qRgb(255, 128, 0);
    QTest::newRow("orange x2") << qint32(0x0080FF) << qreal(2) << QSize(250, 74) << qRgb(255, 128, 0);
    QTest::newRow("blue x1") << qint32(0xFF0000) << qreal(1) << QSize(125, 37) << qRgb(0, 0, 255);
    QTest::newRow("green x2") << qint32(0x00FF00) << qreal(2) << QSize(250, 74) << qRgb(0, 255, 0);
    QTest::newRow("mixed x1") << qint32(0x563412) << qreal(1) << QSize(125, 37) << qRgb(0x12, 0x34, 0x56);
    QTest::newRow("black x1") << qint32(0) << qreal(1) << QSize(125, 37) << qRgb(0, 0, 0);
    QTest::newRow("white x2") << qint32(0xFFFFFF) << qreal(2) << QSize(250, 74) << qRgb(255, 255, 255);
    // A ratio that gives half pixels: 187.5 and 55.5 are rounded up to 188 and 56. Divided by 1.5
    // again they are about 125.3 and 37.3, which toSize() rounds back to 125 x 37.
    QTest::newRow("x1.5") << qint32(0x0080FF) << qreal(1.5) << QSize(188, 56) << qRgb(255, 128, 0);
}

void tst_SwatchImage::sizeAndColor()
{
    QFETCH(qint32, color);
    QFETCH(qreal, ratio);
    QFETCH(QSize, physical);
    QFETCH(QRgb, rgb);

    const QImage image = SwatchImage(color, ratio);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), physical);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(125, 37));
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(PixelsOtherThan(image, rgb), 0);
}

void tst_SwatchImage::invalidRatioFallsBackToOne()
{
    // NaN and infinity need their own rows of thought: a plain test for "zero or less" is false
    // for both.
    for (const qreal ratio : {qreal(0), qreal(-2), qQNaN(), qInf()}) {
        const QImage image = SwatchImage(0x0080FF, ratio);
        QCOMPARE(image.size(), QSize(125, 37));
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QCOMPARE(PixelsOtherThan(image, qRgb(255, 128, 0)), 0);
    }
}

QTEST_MAIN(tst_SwatchImage)
#include "tst_swatchimage.moc"
