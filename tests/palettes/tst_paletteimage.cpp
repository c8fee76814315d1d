#include "palettes/PaletteDescription.h"
#include "palettes/PaletteImage.h"
#include "support/PaletteTestPrint.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <vector>

using tintora::PaletteColor;

namespace
{

// The interval index that a pixel lies in between consecutive lines, 0 when it
// is on a line, -1 when it lies past the last one.
int Between(int p, const std::vector<int> &lines)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (p == lines[i])
            return 0;
        if (p > lines[i] && p < lines[i + 1])
            return int(i) + 1;
    }
    return p == lines.back() ? 0 : -1;
}

QColor ToQColor(PaletteColor c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

class tst_PaletteImage : public QObject
{
    Q_OBJECT

  private slots:
    void designDensity_data();
    void designDensity();
    void doubleDensity();
    void emptyArea();
};

void tst_PaletteImage::designDensity_data()
{
    QTest::addColumn<bool>("is48");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<std::vector<int>>("xs");
    QTest::addColumn<std::vector<int>>("ys");

    QTest::newRow("48") << true << QSize(182, 129) << QSize(186, 133)
                        << std::vector<int>{0, 23, 47, 70, 93, 116, 139, 162, 185}
                        << std::vector<int>{0, 23, 44, 66, 89, 110, 132};
    std::vector<int> xs125, ys125;
    for (int x = 0; x <= 400; x += 16)
        xs125.push_back(x);
    for (int y = 0; y <= 80; y += 16)
        ys125.push_back(y);
    QTest::newRow("125") << false << QSize(401, 81) << QSize(401, 81) << xs125 << ys125;
}

// Pixel for pixel: black lines exactly where listed, every other pixel in its
// cell's exact table colour.
void tst_PaletteImage::designDensity()
{
    QFETCH(bool, is48);
    QFETCH(QSize, area);
    QFETCH(QSize, size);
    QFETCH(std::vector<int>, xs);
    QFETCH(std::vector<int>, ys);

    const tintora::PaletteDescription &d =
        is48 ? tintora::Palette48Description() : tintora::Palette125Description();
    const QImage image = tintora::PaletteImage(d, area);
    QCOMPARE(image.size(), size);
    for (int y = 0; y < image.height(); ++y) {
        const int row = Between(y, ys);
        for (int x = 0; x < image.width(); ++x) {
            const int column = Between(x, xs);
            QVERIFY(row >= 0 && column >= 0);
            const QColor expected =
                (row == 0 || column == 0) ? QColor(Qt::black) : ToQColor(d.table->at(column, row));
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixelColor(x, y).name(), expected.name())));
        }
    }
}

// On a screen of twice the density the lines become two pixels wide at twice
// their places, and the cells keep their exact colours.
void tst_PaletteImage::doubleDensity()
{
    const tintora::PaletteDescription &d = tintora::Palette48Description();
    const QImage image = tintora::PaletteImage(d, QSize(364, 258));
    QCOMPARE(image.size(), QSize(372, 266));
    const QColor black(Qt::black);
    QCOMPARE(image.pixelColor(46, 50), black);
    QCOMPARE(image.pixelColor(47, 50), black);
    QCOMPARE(image.pixelColor(45, 50), QColor(224, 224, 224)); // column 1, row 2
    QCOMPARE(image.pixelColor(48, 50), QColor(255, 128, 255)); // column 2, row 2
    QCOMPARE(image.pixelColor(93, 50), QColor(255, 128, 255)); // last pixel of column 2
    QCOMPARE(image.pixelColor(94, 50), black);                 // line 47 doubled
    QCOMPARE(image.pixelColor(96, 50), QColor(255, 128, 128)); // column 3
    QCOMPARE(image.pixelColor(50, 47), black);                 // line 23 doubled
    QCOMPARE(image.pixelColor(50, 48), QColor(255, 128, 255)); // row 2 starts after it
    QCOMPARE(image.pixelColor(300, 250), QColor(0, 64, 64));   // column 7, row 6
}

void tst_PaletteImage::emptyArea()
{
    QVERIFY(tintora::PaletteImage(tintora::Palette48Description(), QSize(0, 129)).isNull());
    QVERIFY(tintora::PaletteImage(tintora::Palette125Description(), QSize()).isNull());
}

QTEST_GUILESS_MAIN(tst_PaletteImage)
#include "tst_paletteimage.moc"
