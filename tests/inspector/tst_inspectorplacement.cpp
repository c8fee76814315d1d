// Where the inspector goes: beside the main window, else below or above it,
// else against the screen's edge narrowed to keep the main window's controls
// clear; always on the screen; and a stored place only while its title bar
// can still be reached.
#include "inspector/InspectorPlacement.h"

#include <QTest>

using namespace tintora;

// Qt Test runs each private slot as a test and takes a slot ending in _data as the source of rows
// for its namesake. QFETCH finds a column by name and type, so the two slots of a pair have to
// change together.
class tst_InspectorPlacement : public QObject
{
    Q_OBJECT
  private slots:
    void placementTable_data();
    void placementTable();
    void placementCases_data();
    void placementCases();
    void reachable_data();
    void reachable();
    void record_data();
    void record();
};

namespace
{

// Pixels left free beside the main window, or beside its controls once the inspector is narrowed.
// The numbers in both placement tables are worked out with it, so another gap means working them
// out again.
constexpr int kGap = 8;

// The main window's frame and the inspector's preferred frame at a scale,
// as openbox frames them; the controls lie inside the frame's border, the
// title bar and the menu bar, with the window's margins round them.
struct AtScale {
    double scale;
    QSize main;
    QSize inspector;
    QRect controls(const QPoint &at) const
    {
        // Only the 10 and the 20 grow with the scale; the 1 and the 19 stay. At 1.5 the margin is
        // 1 + 15 = 16 and the controls begin 19 + 30 = 49 below the frame's top.
        const int margin = 1 + int(10 * scale);
        return QRect(at, main).adjusted(margin, 19 + int(20 * scale), -margin, -margin);
    }
    // Whole division: 101, 152 and 202 for the three scales. Every narrowed width in the table
    // lies above these (the closest is 211 against 202), so the floor itself is tested in
    // placementCases.
    int minimumWidth() const { return inspector.width() / 4; }
};

// The sizes are not multiples of the first row: a height of 270 at scale 1 is 396 at 1.5, not 405.
// A further scale needs sizes of its own.
const AtScale kScales[] = {
    {1, QSize(315, 270), QSize(406, 500)},
    {1.5, QSize(472, 396), QSize(608, 741)},
    {2, QSize(628, 521), QSize(810, 981)},
};

// Where the main window stands on a screen of that size.
QPoint MainAt(const QString &where, const QSize &screen, const QSize &main)
{
    // Odd remainders round down: 315 wide on a 1024 screen stands at 709 / 2 = 354, and the widths
    // expected in the table count on that pixel.
    const QPoint centre((screen.width() - main.width()) / 2, (screen.height() - main.height()) / 2);
    if (where == QLatin1String("left edge"))
        return QPoint(0, centre.y());
    if (where == QLatin1String("right edge"))
        return QPoint(screen.width() - main.width(), centre.y());
    if (where == QLatin1String("top edge"))
        return QPoint(centre.x(), 0);
    if (where == QLatin1String("bottom edge"))
        return QPoint(centre.x(), screen.height() - main.height());
    // Any other name ends here, "centre" among them, so a new place in the table needs its own
    // branch above.
    return centre;
}

} // namespace

// Lets the enum be a column type in addColumn and QFETCH. The macro specialises a Qt template, so
// it stands outside any namespace, with the type's full name, and ahead of the first use.
Q_DECLARE_METATYPE(tintora::PlacementSide)

