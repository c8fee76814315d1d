/*
 * Tests the color portal's pure steps, each with a table or a loop of its own. A response code
 * becomes a status, a status with three components becomes a PortalAnswer, and PortalMessage turns
 * the outcome into text for the user. Beside these stand the test for a Wayland session and the
 * mapping of keysyms to picking keys. Inputs are passed as values, so neither a bus nor a portal
 * is used.
 */
#include "windowing/ColorPortal.h"
#include "windowing/ColorPortalModule.h"
#include "windowing/PointerGrab.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace tintora;

class tst_PortalColor : public QObject
{
    Q_OBJECT
  private slots:
    void component_data();
    void component();
    void everyByteComesBack();
    void answers_data();
    void answers();
    void responses_data();
    void responses();
    void messages();
    void session_data();
    void session();
    void keys_data();
    void keys();
};

void tst_PortalColor::component_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("1") << 1.0 << 255;
    // The nearest float to 128/255 is not the same number as the double, yet it has to give 128 as
    // well.
    QTest::newRow("128/255 as a float") << double(128.0f / 255.0f) << 128;
    // 0.50196 * 255 is 127.9998: cutting off the fraction would give 127, rounding gives 128.
    QTest::newRow("#808080 truncated would be 7F") << 0.50196 << 128;
    QTest::newRow("127/255") << 127.0 / 255.0 << 127;
    // 254.6 is nearer to 255 than to 254. The next two rows put the same boundary between 0 and 1,
    // at 0.49 and 0.51 of a step.
    QTest::newRow("half a step below 1") << 254.6 / 255.0 << 255;
    QTest::newRow("just below half a step") << 0.49 / 255.0 << 0;
    QTest::newRow("just above half a step") << 0.51 / 255.0 << 1;
    // From here on the values leave the range 0 to 1 and are clamped to its nearer end, the
    // infinities included.
    QTest::newRow("negative") << -0.2 << 0;
    QTest::newRow("negative zero") << -0.0 << 0;
    QTest::newRow("above one") << 1.3 << 255;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 255;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 0;
    // Clamping has no nearer end for a NaN, so it gets -1, which no byte can be. The "no number"
    // row of answers_data relies on it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1;
}

void tst_PortalColor::component()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(PortalComponentByte(value), expected);
}

// What portals send for byte b: b/255 as a double, as a float, a float or
// two ulps away, and anything within less than half a step.
void tst_PortalColor::everyByteComesBack()
{
    for (int b = 0; b <= 255; ++b) {
        const double exact = b / 255.0;
        const float single = float(b) / 255.0f;
        // The ends of the range are covered too. For b = 0 the sixth value is negative and has to
        // clamp to 0; for b = 255 the last is 255.499 / 255, above one, and has to clamp to 255.
        const double values[] = {exact,
                                 double(single),
                                 double(std::nextafter(single, 0.0f)),
                                 double(std::nextafter(single, 2.0f)),
                                 double(std::nextafter(std::nextafter(single, 0.0f), 0.0f)),
                                 (b - 0.499) / 255.0,
                                 (b + 0.499) / 255.0};
        // QFAIL leaves the function at the first mismatch. Its 17 digits are enough to name the
        // exact double that failed.
        for (double v : values)
            if (PortalComponentByte(v) != b)
                QFAIL(qPrintable(QStringLiteral("%1 gave %2 instead of %3")
                                     .arg(v, 0, 'g', 17)
                                     .arg(PortalComponentByte(v))
                                     .arg(b)));
    }
}

