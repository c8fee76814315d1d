/*
 * Drives a PickSession with a fake pointer grab over a made-up screen frame and checks what it
 * reports, what its loupe shows and when it lets the grab go. Begin() builds the session, a test
 * waits until the grab is held, then sends motion, keys, buttons or wheel steps and reads the
 * outcome from a spy on finished. Because a pixel's colour follows from its position, a wrong
 * colour also reveals a wrong place. The session owns the grab, so a test must be done with the
 * grab before it deletes the session. The last test goes through PickSession::Start() instead and
 * expects a failure.
 */
#include "FakePointerGrab.h"
#include "color/ColorValue.h"
#include "color/LinearLightMean.h"
#include "picker/LoupeWindow.h"
#include "picker/PickSession.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace tintora;
using tintora::test::FakePointerGrab;

// Lets a PickResult travel in a QVariant, which is how QSignalSpy stores signal arguments and how
// Result() gets them back. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tintora::PickResult)

class tst_PickSession : public QObject
{
    Q_OBJECT
  private slots:
    // Qt Test calls this before the other slots. A slot with a _data partner runs once for each
    // row that the partner adds.
    void initTestCase();
    void enterTakesThePixelUnderThePointer_data();
    void enterTakesThePixelUnderThePointer();
    void nudges_data();
    void nudges();
    void clickTakesWhereItPressedOnceReleased();
    void shiftTakesAndGoesOn_data();
    void shiftTakesAndGoesOn();
    void samplesAverage_data();
    void samplesAverage();
    void cancels_data();
    void cancels();
    void refusedGrab();
    void finishesOnce();
    void goingAwayReleases();
    void loupeFollowsAndWrites_data();
    void loupeFollowsAndWrites();
    void loupeFlipsAtTheEdges();
    void wheelZooms();
    void noPickOffX11();
};

namespace
{

// Every pixel different, as on the end-to-end tests' screen.
QRgb Unique(int x, int y)
{
    // Red and green hold the low eight bits of x and y. Blue keeps the rest: bit 7 is the
    // checkerboard, the bits from 3 up hold x / 256 and the lowest bits y / 256. For (301, 77)
    // that gives 45, 77, 8. Colours stay distinct while x is below 4096 and y below 2048, so
    // larger frames would need another scheme.
    return qRgb(x & 0xFF, y & 0xFF, (((x + y) & 1) << 7) | ((x >> 8) << 3) | (y >> 8));
}

ScreenFrame Frame(int w, int h)
{
    ScreenFrame frame;
    frame.image = QImage(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.image.setPixel(x, y, Unique(x, y));
    // One monitor covers the whole image, so the frame's edges are also the limits for nudging,
    // sampling and placing the loupe.
    frame.monitors.append({QString(), QRect(0, 0, w, h), true});
    return frame;
}

// The expected colour in the composed form that PickResult::color and the taken signal use, worked
// out from the position and not read from the frame.
qint32 ColorAt(int x, int y)
{
    const QRgb p = Unique(x, y);
    return ComposeColor(qRed(p), qGreen(p), qBlue(p));
}

// What a test holds on to. The grab pointer does not own anything and dangles once the session is
// deleted; the session has no parent, so the test must delete it.
struct Pick {
    FakePointerGrab *grab;
    PickSession *session;
    std::unique_ptr<QSignalSpy> spy;
};

// A non-empty refusal makes the fake grab answer begin() with refused instead of grabbed. Settings
// other than the notation keep their defaults.
Pick Begin(QPoint start, HexNotation notation = HexNotation::HTML, QSize size = QSize(600, 400),
           const QString &refusal = QString())
{
    auto grab = std::make_unique<FakePointerGrab>(start, refusal);
    // Taken before the move below, which leaves the unique_ptr empty.
    FakePointerGrab *raw = grab.get();
    PickSettings settings;
    settings.notation = notation;
    auto *session = new PickSession(Frame(size.width(), size.height()), std::move(grab), settings);
    // The spy can only be attached once the constructor has returned, so the session must not emit
    // finished from inside it.
    auto spy = std::make_unique<QSignalSpy>(session, &PickSession::finished);
    return {raw, session, std::move(spy)};
}

// Reads the first argument of the first emission. The spy must have fired already, because first()
// may not be called on an empty list.
PickResult Result(const QSignalSpy &spy)
{
    return spy.first().first().value<PickResult>();
}

} // namespace

void tst_PickSession::initTestCase()
{
    // Has to happen before the first spy is built, so that the signal's argument can be recorded.
    qRegisterMetaType<PickResult>();
}

void tst_PickSession::enterTakesThePixelUnderThePointer_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("key");
    // The key is stored as an int and turned back into a PickKey by the test, so the enum itself
    // needs no metatype.
    QTest::newRow("Enter, top left") << QPoint(0, 0) << int(PickKey::Take);
    QTest::newRow("Enter, odd pixel") << QPoint(301, 77) << int(PickKey::Take);
    // The frame is 600 by 400, so this is the last valid pixel and catches an off-by-one at the
    // far edges.
    QTest::newRow("Enter, last pixel") << QPoint(599, 399) << int(PickKey::Take);
}

