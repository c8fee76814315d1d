/*
 * Feeds DesktopAbilitiesOf a platform name and a list of announced property names and compares the
 * three flags it returns. Both inputs are plain values, so no window manager has to run.
 */
#include "windowing/WindowManager.h"

#include <QTest>

using namespace tintora;

class tst_DesktopAbilities : public QObject
{
    Q_OBJECT
  private slots:
    void abilities_data();
    void abilities();
};

void tst_DesktopAbilities::abilities_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QList<QByteArray>>("announced");
    QTest::addColumn<bool>("keepsOnTop");
    QTest::addColumn<bool>("tellsFrames");
    QTest::addColumn<bool>("places");
    const QList<QByteArray> both{"_NET_WM_STATE_ABOVE", "_NET_FRAME_EXTENTS"};
    QTest::newRow("openbox") << "xcb" << both << true << true << true;
    // One name is left out here and the other in the next row, which shows that each flag follows
    // its own name.
    QTest::newRow("on top only") << "xcb" << QList<QByteArray>{"_NET_WM_STATE_ABOVE"} << true << false
                                 << true;
    QTest::newRow("frames only") << "xcb" << QList<QByteArray>{"_NET_FRAME_EXTENTS"} << false << true << true;
    QTest::newRow("sway's X window manager") << "xcb" << QList<QByteArray>{} << false << false << true;
    // Names are matched whole: _NET_REQUEST_FRAME_EXTENTS does not count as _NET_FRAME_EXTENTS.
    QTest::newRow("a near name is no announcement")
        << "xcb" << QList<QByteArray>{"_NET_WM_STATE_BELOW", "_NET_REQUEST_FRAME_EXTENTS"} << false << false
        << true;
    // Both names are announced and still all flags are false, so on Wayland the platform decides
    // before the list does.
    QTest::newRow("native Wayland") << "wayland" << both << false << false << false;
    QTest::newRow("Wayland with options") << "wayland-egl" << both << false << false << false;
    // The reverse case: an empty list takes nothing away off X.
    QTest::newRow("offscreen") << "offscreen" << QList<QByteArray>{} << true << true << true;
}

void tst_DesktopAbilities::abilities()
{
    QFETCH(QString, platform);
    QFETCH(QList<QByteArray>, announced);
    QFETCH(bool, keepsOnTop);
    QFETCH(bool, tellsFrames);
    QFETCH(bool, places);
    const DesktopAbilities abilities = DesktopAbilitiesOf(platform, announced);
    QCOMPARE(abilities.keepsOnTop, keepsOnTop);
    QCOMPARE(abilities.tellsFrames, tellsFrames);
    QCOMPARE(abilities.placesAsAsked, places);
}

QTEST_APPLESS_MAIN(tst_DesktopAbilities)
#include "tst_desktopabilities.moc"
