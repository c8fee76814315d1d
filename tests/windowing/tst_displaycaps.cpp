/*
 * Checks what the program finds out about a display: its colour count, raster capabilities, size
 * and DPI, the nearest colour it can show and the name of its driver. Tests with a _data method
 * run once for each row that method adds. Some tests read the real screen, while others put a fake
 * in its place through SetDisplayCapsSource; that setting outlives a test, so each one puts the
 * previous source back. Driver modules are looked up in a temporary tree of links, and DPI values
 * are read from resource text and from XSETTINGS bytes built by a small writer class.
 */
#include "errors/Failure.h"
#include "windowing/Display.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace tintora;

class tst_DisplayCaps : public QObject
{
    Q_OBJECT

  private slots:
    void colorCount_data();
    void colorCount();
    void rasterCapsFromFeatures_data();
    void rasterCapsFromFeatures();
    void screenCapsAreInDevicePixels();
    void screenRasterCapsNeverClaimWhatQtLacks();
    void nearestColorFollowsTheDisplayDepth_data();
    void nearestColorFollowsTheDisplayDepth();
    void emptySourceRestoresTheScreen();
    void driverName_data();
    void driverName();
    void driverNameFallbackNamesThePlatform();
    void drmDriverModules();
    void drmDriverModulesWithoutCards();
    void xftDpiFromResources_data();
    void xftDpiFromResources();
    void xsettingsDpi_data();
    void xsettingsDpi();

  private:
    static void Link(const QString &target, const QString &link);
};

void tst_DisplayCaps::colorCount_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("planes");
    // A double, because 2^32 = 4294967296 is beyond a 32-bit integer.
    QTest::addColumn<double>("expected");
    QTest::newRow("24 bits") << 24 << 1 << 16777216.0;
    QTest::newRow("32 bits, beyond 32-bit range") << 32 << 1 << 4294967296.0;
    QTest::newRow("16 bits") << 16 << 1 << 65536.0;
    QTest::newRow("8 bits") << 8 << 1 << 256.0;
    // Planes multiply the count and do not add to the exponent: 2 x 4 = 8, where 2^4 would give
    // 16.
    QTest::newRow("1 bit 4 planes is 2^1 x 4, not 2^4") << 1 << 4 << 8.0;
    QTest::newRow("4 bits 1 plane") << 4 << 1 << 16.0;
}

void tst_DisplayCaps::colorCount()
{
    QFETCH(int, bits);
    QFETCH(int, planes);
    QFETCH(double, expected);
    QCOMPARE(DisplayColorCount(bits, planes), expected);
}

void tst_DisplayCaps::rasterCapsFromFeatures_data()
{
    QTest::addColumn<uint>("features");
    QTest::addColumn<int>("expected");
    // The two expected values differ by 0x2800, the bits that pixmap transforms bring. All
    // features together give the same as that one alone, so the others add nothing.
    QTest::newRow("raster engine, all features") << uint(QPaintEngine::AllFeatures) << 0x2E89;
    QTest::newRow("no transforms") << 0u << 0x0689;
    QTest::newRow("pixmap transform only") << uint(QPaintEngine::PixmapTransform) << 0x2E89;
    QTest::newRow("primitive transform is not pixmap stretching")
        << uint(QPaintEngine::PrimitiveTransform) << 0x0689;
}

void tst_DisplayCaps::rasterCapsFromFeatures()
{
    QFETCH(uint, features);
    QFETCH(int, expected);
    QCOMPARE(RasterCapsFromPaintFeatures(QPaintEngine::PaintEngineFeatures::fromInt(features)), expected);
}

void tst_DisplayCaps::screenCapsAreInDevicePixels()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const DisplayCaps caps = GetDisplayCaps(nullptr);
    // Qt gives the geometry in device-independent pixels, so a width of 800 at a ratio of 2 must
    // be reported as 1600.
    const qreal ratio = screen->devicePixelRatio();
    QCOMPARE(caps.horzRes, qRound(screen->geometry().width() * ratio));
    QCOMPARE(caps.vertRes, qRound(screen->geometry().height() * ratio));
    QCOMPARE(caps.bitsPixel, screen->depth());
    QCOMPARE(caps.planes, 1);
    QCOMPARE(caps.logPixelsX, qRound(screen->logicalDotsPerInchX()));
    QCOMPARE(caps.logPixelsY, qRound(screen->logicalDotsPerInchY()));
    // Applies only when the run sets this scale factor. It names the 2 outright, so a ratio that
    // wrongly read 1 on both sides of the comparison above would show.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(caps.horzRes, 2 * screen->geometry().width());

    // A window reads the screen it is on, like the primary one here.
    QWidget window;
    const DisplayCaps windowCaps = GetDisplayCaps(&window);
    QCOMPARE(windowCaps.horzRes, caps.horzRes);
    QCOMPARE(windowCaps.bitsPixel, caps.bitsPixel);
}

