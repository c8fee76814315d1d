// The program's icon is built into it: every size it is drawn at comes out
// with transparent corners and the green swatch in the middle.
#include "widgets/AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

using namespace tintora;

class tst_AppIcon : public QObject
{
    Q_OBJECT

  private slots:
    void appIconIsBuiltIn_data();
    void appIconIsBuiltIn();
};

void tst_AppIcon::appIconIsBuiltIn_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void tst_AppIcon::appIconIsBuiltIn()
{
    QFETCH(int, size);
    const QIcon icon = AppIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    // Transparent corners, the green swatch in the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    const QRgb middle = image.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(middle), 255);
    QVERIFY2(qGreen(middle) > qRed(middle) + 60 && qGreen(middle) > qBlue(middle) + 60,
             qPrintable(QString::number(middle, 16)));
}

QTEST_MAIN(tst_AppIcon)
#include "tst_appicon.moc"