void tst_PickSession::enterTakesThePixelUnderThePointer()
{
    QFETCH(QPoint, at);
    QFETCH(int, key);
    Pick p = Begin(QPoint(5, 5));
    // Runs the event loop until the grab is held, since the session may begin it only after its
    // constructor has returned. Input sent earlier would reach a session that is not yet picking.
    QTRY_VERIFY(p.grab->held);
    QVERIFY(p.session->loupe()->isVisible());
    p.grab->motion(at);
    p.grab->key(PickKey(key));
    // No waiting here: the fake emits its signals directly, so the result must be there when key()
    // returns.
    QCOMPARE(p.spy->count(), 1);
    const PickResult r = Result(*p.spy);
    QCOMPARE(r.status, PickResult::Status::Picked);
    // Compared as hexadecimal text so that a failure shows readable colour components.
    QCOMPARE(QString::number(r.color, 16), QString::number(ColorAt(at.x(), at.y()), 16));
    QVERIFY(!p.grab->held);
    QVERIFY(!p.session->loupe()->isVisible());
    delete p.session;
}

// A capital letter is a plain arrow key, a small one the same arrow with Shift. In the mixed row x
// goes 100 + 3 - 10 = 93 and y goes 100 + 10 - 1 = 109.
void tst_PickSession::nudges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("one right") << QPoint(100, 100) << "R" << QPoint(101, 100);
    QTest::newRow("one each way") << QPoint(100, 100) << "R D L U" << QPoint(100, 100);
    QTest::newRow("shift moves ten") << QPoint(100, 100) << "r d" << QPoint(110, 110);
    QTest::newRow("mixed") << QPoint(100, 100) << "R R R d l U" << QPoint(93, 109);
    QTest::newRow("stops at the left edge") << QPoint(3, 50) << "l" << QPoint(0, 50);
    // The first key would reach 405 and is held at 399; the second then has nowhere to go.
    QTest::newRow("stops at the bottom edge") << QPoint(50, 395) << "d D" << QPoint(50, 399);
}

// Each arrow moves the pointer by exactly one device pixel, ten with Shift,
// starting from where the pointer really is.
void tst_PickSession::nudges()
{
    QFETCH(QPoint, from);
    QFETCH(QString, keys);
    QFETCH(QPoint, to);
    Pick p = Begin(from);
    QTRY_VERIFY(p.grab->held);
    QList<QPoint> expectedMoves;
    QPoint at = from;
    for (const QString &k : keys.split(QLatin1Char(' '))) {
        const bool shift = k.at(0).isLower();
        const int step = shift ? 10 : 1;
        const QChar c = k.at(0).toUpper();
        const PickKey key = c == QLatin1Char('R')   ? PickKey::Right
                            : c == QLatin1Char('L') ? PickKey::Left
                            : c == QLatin1Char('U') ? PickKey::Up
                                                    : PickKey::Down;
        const QPoint d = c == QLatin1Char('R')   ? QPoint(step, 0)
                         : c == QLatin1Char('L') ? QPoint(-step, 0)
                         : c == QLatin1Char('U') ? QPoint(0, -step)
                                                 : QPoint(0, step);
        // Clamped after every key and not once at the end, because a step lost at an edge must not
        // count towards later ones.
        at = QPoint(std::clamp(at.x() + d.x(), 0, 599), std::clamp(at.y() + d.y(), 0, 399));
        // A key that cannot move the pointer still counts as a request: "d D" from (50, 395)
        // expects (50, 399) twice.
        expectedMoves.append(at);
        p.grab->key(key, shift);
        // The loupe shows the new pixel before any motion comes back.
        QCOMPARE(p.session->loupe()->pointer(), at);
    }
    // The fake's moveTo() records the point without emitting moved, so this list holds just what
    // the session asked for.
    QCOMPARE(p.grab->moves, expectedMoves);
    QCOMPARE(p.grab->pos, to);
    p.grab->key(PickKey::Take);
    QCOMPARE(QString::number(Result(*p.spy).color, 16), QString::number(ColorAt(to.x(), to.y()), 16));
    delete p.session;
}

