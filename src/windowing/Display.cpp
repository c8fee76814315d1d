#include "windowing/Display.h"

#include "color/NearestSolidColor.h"
#include "errors/Failure.h"
#include "windowing/Display_xcb.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <map>
#include <utility>

namespace tintora
{

namespace
{

// A display of a test's own; empty for the real screen.
DisplayCapsSource &Override()
{
    static DisplayCapsSource source;
    return source;
}

const QScreen *ScreenOf(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw Failure(err::InvalidCall, QStringLiteral("No display is available."));
    return screen;
}

// Every Qt window here is painted by the raster engine into a backing-store
// image (xcb, Wayland and offscreen alike), so that engine's features are the
// display's. Constant for the life of the process.
qint32 RasterEngineCaps()
{
    static const qint32 caps = [] {
        QImage probe(1, 1, QImage::Format_RGB32);
        const QPaintEngine *engine = probe.paintEngine();
        QPaintEngine::PaintEngineFeatures features;
        for (int bit = 0; engine && bit < 32; ++bit) {
            const auto feature = QPaintEngine::PaintEngineFeature(1u << bit);
            if (engine->hasFeature(feature))
                features |= feature;
        }
        return RasterCapsFromPaintFeatures(features);
    }();
    return caps;
}

} // namespace

DisplayCaps GetDisplayCaps(const QWidget *window)
{
    return Override() ? Override()(window) : ScreenDisplayCaps(window);
}

qint32 GetNearestColor(const QWidget *window, qint32 color)
{
    // Every refresh asks this: of the real screen only its depth, which Qt
    // knows, and not the size and dots per inch, which the display server
    // is asked for.
    const qint32 bitsPixel = Override() ? Override()(window).bitsPixel : ScreenOf(window)->depth();
    return NearestSolidColor(color, bitsPixel);
}

DisplayCapsSource SetDisplayCapsSource(DisplayCapsSource source)
{
    DisplayCapsSource old = std::move(Override());
    Override() = std::move(source);
    return old;
}

DisplayCaps ScreenDisplayCaps(const QWidget *window)
{
    const QScreen *screen = ScreenOf(window);
    // The resolution is counted in device pixels, as the display itself
    // gives it; Qt's logical geometry is that scaled and rounded (1024 at
    // scale 1.5 comes back as 683 x 1.5 = 1025). Only where the display cannot
    // be asked does the logical size stand in.
    DisplayCaps caps;
    if (const auto pixels = xcb::ScreenPixels(screen)) {
        caps.horzRes = pixels->width();
        caps.vertRes = pixels->height();
    } else {
        const qreal ratio = screen->devicePixelRatio();
        caps.horzRes = qint32(std::lround(screen->geometry().width() * ratio));
        caps.vertRes = qint32(std::lround(screen->geometry().height() * ratio));
    }
    caps.bitsPixel = screen->depth();
    // True-colour displays have no planes of their own; one plane holds all bits.
    caps.planes = 1;
    // Dots per inch as the desktop sets them: Qt turns them into a scale and
    // reports 96 logical ones. QT_FONT_DPI is Qt's own way to set them.
    const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (const auto desktop = forced > 0 ? std::optional<int>(forced) : xcb::DesktopDpi()) {
        caps.logPixelsX = caps.logPixelsY = *desktop;
    } else {
        caps.logPixelsX = qint32(std::lround(screen->logicalDotsPerInchX()));
        caps.logPixelsY = qint32(std::lround(screen->logicalDotsPerInchY()));
    }
    caps.rasterCaps = RasterEngineCaps();
    return caps;
}

std::optional<double> XftDpiFromResources(const QByteArray &resources)
{
    for (const QByteArray &line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double dpi = line.mid(colon + 1).trimmed().toDouble(&ok);
        if (ok && dpi > 0)
            return dpi;
    }
    return std::nullopt;
}

std::optional<double> XSettingsDpi(const QByteArray &settings)
{
    // Byte order, 3 unused, serial, count; then per setting: type, unused,
    // name length (16 bits), name padded to 4, serial, value. Integers are
    // 32 bits, strings a 32-bit length and text padded to 4, colours 4 x 16 bits.
    const auto *data = reinterpret_cast<const uchar *>(settings.constData());
    const qsizetype size = settings.size();
    if (size < 12)
        return std::nullopt;
    const bool msbFirst = data[0] == 1;
    auto u16 = [&](qsizetype at) {
        return msbFirst ? quint32(data[at] << 8 | data[at + 1]) : quint32(data[at + 1] << 8 | data[at]);
    };
    auto u32 = [&](qsizetype at) {
        return msbFirst ? u16(at) << 16 | u16(at + 2) : u16(at + 2) << 16 | u16(at);
    };
    auto pad4 = [](qsizetype n) { return (n + 3) & ~qsizetype(3); };
    const quint32 count = u32(8);
    qsizetype at = 12;
    for (quint32 i = 0; i < count; ++i) {
        if (at + 4 > size)
            return std::nullopt;
        const uchar type = data[at];
        const qsizetype nameLength = u16(at + 2);
        const qsizetype nameAt = at + 4;
        at = nameAt + pad4(nameLength) + 4;
        if (at > size)
            return std::nullopt;
        const QByteArray name(settings.constData() + nameAt, nameLength);
        qsizetype valueSize = 0;
        switch (type) {
        case 0:
            valueSize = 4;
            break;
        case 1:
            if (at + 4 > size)
                return std::nullopt;
            valueSize = 4 + pad4(u32(at));
            break;
        case 2:
            valueSize = 8;
            break;
        default:
            return std::nullopt;
        }
        if (at + valueSize > size)
            return std::nullopt;
        if (type == 0 && name == "Xft/DPI") {
            const auto value = qint32(u32(at));
            if (value > 0)
                return value / 1024.0;
        }
        at += valueSize;
    }
    return std::nullopt;
}

// What the raster engine gives for each capability:
//   BitBlt       always   drawPixmap/drawImage copy blocks of pixels 1:1
//   Banding      never    windows are painted whole into their backing
//                         store, never in bands
//   Scaling      never    the bit asks whether the device itself scales its
//                         output; the display does not (Qt scales in the
//                         painter, which StretchBlt and StretchDIB report)
//   Bitmap64     always   images and pixmaps have no 64 KB limit
//   DIBitmap     always   QImage is a device-independent bitmap that
//                         converts to and from the display's pixmaps
//   DIBToDevice  always   drawImage paints a QImage straight onto a window
//   BigFont      always   glyphs come from FreeType, without a size limit
//   StretchBlt   when the engine can transform pixmaps (scaled drawPixmap)
//   FloodFill    never    neither QPainter nor the X protocol has a flood fill
//   StretchDIB   when the engine can transform pixmaps (scaled drawImage)
qint32 RasterCapsFromPaintFeatures(QPaintEngine::PaintEngineFeatures features)
{
    qint32 caps = rastercap::BitBlt | rastercap::Bitmap64 | rastercap::DIBitmap | rastercap::DIBToDevice |
                  rastercap::BigFont;
    if (features.testFlag(QPaintEngine::PixmapTransform))
        caps |= rastercap::StretchBlt | rastercap::StretchDIB;
    return caps;
}

double DisplayColorCount(qint32 bitsPixel, qint32 planes)
{
    return std::pow(2.0, bitsPixel) * planes;
}

QString DisplayDriverNameFallback()
{
    if (!qGuiApp)
        return QString();
    return DisplayDriverName(QGuiApplication::platformName(), xcb::ServerVendor());
}

QString DisplayDriverName(const QString &platformName, const QString &x11Vendor)
{
    const QString platform = platformName.toLower();
    if (platform == QLatin1String("xcb")) {
        if (x11Vendor.isEmpty())
            return QStringLiteral("X11");
        return QStringLiteral("X11 (%1)").arg(x11Vendor);
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("Wayland");
    if (platform == QLatin1String("eglfs"))
        return QStringLiteral("EGLFS");
    if (platform == QLatin1String("linuxfb"))
        return QStringLiteral("Linux framebuffer");
    if (platform == QLatin1String("vnc"))
        return QStringLiteral("VNC");
    return platformName;
}

QString DisplayDriverFileFallback()
{
    return DrmDriverModules(QStringLiteral("/sys/class/drm"));
}

QString DrmDriverModules(const QString &drmClassDirectory)
{
    // Cards are "card0", "card1", ...; their outputs ("card0-HDMI-A-1") and
    // render nodes carry no driver of their own.
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    const QDir drm(drmClassDirectory);
    std::map<int, QString> cards;
    for (const QString &entry : drm.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QRegularExpressionMatch match = cardName.match(entry);
        if (!match.hasMatch())
            continue;
        const QFileInfo driver(drm.filePath(entry + QStringLiteral("/device/driver")));
        const QString target = driver.canonicalFilePath();
        if (!target.isEmpty())
            cards.emplace(match.captured(1).toInt(), QFileInfo(target).fileName().toUpper());
    }
    QStringList modules;
    for (const auto &[number, module] : cards) {
        if (!modules.contains(module))
            modules.append(module);
    }
    return modules.join(QStringLiteral(", "));
}

} // namespace tintora