// Every scale on both screens with the main window in the middle and near
// each edge: the side worked out by hand, the width where it is narrowed.
void tst_InspectorPlacement::placementTable_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("where");
    QTest::addColumn<PlacementSide>("side");
    QTest::addColumn<int>("width"); // 0: the preferred width
    using S = PlacementSide;
    const QSize big(1280, 1024), small(1024, 768);
    // Builds the row's name from its values, as in "x1.5 1024x768 left edge", so that a failure
    // tells which geometry broke.
    const auto row = [](double scale, QSize screen, const char *where, S side, int width) {
        QTest::addRow("x%g %dx%d %s", scale, screen.width(), screen.height(), where)
            << scale << screen << QString::fromLatin1(where) << side << width;
    };
    // The main window stands at 482, so the inspector starts at 482 + 315 + 8 = 805 and ends at
    // 1211, inside 1280.
    row(1, big, "centre", S::Right, 0);
    row(1, big, "left edge", S::Right, 0);
    // The main window begins at 965 with nothing to its right; on the left the inspector gets 965
    // - 8 - 406 = 551.
    row(1, big, "right edge", S::Left, 0);
    row(1, big, "top edge", S::Right, 0);
    row(1, big, "bottom edge", S::Right, 0);
    // Neither side nor above or below: narrowed to the room right of the
    // controls, which stay clear.
    row(1, small, "centre", S::RightEdge, 358);
    row(1, small, "left edge", S::Right, 0);
    row(1, small, "right edge", S::Left, 0);
    // Moving the main window up or down leaves the width as in the centre: the controls end at 354
    // + 315 - 11 = 658, the gap at 666, and 1024 - 666 = 358.
    row(1, small, "top edge", S::RightEdge, 358);
    row(1, small, "bottom edge", S::RightEdge, 358);
    row(1.5, big, "centre", S::RightEdge, 412);
    row(1.5, big, "left edge", S::Right, 0);
    row(1.5, big, "right edge", S::Left, 0);
    row(1.5, big, "top edge", S::RightEdge, 412);
    row(1.5, big, "bottom edge", S::RightEdge, 412);
    // Narrowed to the room beside the controls, as little as 284 pixels.
    row(1.5, small, "centre", S::RightEdge, 284);
    // The controls end at 472 - 16 = 456, the gap at 464, and 1024 - 464 = 560 is left of the
    // preferred 608. The right edge mirrors it.
    row(1.5, small, "left edge", S::RightEdge, 560);
    row(1.5, small, "right edge", S::LeftEdge, 560);
    row(1.5, small, "top edge", S::RightEdge, 284);
    row(1.5, small, "bottom edge", S::RightEdge, 284);
    row(2, big, "centre", S::RightEdge, 339);
    row(2, big, "left edge", S::RightEdge, 665);
    row(2, big, "right edge", S::LeftEdge, 665);
    row(2, big, "top edge", S::RightEdge, 339);
    row(2, big, "bottom edge", S::RightEdge, 339);
    // 198 + 628 - 21 + 8 = 813 leaves 211. The height is cut as well, from 981 to the screen's
    // 768.
    row(2, small, "centre", S::RightEdge, 211);
    row(2, small, "left edge", S::RightEdge, 409);
    row(2, small, "right edge", S::LeftEdge, 409);
    row(2, small, "top edge", S::RightEdge, 211);
    row(2, small, "bottom edge", S::RightEdge, 211);
}

void tst_InspectorPlacement::placementTable()
{
    QFETCH(double, scale);
    QFETCH(QSize, screen);
    QFETCH(QString, where);
    QFETCH(PlacementSide, side);
    QFETCH(int, width);
    const AtScale *at = nullptr;
    // Comparing doubles with == holds here because 1, 1.5 and 2 are exact in binary. A scale such
    // as 1.1 would have to be written alike in both tables.
    for (const AtScale &a : kScales)
        if (a.scale == scale)
            at = &a;
    QVERIFY(at);
    const QRect area(QPoint(0, 0), screen);
    const QRect owner(MainAt(where, screen, at->main), at->main);
    const QRect controls = at->controls(owner.topLeft());
    const Placement got = PlaceNearOwner(owner, controls, at->inspector, at->minimumWidth(), area, kGap);
    const QRect &f = got.frame;

    QCOMPARE(got.side, side);
    QVERIFY2(area.contains(f), "not wholly on the screen");
    QCOMPARE(f.height(), qMin(at->inspector.height(), screen.height()));
    QCOMPARE(f.width(), width ? width : at->inspector.width());
    switch (side) {
    case PlacementSide::Right:
        // QRect::right() is the last column inside, left() + width() - 1, hence the + 1. An owner
        // at 482, 315 wide, has right() 796, and the inspector starts at 796 + 1 + 8 = 805.
        QCOMPARE(f.left(), owner.right() + 1 + kGap);
        break;
    case PlacementSide::Left:
        QCOMPARE(f.right() + 1 + kGap, owner.left());
        break;
    // No row of the table expects Below or Above; placementCases has a row for each.
    case PlacementSide::Below:
        QCOMPARE(f.top(), owner.bottom() + 1 + kGap);
        break;
    case PlacementSide::Above:
        QCOMPARE(f.bottom() + 1 + kGap, owner.top());
        break;
    case PlacementSide::RightEdge:
        QCOMPARE(f.right(), area.right());
        break;
    case PlacementSide::LeftEdge:
        QCOMPARE(f.left(), area.left());
        break;
    }
    // At scale 1 on the big screen's bottom edge the owner's top is 754, but 500 pixels of height
    // only fit from 1024 - 500 = 524 upwards.
    if (side == PlacementSide::Right || side == PlacementSide::Left) {
        QVERIFY(!f.intersects(owner));
        // Tops aligned where the screen lets them be.
        QCOMPARE(f.top(), qMin(owner.top(), area.bottom() + 1 - f.height()));
    }
    if (side == PlacementSide::RightEdge || side == PlacementSide::LeftEdge) {
        // No whole place beside, above or below: each would leave the screen
        // or cover the main window.
        for (const QRect &whole :
             {QRect(owner.right() + 1 + kGap, f.top(), at->inspector.width(), f.height()),
              QRect(owner.left() - kGap - at->inspector.width(), f.top(), at->inspector.width(), f.height())})
            QVERIFY(!area.contains(whole));
        // On the small screen at scale 1, centred, the owner spans 249 to 519: below would end at
        // 519 + 8 + 500 = 1027, past 768, and above would start at 249 - 8 - 500 = -259.
        QVERIFY(owner.bottom() + 1 + kGap + f.height() > area.bottom() + 1);
        QVERIFY(owner.top() - kGap - f.height() < area.top());
        // Narrowed rather than over the controls, down to the narrowest.
        if (f.width() > at->minimumWidth())
            QVERIFY2(!f.adjusted(-kGap, 0, kGap, 0).intersects(controls),
                     "covers the main window's controls");
        else
            QCOMPARE(f.width(), at->minimumWidth());
    }
}