void tst_DisplayCaps::screenRasterCapsNeverClaimWhatQtLacks()
{
    const qint32 caps = GetDisplayCaps(nullptr).rasterCaps;
    // Flags are tested one by one, so further ones may be set without failing the test.
    QVERIFY(caps & rastercap::BitBlt);
    QVERIFY(caps & rastercap::DIBitmap);
    QVERIFY(caps & rastercap::StretchBlt);
    QCOMPARE(caps & rastercap::FloodFill, 0);
    QCOMPARE(caps & rastercap::Banding, 0);
    QCOMPARE(caps & rastercap::Scaling, 0);
}

void tst_DisplayCaps::nearestColorFollowsTheDisplayDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("expected");
    QTest::newRow("true colour keeps it") << 24 << 0x0A0AC8 << 0x0A0AC8;
    // Red is the low byte, so 0x0A0AC8 is red 200 with green and blue 10. Red 200 is 55 away from
    // 255 but 72 from 128, which makes full red the nearer one.
    QTest::newRow("16 colours: dark red goes to red") << 4 << 0x0A0AC8 << 0x0000FF;
    QTest::newRow("16 colours: white stays") << 4 << 0xFFFFFF << 0xFFFFFF;
    // A value of 7 is not a step of a five-bit channel, yet it comes back unrounded: at this depth
    // colours are not reduced at all.
    QTest::newRow("16 bits keep it") << 16 << 0x070707 << 0x070707;
    QTest::newRow("15 bits keep it") << 15 << 0x0A0AC8 << 0x0A0AC8;
}

void tst_DisplayCaps::nearestColorFollowsTheDisplayDepth()
{
    QFETCH(int, depth);
    QFETCH(int, color);
    QFETCH(int, expected);
    // The fake source only records this address, so it serves as a recognisable non-null window
    // without one being created.
    const QWidget *asked = reinterpret_cast<const QWidget *>(this);
    const QWidget *seen = nullptr;
    // The fake holds references to locals of this method and must not stay installed after it
    // returns.
    const DisplayCapsSource previous = SetDisplayCapsSource([&](const QWidget *window) {
        seen = window;
        DisplayCaps caps;
        caps.bitsPixel = depth;
        caps.planes = 1;
        return caps;
    });
    const qint32 nearest = GetNearestColor(asked, color);
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the fake to the tests that follow.
    SetDisplayCapsSource(previous);
    QCOMPARE(nearest, expected);
    QCOMPARE(seen, asked);
}

void tst_DisplayCaps::emptySourceRestoresTheScreen()
{
    // The fake throws, so every use of it is noticed. The first check proves that it is installed;
    // without that, the later ones could pass even if it had never been in effect.
    const DisplayCapsSource previous = SetDisplayCapsSource(
        [](const QWidget *) -> DisplayCaps { throw Failure(err::InvalidCall, QStringLiteral("fake")); });
    QVERIFY_THROWS_EXCEPTION(Failure, GetDisplayCaps(nullptr));
    SetDisplayCapsSource({});
    QCOMPARE(GetDisplayCaps(nullptr).horzRes, ScreenDisplayCaps(nullptr).horzRes);
    QVERIFY(GetDisplayCaps(nullptr).horzRes > 0);
    // The source found at the start may itself have been a replacement, so it is put back rather
    // than left empty.
    SetDisplayCapsSource(previous);
}

void tst_DisplayCaps::driverName_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("X.Org") << "xcb"
                           << "The X.Org Foundation"
                           << "X11 (The X.Org Foundation)";
    // Without a vendor the brackets go as well.
    QTest::newRow("X server without vendor") << "xcb" << QString() << "X11";
    QTest::newRow("Wayland") << "wayland" << QString() << "Wayland";
    QTest::newRow("Wayland with EGL") << "wayland-egl" << QString() << "Wayland";
    // A platform without a wording of its own keeps the name Qt gives it.
    QTest::newRow("offscreen") << "offscreen" << QString() << "offscreen";
    QTest::newRow("framebuffer") << "linuxfb" << QString() << "Linux framebuffer";
    QTest::newRow("no platform") << QString() << QString() << QString();
}

void tst_DisplayCaps::driverName()
{
    QFETCH(QString, platform);
    QFETCH(QString, vendor);
    QFETCH(QString, expected);
    QCOMPARE(DisplayDriverName(platform, vendor), expected);
}

void tst_DisplayCaps::driverNameFallbackNamesThePlatform()
{
    // The tests run on the offscreen platform.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(DisplayDriverNameFallback(), QStringLiteral("offscreen"));
}

