/*
 * Checks that scale factors below 1 are raised to 1 before Qt sees them, both for a single value
 * and for a list per screen. The functions return an optional that is empty when the value can
 * stay as it is. The tests fold that into an empty byte array, so an empty "kept" column means no
 * change.
 */
#include "windowing/ScaleFactor.h"

#include <QTest>

using namespace tintora;

class tst_ScaleFactor : public QObject
{
    Q_OBJECT
  private slots:
    void scaleFactor_data();
    void scaleFactor();
    void screenScaleFactors_data();
    void screenScaleFactors();
};

void tst_ScaleFactor::scaleFactor_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("kept"); // empty: unchanged
    QTest::newRow("half") << QByteArray("0.5") << QByteArray("1");
    QTest::newRow("three quarters") << QByteArray("0.75") << QByteArray("1");
    // The limit is 1 itself: 0.999 is raised, while 1 in the next row stays.
    QTest::newRow("just below 1") << QByteArray("0.999") << QByteArray("1");
    QTest::newRow("1") << QByteArray("1") << QByteArray();
    QTest::newRow("1.5") << QByteArray("1.5") << QByteArray();
    QTest::newRow("2") << QByteArray("2") << QByteArray();
    QTest::newRow("blanks around half") << QByteArray(" 0.5 ") << QByteArray("1");
    // Zero, negative values and text are left alone rather than raised, although 0 and -2 are also
    // below 1.
    QTest::newRow("0, which Qt ignores") << QByteArray("0") << QByteArray();
    QTest::newRow("negative, which Qt ignores") << QByteArray("-2") << QByteArray();
    QTest::newRow("no number") << QByteArray("big") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_ScaleFactor::scaleFactor()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, kept);
    QCOMPARE(DrawableScaleFactor(value).value_or(QByteArray()), kept);
}

void tst_ScaleFactor::screenScaleFactors_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("kept");
    // One entry below 1 makes the whole list be written anew: 0.5 becomes 1, and the 2 keeps its
    // value and place.
    QTest::newRow("by order") << QByteArray("0.5;2") << QByteArray("1;2");
    // Screen names before the equals sign must survive, so that factors stay with their screens.
    QTest::newRow("by name") << QByteArray("DP-1=0.5;HDMI-1=2") << QByteArray("DP-1=1;HDMI-1=2");
    QTest::newRow("all below") << QByteArray("screen=0.25") << QByteArray("screen=1");
    QTest::newRow("none below") << QByteArray("DP-1=1.5;HDMI-1=2") << QByteArray();
    QTest::newRow("one") << QByteArray("2") << QByteArray();
}

void tst_ScaleFactor::screenScaleFactors()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, kept);
    QCOMPARE(DrawableScreenScaleFactors(value).value_or(QByteArray()), kept);
}

QTEST_APPLESS_MAIN(tst_ScaleFactor)
#include "tst_scalefactor.moc"