// Places that the table's screens do not show.
void tst_InspectorPlacement::placementCases_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<PlacementSide>("side");
    // Has to stay the size that placementCases passes as preferred, since the expected frames are
    // built from it.
    const QSize inspector(380, 500);
    const QRect screen(0, 0, 1280, 1024);
    // 892 + 8 + 380 = 1280: the last column used is the screen's last, so a test one pixel too
    // strict would fail here.
    QTest::newRow("exactly fits on the right")
        << QRect(0, 0, 892, 270) << screen << QRect(QPoint(900, 0), inspector) << PlacementSide::Right;
    QTest::newRow("lifted to stay above the bottom")
        << QRect(100, 800, 315, 224) << screen << QRect(QPoint(423, 524), inspector) << PlacementSide::Right;
    QTest::newRow("a panel at the top") << QRect(100, 30, 315, 270) << QRect(0, 30, 1280, 994)
                                        << QRect(QPoint(423, 30), inspector) << PlacementSide::Right;
    QTest::newRow("a second screen's area") << QRect(1400, 50, 315, 270) << QRect(1280, 0, 1920, 1080)
                                            << QRect(QPoint(1723, 50), inspector) << PlacementSide::Right;
    // Right would end at 1108 + 380 = 1488 and left would start at -188, so it goes to 100 + 270 +
    // 8 = 378, lefts aligned.
    QTest::newRow("a wide main window: below it")
        << QRect(200, 100, 900, 270) << screen << QRect(QPoint(200, 378), inspector) << PlacementSide::Below;
    QTest::newRow("left when the right is full")
        << QRect(1000, 0, 280, 400) << screen << QRect(QPoint(612, 0), inspector) << PlacementSide::Left;
    QTest::newRow("a wide window low on the screen: above it")
        << QRect(200, 600, 900, 270) << screen << QRect(QPoint(200, 92), inspector) << PlacementSide::Above;
    // Either side of the controls leaves 142 pixels, under the narrowest 190. The inspector keeps
    // 190 and covers 40 pixels of the controls, and with equal room the right edge is taken.
    QTest::newRow("no room beside the controls: the narrowest")
        << QRect(140, 100, 1000, 400) << QRect(0, 0, 1280, 600) << QRect(1090, 100, 190, 500)
        << PlacementSide::RightEdge;
    QTest::newRow("a screen lower than the inspector")
        << QRect(0, 0, 300, 200) << QRect(0, 0, 1280, 400) << QRect(308, 0, 380, 400) << PlacementSide::Right;
}

void tst_InspectorPlacement::placementCases()
{
    QFETCH(QRect, owner);
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(PlacementSide, side);
    const QRect controls = owner.adjusted(10, 40, -10, -10);
    const Placement got = PlaceNearOwner(owner, controls, QSize(380, 500), 190, area, kGap);
    QCOMPARE(got.frame, frame);
    QCOMPARE(got.side, side);
    QVERIFY(area.contains(got.frame));
}

void tst_InspectorPlacement::reachable_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("on the screen") << QRect(100, 100, 380, 500) << true;
    // 3200 - 3170 = 30 columns remain, enough for the 24 asked for; the next row keeps only 10.
    QTest::newRow("mostly off the right, grip left") << QRect(3170, 100, 380, 500) << true;
    QTest::newRow("off the right") << QRect(3190, 100, 380, 500) << false;
    QTest::newRow("title bar above the top") << QRect(100, -30, 380, 500) << false;
    // Only 1024 - 1010 = 14 rows of the frame are left on the first screen.
    QTest::newRow("below the bottom") << QRect(100, 1010, 380, 500) << false;
    QTest::newRow("on the second screen") << QRect(1500, 0, 380, 500) << true;
    QTest::newRow("under the first screen") << QRect(100, 1030, 380, 500) << false;
    // The second screen ends at 1080, so 40 rows remain, though the first screen is already over
    // at 1024. Each screen has to be judged by itself, not by one common height.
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
    // Only the first two fields make the place, and they come back in the record's own unit, not
    // turned into pixels.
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
    QCOMPARE(got.has_value(), valid);
    // The place in a row that is not valid is a mere filler, and an empty optional must not be
    // dereferenced.
    if (valid)
        QCOMPARE(*got, place);
}

QTEST_APPLESS_MAIN(tst_InspectorPlacement)
#include "tst_inspectorplacement.moc"
