// Where a submenu opens beside its parent menu: the side with room, the
// screen's edges, and over the parent only when neither side has room.
#include "widgets/SubmenuPlacement.h"

#include <QTest>

using namespace tintora;

class tst_SubmenuPlacement : public QObject
{
    Q_OBJECT
  private slots:
    void position_data();
    void position();
};

void tst_SubmenuPlacement::position_data()
{
    QTest::addColumn<QRect>("parent");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("expected");
    const QRect parent(500, 100, 200, 300); // x 500..699
    QTest::newRow("right fits") << parent << QSize(300, 400) << 150 << QPoint(700, 150);
    // 700 + 580 = 1280, so the submenu ends on the last column and still counts as fitting.
    QTest::newRow("right exactly fits") << parent << QSize(580, 400) << 150 << QPoint(700, 150);
    // On the right it would end at 900 + 500 = 1400, past 1280; on the left it starts at 700 - 500
    // = 200.
    QTest::newRow("left when right does not")
        << QRect(700, 100, 200, 300) << QSize(500, 400) << 150 << QPoint(200, 150);
    QTest::newRow("left exactly fits")
        << QRect(900, 100, 200, 300) << QSize(900, 100) << 150 << QPoint(0, 150);
    // 1280 - 900 = 380, which leaves the parent's columns 300 to 379 in view.
    QTest::newRow("neither: against the right edge over the parent's right side")
        << QRect(300, 100, 400, 300) << QSize(900, 100) << 150 << QPoint(380, 150);
    // There are 464 columns free on the left and 357 on the right, both short of 611, so x is 1280
    // - 611 = 669.
    QTest::newRow("neither: over the parent's right side though the left has more room")
        << QRect(464, 100, 459, 300) << QSize(611, 100) << 150 << QPoint(669, 150);
    // Against the right edge x would be 280 and cover all of 900 to 1099; from 0 the submenu ends
    // at 999 and leaves 1000 to 1099 in view.
    QTest::newRow("neither: against the left edge when the right would hide the whole parent")
        << QRect(900, 100, 200, 300) << QSize(1000, 100) << 150 << QPoint(0, 150);
    QTest::newRow("wider than the screen") << parent << QSize(1500, 100) << 150 << QPoint(0, 150);
    // 900 + 400 passes the bottom, so y becomes 1024 - 400 = 624.
    QTest::newRow("moved up to end on the screen") << parent << QSize(300, 400) << 900 << QPoint(700, 624);
    // 1024 - 2000 is negative, so the top edge wins and the lower end runs off the screen.
    QTest::newRow("taller than the screen") << parent << QSize(300, 2000) << 900 << QPoint(700, 0);
}

// A screen of 1280 x 1024 at the origin.
void tst_SubmenuPlacement::position()
{
    QFETCH(QRect, parent);
    QFETCH(QSize, size);
    QFETCH(int, top);
    QFETCH(QPoint, expected);
    QCOMPARE(SubmenuPosition(parent, size, QRect(0, 0, 1280, 1024), top), expected);
}

QTEST_APPLESS_MAIN(tst_SubmenuPlacement)
#include "tst_submenuplacement.moc"