void tst_PickSession::clickTakesWhereItPressedOnceReleased()
{
    Pick p = Begin(QPoint(10, 10));
    QTRY_VERIFY(p.grab->held);
    p.grab->motion(QPoint(40, 41));
    emit p.grab->pressed(Qt::LeftButton, QPoint(40, 41));
    // Still ours until the button is up: the release must not reach the
    // window below.
    QCOMPARE(p.spy->count(), 0);
    QVERIFY(p.grab->held);
    // Moving before the release changes nothing: the press chose.
    p.grab->motion(QPoint(45, 45));
    // Released away from the press on purpose: the result must be the pixel at (40, 41), not the
    // one at (45, 45).
    emit p.grab->released(Qt::LeftButton, QPoint(45, 45));
    QCOMPARE(p.spy->count(), 1);
    QCOMPARE(Result(*p.spy).status, PickResult::Status::Picked);
    QCOMPARE(QString::number(Result(*p.spy).color, 16), QString::number(ColorAt(40, 41), 16));
    QVERIFY(!p.grab->held);
    delete p.session;

    // A release that never comes: the click counts after a moment.
    Pick q = Begin(QPoint(10, 10));
    QTRY_VERIFY(q.grab->held);
    // Only the press is sent. The session has to finish by its own timer, within the time that
    // QTRY_COMPARE is willing to wait.
    emit q.grab->pressed(Qt::LeftButton, QPoint(7, 8));
    QTRY_COMPARE(q.spy->count(), 1);
    QCOMPARE(QString::number(Result(*q.spy).color, 16), QString::number(ColorAt(7, 8), 16));
    delete q.session;
}

void tst_PickSession::shiftTakesAndGoesOn_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<bool>("endByEscape");
    QTest::newRow("Shift+Enter, then Enter") << false << false;
    QTest::newRow("Shift+Enter, then Escape") << false << true;
    QTest::newRow("Shift+click, then Enter") << true << false;
    QTest::newRow("Shift+click, then Escape") << true << true;
}

// Each Shift-take hands its colour over at once and leaves the grab and the
// loupe; the end says what was kept, and a take without Shift ends.
void tst_PickSession::shiftTakesAndGoesOn()
{
    QFETCH(bool, byClick);
    QFETCH(bool, endByEscape);
    Pick p = Begin(QPoint(5, 5));
    // A second spy, for the colours handed over while the pick is still running; finished stays
    // silent until the end.
    QSignalSpy taken(p.session, &PickSession::taken);
    QTRY_VERIFY(p.grab->held);
    const QList<QPoint> points{QPoint(10, 20), QPoint(300, 7), QPoint(599, 399)};
    QList<qint32> expected;
    for (const QPoint &at : points) {
        p.grab->motion(at);
        if (byClick) {
            // The third argument says that Shift is down. The fake's click() cannot pass it, so
            // both signals are emitted here by hand.
            emit p.grab->pressed(Qt::LeftButton, at, true);
            emit p.grab->released(Qt::LeftButton, at);
        } else {
            p.grab->key(PickKey::Take, true);
        }
        expected.append(ColorAt(at.x(), at.y()));
        // Checked inside the loop to prove that a colour arrives with its own take and is not held
        // back until the end.
        QCOMPARE(taken.count(), expected.size());
        QCOMPARE(taken.last().first().value<qint32>(), expected.last());
        QVERIFY(p.grab->held);
        QVERIFY(p.session->loupe()->isVisible());
        QCOMPARE(p.spy->count(), 0);
    }
    // Nothing finishes it behind the user's back.
    QTest::qWait(500);
    QCOMPARE(p.spy->count(), 0);
    p.grab->motion(QPoint(44, 55));
    p.grab->key(endByEscape ? PickKey::Cancel : PickKey::Take);
    QCOMPARE(p.spy->count(), 1);
    const PickResult r = Result(*p.spy);
    QCOMPARE(r.status, endByEscape ? PickResult::Status::Cancelled : PickResult::Status::Picked);
    // A cancelled pick has no final colour to compare, but its kept list must still be complete.
    if (!endByEscape)
        QCOMPARE(r.color, ColorAt(44, 55));
    // The closing Enter at (44, 55) is reported in color alone: kept holds the three Shift-takes
    // in order, and taken is not emitted a fourth time.
    QCOMPARE(r.kept, expected);
    QCOMPARE(taken.count(), 3);
    QVERIFY(!p.grab->held);
    delete p.session;
}