void tst_DisplayCaps::Link(const QString &target, const QString &link)
{
    // On failure QVERIFY2 returns from this helper only; the caller carries on.
    QVERIFY2(QFile::link(target, link), qPrintable(link));
}

void tst_DisplayCaps::drmDriverModules()
{
    // The shape of /sys/class/drm: cards and their outputs link to devices,
    // whose "driver" links to the module.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir dir(root.path());
    for (const char *module : {"i915", "nouveau", "amdgpu"})
        QVERIFY(dir.mkpath(QStringLiteral("bus/drivers/%1").arg(QLatin1String(module))));
    // Makes a device folder and links its driver to a module. With a null module the link is left
    // out, like a device that no driver has claimed.
    const auto device = [&](const QString &name, const char *module) {
        QVERIFY(dir.mkpath(QStringLiteral("devices/%1").arg(name)));
        if (module)
            Link(root.filePath(QStringLiteral("bus/drivers/%1").arg(QLatin1String(module))),
                 root.filePath(QStringLiteral("devices/%1/driver").arg(name)));
    };
    device(QStringLiteral("pci0"), "i915");
    device(QStringLiteral("pci1"), "nouveau");
    device(QStringLiteral("pci2"), "i915");
    device(QStringLiteral("pci10"), "amdgpu");
    device(QStringLiteral("pci3"), nullptr);
    // Belongs to an output and a render node, not to a card. If the output of card0 were counted,
    // AMDGPU could come right after I915.
    device(QStringLiteral("hdmi"), "amdgpu");
    QVERIFY(dir.mkpath(QStringLiteral("drm")));
    const auto card = [&](const QString &name, const QString &dev) {
        QVERIFY(dir.mkpath(QStringLiteral("cards/%1").arg(name)));
        Link(root.filePath(QStringLiteral("devices/%1").arg(dev)),
             root.filePath(QStringLiteral("cards/%1/device").arg(name)));
        // A lookup follows three links: drm/card0 to cards/card0, its device to devices/pci0, and
        // the driver of that to bus/drivers/i915, whose last part is the module name.
        Link(root.filePath(QStringLiteral("cards/%1").arg(name)),
             root.filePath(QStringLiteral("drm/%1").arg(name)));
    };
    // The cards are created out of order on purpose, with the one expected last coming first.
    card(QStringLiteral("card10"), QStringLiteral("pci10"));
    card(QStringLiteral("card1"), QStringLiteral("pci1"));
    card(QStringLiteral("card0"), QStringLiteral("pci0"));
    card(QStringLiteral("card2"), QStringLiteral("pci2"));
    card(QStringLiteral("card3"), QStringLiteral("pci3"));
    card(QStringLiteral("card0-HDMI-A-1"), QStringLiteral("hdmi"));
    card(QStringLiteral("renderD128"), QStringLiteral("hdmi"));

    // card0 gives I915, card1 NOUVEAU and card10 AMDGPU. card2 repeats i915 and card3 has no
    // driver, so neither adds an entry, not even an empty one.
    QCOMPARE(DrmDriverModules(root.filePath(QStringLiteral("drm"))), QStringLiteral("I915, NOUVEAU, AMDGPU"));
}

void tst_DisplayCaps::drmDriverModulesWithoutCards()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // A folder without cards and a folder that does not exist both give an empty string, not an
    // error.
    QCOMPARE(DrmDriverModules(root.path()), QString());
    QCOMPARE(DrmDriverModules(root.filePath(QStringLiteral("missing"))), QString());
}

