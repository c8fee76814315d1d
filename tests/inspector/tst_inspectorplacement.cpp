// Where the inspector goes: beside the main window, on the screen, and a
// stored place only while its title bar can still be reached.
#include "inspector/InspectorPlacement.h"

#include <QTest>

using namespace tintora;

// Qt Test runs each check's _data twin first to fill a table, then runs the check once per row.
// Cells are fetched by column name, so a renamed column has to change in both.
class tst_InspectorPlacement : public QObject
{
    Q_OBJECT
  private slots:
    void beside_data();
    void beside();
    void reachable_data();
    void reachable();
    void record_data();
    void record();
};

void tst_InspectorPlacement::beside_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("at");
    const QRect screen(0, 0, 1280, 1024);
    const QSize inspector(380, 500);
    // The gap is 8, so the frame starts at 482 + 315 + 8 = 805. The next row ends at exactly 900 +
    // 380 = 1280, which still counts as fitting.
    QTest::newRow("right of a centred window")
        << QRect(482, 375, 315, 270) << inspector << screen << QPoint(805, 375);
    QTest::newRow("exactly fits on the right")
        << QRect(0, 0, 892, 270) << inspector << screen << QPoint(900, 0);
    // On the right it would end at 893 + 315 + 8 + 380 = 1596, so it goes to 893 - 8 - 380 = 505.
    QTest::newRow("left when the right is full")
        << QRect(893, 100, 315, 270) << inspector << screen << QPoint(505, 100);
    // 180 pixels are free on the right and 300 on the left, both short of 380. The left wins, and
    // 300 - 388 = -88 is pulled in to 0.
    QTest::newRow("neither side: the roomier one, inside")
        << QRect(300, 100, 800, 270) << inspector << screen << QPoint(0, 100);
    // 800 + 500 passes 1024, so the top moves up to 1024 - 500 = 524.
    QTest::newRow("lifted to stay above the bottom")
        << QRect(100, 800, 315, 270) << inspector << screen << QPoint(423, 524);
    QTest::newRow("a panel at the top")
        << QRect(100, 0, 315, 270) << inspector << QRect(0, 30, 1280, 994) << QPoint(423, 30);
    QTest::newRow("a second screen's area")
        << QRect(1400, 50, 315, 270) << inspector << QRect(1280, 0, 1920, 1080) << QPoint(1723, 50);
}

void tst_InspectorPlacement::beside()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, at);
    QCOMPARE(BesideOwner(owner, frame, area, 8), at);
    QVERIFY(area.contains(QRect(at, frame)));
}

void tst_InspectorPlacement::reachable_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("on the screen") << QRect(100, 100, 380, 500) << true;
    // 3200 - 3170 leaves 30 pixels in view, more than the 24 asked for; the next row leaves only
    // 10.
    QTest::newRow("mostly off the right, grip left") << QRect(3170, 100, 380, 500) << true;
    QTest::newRow("off the right") << QRect(3190, 100, 380, 500) << false;
    QTest::newRow("title bar above the top") << QRect(100, -30, 380, 500) << false;
    QTest::newRow("below the bottom") << QRect(100, 1010, 380, 500) << false;
    QTest::newRow("on the second screen") << QRect(1500, 0, 380, 500) << true;
    QTest::newRow("under the first screen") << QRect(100, 1030, 380, 500) << false;
    // The first screen ends at 1024, the second at 1080, so a top at 1040 still leaves 40 pixels
    // here.
    QTest::newRow("low on the taller second screen") << QRect(1500, 1040, 380, 500) << true;
}

void tst_InspectorPlacement::reachable()
{
    QFETCH(QRect, frame);
    QFETCH(bool, reachable);
    const QList<QRect> areas{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    QCOMPARE(FrameReachable(frame, areas, 24), reachable);
}

void tst_InspectorPlacement::record_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("four fields") << "12075, 5625, 5655, 7500" << true << QPoint(12075, 5625);
    QTest::newRow("two fields") << "150, 300" << true << QPoint(150, 300);
    QTest::newRow("left of the primary screen") << "-4500, 300, 10, 10" << true << QPoint(-4500, 300);
    QTest::newRow("empty") << "" << false << QPoint();
    QTest::newRow("one field") << "150" << false << QPoint();
    QTest::newRow("not numbers") << "left, top, 1, 2" << false << QPoint();
    QTest::newRow("no blank after the comma") << "150,300" << false << QPoint();
    // 40000 is above 32767, the largest signed 16-bit value.
    QTest::newRow("beyond 16 bits") << "40000, 300" << false << QPoint();
}

void tst_InspectorPlacement::record()
{
    QFETCH(QString, record);
    QFETCH(bool, valid);
    QFETCH(QPoint, place);
    const std::optional<QPoint> got = RecordPlaceTwips(record);
    // A failed QCOMPARE leaves the function, so the optional is never dereferenced while empty.
    QCOMPARE(got.has_value(), valid);
    if (valid)
        QCOMPARE(*got, place);
}

// No application object is created; screens are passed in as plain rectangles.
QTEST_APPLESS_MAIN(tst_InspectorPlacement)
#include "tst_inspectorplacement.moc"