// Wheel steps go through the sizes 1, 3 and 5 and stop at the ends, so three steps up still give
// 5, and one up and one down return to 1.
void tst_PickSession::samplesAverage_data()
{
    QTest::addColumn<QString>("choose"); // keys 1/3/5, or w+/w- for the wheel with Ctrl
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("size");
    QTest::newRow("3") << "3" << QPoint(100, 50) << 3;
    QTest::newRow("5") << "5" << QPoint(301, 77) << 5;
    QTest::newRow("5, then 1") << "5 1" << QPoint(301, 77) << 1;
    QTest::newRow("Ctrl+wheel up twice") << "w+ w+" << QPoint(200, 200) << 5;
    QTest::newRow("Ctrl+wheel up past 5") << "w+ w+ w+" << QPoint(200, 200) << 5;
    QTest::newRow("Ctrl+wheel up, down") << "w+ w-" << QPoint(200, 200) << 1;
    // Only the pixels a monitor shows count.
    QTest::newRow("3 in the corner") << "3" << QPoint(0, 0) << 3;
    // Of the 25 pixels around (599, 399) only the nine from (597, 397) to (599, 399) exist, and
    // the mean must be taken over those.
    QTest::newRow("5 at the last pixel") << "5" << QPoint(599, 399) << 5;
}

// The sample chosen is ringed in the loupe, named in its texts, reported to
// be kept, and taken as the linear-light mean of exactly its pixels.
void tst_PickSession::samplesAverage()
{
    QFETCH(QString, choose);
    QFETCH(QPoint, at);
    QFETCH(int, size);
    Pick p = Begin(QPoint(5, 5));
    QSignalSpy changed(p.session, &PickSession::sampleChanged);
    QTRY_VERIFY(p.grab->held);
    p.grab->motion(at);
    for (const QString &c : choose.split(QLatin1Char(' '))) {
        if (c == QLatin1String("w+") || c == QLatin1String("w-"))
            emit p.grab->wheeled(c == QLatin1String("w+") ? 1 : -1, true);
        else
            p.grab->key(c == QLatin1String("1")   ? PickKey::Sample1
                        : c == QLatin1String("3") ? PickKey::Sample3
                                                  : PickKey::Sample5);
    }
    QCOMPARE(p.session->loupe()->sample(), size);
    // Must hold for "w+ w-" as well: the size ends where it began, yet the changes on the way were
    // reported.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().first().toInt(), size);
    // The wheel with Ctrl does not zoom.
    QCOMPARE(p.session->loupe()->zoom(), LoupeWindow(ScreenFrame(), HexNotation::HTML).zoom());
    // Collects the pixels that the sample should cover. Integer division drops the fraction, so
    // size 5 runs from -2 to 2, size 3 from -1 to 1 and size 1 only over 0; positions off the
    // frame are left out.
    QList<qint32> pixels;
    for (int dy = -size / 2; dy <= size / 2; ++dy)
        for (int dx = -size / 2; dx <= size / 2; ++dx)
            if (at.x() + dx >= 0 && at.x() + dx < 600 && at.y() + dy >= 0 && at.y() + dy < 400)
                pixels.append(ColorAt(at.x() + dx, at.y() + dy));
    const qint32 expected = LinearLightMean(pixels);
    QCOMPARE(p.session->loupe()->sampleColor().value_or(-1), expected);
    QCOMPARE(p.session->loupe()->hexText(), HexEntryText(expected, HexNotation::HTML));
    p.grab->key(PickKey::Take);
    QCOMPARE(QString::number(Result(*p.spy).color, 16), QString::number(expected, 16));
    // Shows that an average was really taken, because the centre pixel alone would give a
    // different colour.
    if (size > 1)
        QVERIFY(Result(*p.spy).color != ColorAt(at.x(), at.y()));
    delete p.session;
}

void tst_PickSession::cancels_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Escape") << true;
    QTest::newRow("right click") << false;
}