void tst_PortalColor::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<qint32>("expectedColor");
    // The statuses go through the table as int, so the enum needs no registration with the
    // meta-type system.
    const int picked = int(PortalStatus::Picked);
    // Red sits in the lowest byte and blue in the highest: 1.0 gives FF, 128/255 gives 80 and 0.0
    // gives 00, which together make 0x0080FF.
    QTest::newRow("orange") << TINTORA_PORTAL_PICKED << 1.0 << double(128.0f / 255.0f) << 0.0 << picked
                            << qint32(0x0080FF);
    QTest::newRow("mid grey, not 7F")
        << TINTORA_PORTAL_PICKED << 0.50196 << 0.50196 << 0.50196 << picked << qint32(0x808080);
    // One bad component spoils the whole answer. The status said picked, but the result is Failed
    // with color 0 and not a color made of the two good components.
    QTest::newRow("no number") << TINTORA_PORTAL_PICKED << 0.5 << std::nan("") << 0.5
                               << int(PortalStatus::Failed) << qint32(0);
    QTest::newRow("cancel") << TINTORA_PORTAL_CANCELLED << 0.0 << 0.0 << 0.0 << int(PortalStatus::Cancelled)
                            << qint32(0);
    QTest::newRow("error") << TINTORA_PORTAL_FAILED << 0.0 << 0.0 << 0.0 << int(PortalStatus::Failed)
                           << qint32(0);
    QTest::newRow("no bus") << TINTORA_PORTAL_NO_BUS << 0.0 << 0.0 << 0.0 << int(PortalStatus::NoBus)
                            << qint32(0);
    QTest::newRow("no portal") << TINTORA_PORTAL_NO_PORTAL << 0.0 << 0.0 << 0.0 << int(PortalStatus::NoPortal)
                               << qint32(0);
    QTest::newRow("too old") << TINTORA_PORTAL_TOO_OLD << 0.0 << 0.0 << 0.0 << int(PortalStatus::TooOld)
                             << qint32(0);
    // 99 stands for any status outside the known ones; it must end as Failed and never as a pick.
    QTest::newRow("unknown status") << 99 << 0.0 << 0.0 << 0.0 << int(PortalStatus::Failed) << qint32(0);
}

void tst_PortalColor::answers()
{
    QFETCH(int, status);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(int, expectedStatus);
    QFETCH(qint32, expectedColor);
    // The last argument is the detail text, which plays no part in the status or the color.
    const PortalAnswer answer = PortalAnswerFromReply(status, r, g, b, QString());
    QCOMPARE(int(answer.status), expectedStatus);
    QCOMPARE(answer.color, expectedColor);
}

void tst_PortalColor::responses_data()
{
    // Unsigned, so that the largest code in the last row is passed on as it is and does not turn
    // into -1.
    QTest::addColumn<uint>("response");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("expected");
    const int none = TINTORA_PORTAL_COLOR_NONE;
    const int given = TINTORA_PORTAL_COLOR_GIVEN;
    const int malformed = TINTORA_PORTAL_COLOR_MALFORMED;
    // Code 0 alone is no pick: only together with a usable color does it count as one.
    QTest::newRow("0 with a color") << 0u << given << TINTORA_PORTAL_PICKED;
    QTest::newRow("0 without one") << 0u << none << TINTORA_PORTAL_FAILED;
    QTest::newRow("0 with a malformed one") << 0u << malformed << TINTORA_PORTAL_FAILED;
    QTest::newRow("1: the user cancelled") << 1u << none << TINTORA_PORTAL_CANCELLED;
    // Code 1 settles the matter, and a color that comes with it is ignored.
    QTest::newRow("1 with a color all the same") << 1u << given << TINTORA_PORTAL_CANCELLED;
    // Code 2 is split by the color. With none it counts as the user leaving, which stays silent;
    // with one, good or malformed, it is a failure that the user is told about.
    QTest::newRow("2 without a color: left by the user") << 2u << none << TINTORA_PORTAL_CANCELLED;
    QTest::newRow("2 with a color") << 2u << given << TINTORA_PORTAL_FAILED;
    QTest::newRow("2 with a malformed one") << 2u << malformed << TINTORA_PORTAL_FAILED;
    QTest::newRow("3") << 3u << none << TINTORA_PORTAL_FAILED;
    QTest::newRow("the largest code") << 0xFFFFFFFFu << none << TINTORA_PORTAL_FAILED;
}