void tst_DisplayCaps::xftDpiFromResources_data()
{
    QTest::addColumn<QByteArray>("resources");
    QTest::addColumn<double>("dpi"); // 0: none
    QTest::newRow("as xrdb writes it")
        << QByteArray("Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n") << 144.0;
    QTest::newRow("a fraction") << QByteArray("Xft.dpi: 120.5\n") << 120.5;
    QTest::newRow("last line without newline") << QByteArray("*.foreground: black\nXft.dpi:\t192") << 192.0;
    QTest::newRow("none set") << QByteArray("Xft.antialias:\t1\n") << 0.0;
    // The whole resource name has to match, not just its ending.
    QTest::newRow("another program's dpi") << QByteArray("XTerm.dpi:\t200\n") << 0.0;
    QTest::newRow("not a number") << QByteArray("Xft.dpi:\tlarge\n") << 0.0;
    QTest::newRow("zero") << QByteArray("Xft.dpi:\t0\n") << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void tst_DisplayCaps::xftDpiFromResources()
{
    QFETCH(QByteArray, resources);
    QFETCH(double, dpi);
    const std::optional<double> got = XftDpiFromResources(resources);
    // No value and a value of 0 look alike here, which is why the rows use 0 for none.
    QCOMPARE(got.value_or(0.0), dpi);
}

namespace
{

// An XSETTINGS property as a settings manager writes it.
class XSettings
{
  public:
    // Writes the 12-byte header: byte order, three bytes of padding, serial and number of
    // settings. The number starts as 0 and its offset, 8, is kept so that head() can correct it
    // later.
    explicit XSettings(bool msbFirst) : msb_(msbFirst)
    {
        bytes_.append(char(msbFirst ? 1 : 0));
        bytes_.append(3, '\0');
        u32(7); // serial
        countAt_ = bytes_.size();
        u32(0);
    }
    XSettings &integer(const QByteArray &name, qint32 value)
    {
        head(0, name);
        // The cast keeps the bits, so -1 is written as FF FF FF FF in either byte order.
        u32(quint32(value));
        return *this;
    }
    XSettings &string(const QByteArray &name, const QByteArray &value)
    {
        head(1, name);
        // The length leaves out the padding: "Adwaita" counts 7 although 8 bytes follow.
        u32(quint32(value.size()));
        bytes_.append(value);
        pad();
        return *this;
    }
    XSettings &color(const QByteArray &name)
    {
        head(2, name);
        // A colour is four 16-bit channels, 8 bytes that need no padding. A reader has to know
        // this size to find the setting after it.
        bytes_.append(8, '\x11');
        return *this;
    }
    QByteArray bytes() const { return bytes_; }

  private:
    // Starts a setting: type, unused byte, name length, padded name and serial. For "Xft/DPI" that
    // is 1 + 1 + 2 + 8 + 4 = 16 bytes, and the value follows.
    void head(char type, const QByteArray &name)
    {
        bytes_.append(type);
        bytes_.append('\0');
        u16(quint16(name.size()));
        bytes_.append(name);
        pad();
        u32(1); // last change serial
        ++count_;
        QByteArray count;
        for (int i = 0; i < 4; ++i)
            count.append(char(msb_ ? (count_ >> (24 - 8 * i)) & 0xFF : (count_ >> (8 * i)) & 0xFF));
        // The count is overwritten in place with each setting, so it is right whenever bytes() is
        // called, with no closing step.
        bytes_.replace(countAt_, 4, count);
    }
    void u16(quint16 v)
    {
        bytes_.append(char(msb_ ? v >> 8 : v & 0xFF));
        bytes_.append(char(msb_ ? v & 0xFF : v >> 8));
    }
    void u32(quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_.append(char(msb_ ? (v >> (24 - 8 * i)) & 0xFF : (v >> (8 * i)) & 0xFF));
    }
    void pad()
    {
        // Measuring the whole buffer works because the header and each finished setting end on a
        // multiple of four.
        while (bytes_.size() % 4)
            bytes_.append('\0');
    }
    bool msb_;
    QByteArray bytes_;
    qsizetype countAt_ = 0;
    quint32 count_ = 0;
};

} // namespace

void tst_DisplayCaps::xsettingsDpi_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<double>("dpi"); // 0: none
    QTest::newRow("least significant byte first, after other settings")
        << XSettings(false)
               .string("Net/ThemeName", "Adwaita")
               .color("Gtk/Color")
               .integer("Xft/Antialias", 1)
               .integer("Xft/DPI", 144 * 1024)
               .bytes()
        << 144.0;
    // The value is in 1024ths of a DPI: 98304 / 1024 = 96.
    QTest::newRow("most significant byte first")
        << XSettings(true).integer("Gtk/CursorThemeSize", 24).integer("Xft/DPI", 98304).bytes() << 96.0;
    QTest::newRow("a fraction") << XSettings(false).integer("Xft/DPI", 123392).bytes() << 120.5;
    QTest::newRow("no DPI") << XSettings(false).integer("Xft/Antialias", 1).bytes() << 0.0;
    QTest::newRow("unset (-1)") << XSettings(false).integer("Xft/DPI", -1).bytes() << 0.0;
    // The name matches but the type does not, so the text must not be read as a number.
    QTest::newRow("the name as a string") << XSettings(false).string("Xft/DPI", "144").bytes() << 0.0;
    QByteArray cut = XSettings(false).string("Net/ThemeName", "Adwaita").integer("Xft/DPI", 147456).bytes();
    // Takes away the 4 bytes of the value and 2 of the serial before it. The name is still whole
    // and the header still announces two settings, so the reader has to check the remaining length
    // before it reads on.
    cut.chop(6);
    QTest::newRow("cut short") << cut << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void tst_DisplayCaps::xsettingsDpi()
{
    QFETCH(QByteArray, settings);
    QFETCH(double, dpi);
    QCOMPARE(XSettingsDpi(settings).value_or(0.0), dpi);
}

// QTEST_MAIN creates the application object that the screen queries and the QWidget above need.
QTEST_MAIN(tst_DisplayCaps)
#include "tst_displaycaps.moc"