void tst_PickSession::cancels()
{
    QFETCH(bool, byKey);
    Pick p = Begin(QPoint(10, 10));
    QTRY_VERIFY(p.grab->held);
    p.grab->motion(QPoint(30, 30));
    // The right click sends press and release together, so this test does not fix which of the two
    // cancels.
    if (byKey)
        p.grab->key(PickKey::Cancel);
    else
        p.grab->click(Qt::RightButton, QPoint(30, 30));
    QCOMPARE(p.spy->count(), 1);
    QCOMPARE(Result(*p.spy).status, PickResult::Status::Cancelled);
    QCOMPARE(Result(*p.spy).color, 0);
    QVERIFY(!p.grab->held);
    QVERIFY(!p.session->loupe()->isVisible());
    delete p.session;
}

void tst_PickSession::refusedGrab()
{
    const QString why = QStringLiteral("Another program holds the mouse");
    Pick p = Begin(QPoint(10, 10), HexNotation::HTML, QSize(600, 400), why);
    QCOMPARE(p.spy->count(), 0); // never before the creator is connected
    QTRY_COMPARE(p.spy->count(), 1);
    QCOMPARE(Result(*p.spy).status, PickResult::Status::Failed);
    QCOMPARE(Result(*p.spy).message, why);
    // The default patience must reach the grab unchanged. The fake starts with -1, so this also
    // proves that begin() was called.
    QCOMPARE(p.grab->patience, PickSettings().grabPatienceMs);
    QVERIFY(!p.session->loupe()->isVisible());
    // The session lets go even of a grab that was refused, and may do so more than once.
    QVERIFY(p.grab->releases >= 1);
    delete p.session;
}

// Sends further takes, a cancel, a click and an arrow after the first take has ended the pick.
// They must neither finish it again nor move the pointer.
void tst_PickSession::finishesOnce()
{
    Pick p = Begin(QPoint(10, 10));
    QTRY_VERIFY(p.grab->held);
    p.grab->key(PickKey::Take);
    p.grab->key(PickKey::Take);
    p.grab->key(PickKey::Cancel);
    p.grab->click(Qt::LeftButton, QPoint(1, 1));
    p.grab->key(PickKey::Right);
    // Gives timers and queued events a chance to cause a late second finish.
    QTest::qWait(50);
    QCOMPARE(p.spy->count(), 1);
    QVERIFY(p.grab->moves.isEmpty());
    delete p.session;
}

void tst_PickSession::goingAwayReleases()
{
    Pick p = Begin(QPoint(10, 10));
    QTRY_VERIFY(p.grab->held);
    int releases = 0;
    // The fake's own counter is destroyed along with it, so releases are also counted in a local
    // variable that can be read after the delete.
    p.grab->releasesOutside = &releases;
    bool destroyed = false;
    // The lambda refers to a local variable, which is fine because the session, and the grab with
    // it, is deleted before this function returns.
    connect(p.grab, &QObject::destroyed, this, [&] { destroyed = true; });
    // The window that owns a running pick closes: the grab goes with it,
    // released first.
    delete p.session;
    QVERIFY(destroyed);
    QVERIFY(releases >= 1);
}

void tst_PickSession::loupeFollowsAndWrites_data()
{
    QTest::addColumn<int>("notation");
    QTest::addColumn<QString>("hex");
    // Unique(255, 128) = (255, 128, 128 | 0 | 0)
    QTest::newRow("HTML") << int(HexNotation::HTML) << "#FF8080";
    // Visual Basic writes blue first. Green and blue are both 80 here, so the order shows in FF
    // moving to the end.
    QTest::newRow("Visual Basic") << int(HexNotation::VisualBasic) << "&H8080FF";
    QTest::newRow("None") << int(HexNotation::None) << "FF8080";
}

