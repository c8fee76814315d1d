/*
 * Checks the text by which a portal is told the window its dialog belongs to, built from the
 * platform name and a native window id. An empty result means that no parent is named.
 */
#include "windowing/ColorPortal.h"

#include <QTest>

using namespace tintora;

class tst_PortalParentWindow : public QObject
{
    Q_OBJECT
  private slots:
    void name_data();
    void name();
};

void tst_PortalParentWindow::name_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<quint64>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("an X window") << "xcb" << quint64(0x1a00003) << "x11:1a00003";
    QTest::newRow("the widest X id") << "xcb" << quint64(0xffffffff) << "x11:ffffffff";
    // 0x2a gives "2a" and not "0000002a".
    QTest::newRow("a small X id, unpadded") << "xcb" << quint64(0x2a) << "x11:2a";
    // An id of 0 must not become "x11:0".
    QTest::newRow("no native window yet") << "xcb" << quint64(0) << "";
    // The same id as in the first row: only the platform makes the difference.
    QTest::newRow("native Wayland") << "wayland" << quint64(0x1a00003) << "";
    QTest::newRow("offscreen") << "offscreen" << quint64(7) << "";
}

// The portal reads "x11:" and the id in hex; anything else it cannot place.
void tst_PortalParentWindow::name()
{
    QFETCH(QString, platform);
    QFETCH(quint64, id);
    QFETCH(QString, expected);
    QCOMPARE(PortalParentWindow(platform, quintptr(id)), expected);
}

QTEST_APPLESS_MAIN(tst_PortalParentWindow)
#include "tst_portalparentwindow.moc"