void tst_PortalColor::responses()
{
    QFETCH(uint, response);
    QFETCH(int, color);
    QFETCH(int, expected);
    QCOMPARE(tintora_portal_response_status(response, color), expected);
}

void tst_PortalColor::messages()
{
    // An empty message means there is nothing to tell: the user has the color or called the
    // picking off.
    QVERIFY(PortalMessage({PortalStatus::Picked, 0, {}}).isEmpty());
    QVERIFY(PortalMessage({PortalStatus::Cancelled, 0, {}}).isEmpty());
    for (PortalStatus s :
         {PortalStatus::NoBus, PortalStatus::NoPortal, PortalStatus::NoModule, PortalStatus::Failed})
        QVERIFY(PortalMessage({s, 0, {}}).contains(QLatin1String("portal")));
    // For TooOld the third member carries the version that was found. The message has to name it
    // beside the version needed, here 1 against 2.
    const QString old = PortalMessage({PortalStatus::TooOld, 0, QStringLiteral("1")});
    QVERIFY2(old.contains(QLatin1String("too old")) && old.contains(QLatin1String("version 1")) &&
                 old.contains(QLatin1String("version 2")),
             qPrintable(old));
    // For Failed the same member carries the error's own text, which must reach the user.
    QVERIFY(PortalMessage({PortalStatus::Failed, 0, QStringLiteral("Access denied")})
                .contains(QLatin1String("Access denied")));
}

void tst_PortalColor::session_data()
{
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("expected");
    QTest::newRow("X11") << QByteArray() << QByteArray("x11") << false;
    QTest::newRow("nothing known") << QByteArray() << QByteArray() << false;
    // Either variable is enough by itself: this row has no session type and the next has no
    // display name.
    QTest::newRow("Wayland display") << QByteArray("wayland-0") << QByteArray() << true;
    QTest::newRow("session type") << QByteArray() << QByteArray("wayland") << true;
    // The session type is compared without regard to case or to white space at its end.
    QTest::newRow("session type, other case") << QByteArray() << QByteArray("Wayland\n") << true;
    QTest::newRow("tty") << QByteArray() << QByteArray("tty") << false;
}

void tst_PortalColor::session()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, expected);
    QCOMPARE(IsWaylandSession(waylandDisplay, sessionType), expected);
}

void tst_PortalColor::keys_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<int>("expected");
    QTest::newRow("Left") << 0xFF51u << int(PickKey::Left);
    // Keypad keys have keysyms of their own, 0xFF96 against 0xFF51 for Left, and must act like the
    // main ones.
    QTest::newRow("KP_Left") << 0xFF96u << int(PickKey::Left);
    QTest::newRow("Right") << 0xFF53u << int(PickKey::Right);
    QTest::newRow("Up") << 0xFF52u << int(PickKey::Up);
    QTest::newRow("KP_Down") << 0xFF99u << int(PickKey::Down);
    QTest::newRow("Return") << 0xFF0Du << int(PickKey::Take);
    QTest::newRow("KP_Enter") << 0xFF8Du << int(PickKey::Take);
    QTest::newRow("space") << 0x20u << int(PickKey::Take);
    QTest::newRow("Escape") << 0xFF1Bu << int(PickKey::Cancel);
    // Keys without a part in picking give None, even a modifier such as Shift_L.
    QTest::newRow("a") << 0x61u << int(PickKey::None);
    QTest::newRow("Shift_L") << 0xFFE1u << int(PickKey::None);
    QTest::newRow("Tab") << 0xFF09u << int(PickKey::None);
}

void tst_PortalColor::keys()
{
    QFETCH(quint32, keysym);
    QFETCH(int, expected);
    QCOMPARE(int(PickKeyFromKeysym(keysym)), expected);
}

// No application object is made, since the tested functions work on their arguments.
QTEST_APPLESS_MAIN(tst_PortalColor)
#include "tst_portalcolor.moc"