void tst_PickSession::loupeFollowsAndWrites()
{
    QFETCH(int, notation);
    QFETCH(QString, hex);
    Pick p = Begin(QPoint(10, 10), HexNotation(notation));
    QTRY_VERIFY(p.grab->held);
    p.grab->motion(QPoint(255, 128));
    LoupeWindow *loupe = p.session->loupe();
    QCOMPARE(loupe->pointer(), QPoint(255, 128));
    QCOMPARE(loupe->centrePixel(), std::optional<QRgb>(Unique(255, 128) | 0xFF000000));
    QCOMPARE(loupe->hexText(), hex);
    QCOMPARE(loupe->rgbText(), QStringLiteral("RGB = 255, 128, 128"));
    // The zoom area's middle is the centre pixel.
    const QImage &zoom = loupe->zoomImage();
    QCOMPARE(zoom.pixel(zoom.width() / 2, zoom.height() / 2), Unique(255, 128) | 0xFF000000);
    // At the screen's scale, the centre pixel is a square of whole device
    // pixels: exactly one cell of them along the middle row.
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(zoom.devicePixelRatio(), scale);
    const QRgb centre = Unique(255, 128) | 0xFF000000;
    // Colours in the frame do not repeat, so the pixels that match the centre colour in this row
    // all belong to the centre cell, and their count is its width.
    int run = 0;
    for (int x = 0; x < zoom.width(); ++x)
        run += zoom.pixel(x, zoom.height() / 2) == centre;
    QCOMPARE(run, LoupeCellSize(loupe->zoom(), scale));
    delete p.session;
}

void tst_PickSession::loupeFlipsAtTheEdges()
{
    Pick p = Begin(QPoint(10, 10), HexNotation::HTML, QSize(700, 500));
    QTRY_VERIFY(p.grab->held);
    LoupeWindow *loupe = p.session->loupe();
    const QRect monitor(0, 0, 700, 500);
    // The four corners force the loupe to each side of the pointer; the middle only asks that it
    // fit the monitor and leave the pointer free.
    for (QPoint at : {QPoint(10, 10), QPoint(690, 10), QPoint(10, 490), QPoint(690, 490), QPoint(350, 250)}) {
        p.grab->motion(at);
        const QRect placed = loupe->placedRect();
        QVERIFY2(monitor.contains(placed),
                 qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        QVERIFY2(!placed.contains(at), "the loupe covers the pointer");
        // Right of the pointer by the left edge, left of it by the right.
        if (at.x() == 10)
            QVERIFY(placed.left() > at.x());
        // QRect::right() is the last column inside the rectangle, so it must be strictly less than
        // the pointer's x.
        if (at.x() == 690)
            QVERIFY(placed.right() < at.x());
        if (at.y() == 490)
            QVERIFY(placed.bottom() < at.y());
    }
    delete p.session;
}

void tst_PickSession::wheelZooms()
{
    Pick p = Begin(QPoint(100, 100));
    QTRY_VERIFY(p.grab->held);
    LoupeWindow *loupe = p.session->loupe();
    const int start = loupe->zoom();
    emit p.grab->wheeled(1);
    QVERIFY(loupe->zoom() > start);
    // Two steps back from one above the start lands one below it, so the starting zoom needs a
    // neighbour on either side.
    emit p.grab->wheeled(-2);
    QVERIFY(loupe->zoom() < start);
    // Far more steps than needed, to show that the zoom stops at the first and last entries of
    // LoupeZoomSteps() and does not wrap round.
    for (int i = 0; i < 30; ++i)
        emit p.grab->wheeled(-1);
    QCOMPARE(loupe->zoom(), LoupeZoomSteps().first());
    for (int i = 0; i < 30; ++i)
        emit p.grab->wheeled(1);
    QCOMPARE(loupe->zoom(), LoupeZoomSteps().last());
    // Still exact at the largest zoom: the middle is the centre pixel.
    const QImage &zoom = loupe->zoomImage();
    // Read two pixels past the middle, a point that must still fall inside the centre cell and
    // clear of its grid lines.
    QCOMPARE(zoom.pixel(zoom.width() / 2 + 2, zoom.height() / 2 + 2), Unique(100, 100) | 0xFF000000);
    delete p.session;
}

void tst_PickSession::noPickOffX11()
{
    // The environment is made to look like an X11 session, which leaves the platform name as the
    // sign that there is no X server connection. The test therefore has to run on Qt's offscreen
    // platform.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // Start() hands back a session even when no pick is possible. The failure comes later through
    // finished, which leaves time to attach the spy.
    PickSession *session = PickSession::Start(PickSettings());
    QSignalSpy spy(session, &PickSession::finished);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(Result(spy).status, PickResult::Status::Failed);
    QVERIFY(Result(spy).message.contains(QLatin1String("X11")));
    delete session;
}

// The loupe window and the primary screen need a GUI application, so the guiless main will not do
// here.
QTEST_MAIN(tst_PickSession)
#include "tst_picksession.moc"
