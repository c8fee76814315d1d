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

namespace tintora
{

namespace
{

DisplayCapsSource &Source()
{
    static DisplayCapsSource source = ScreenDisplayCaps;
    return source;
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
    return Source()(window);
}

qint32 GetNearestColor(const QWidget *window, qint32 color)
{
    return NearestSolidColor(color, GetDisplayCaps(window).bitsPixel);
}

DisplayCapsSource SetDisplayCapsSource(DisplayCapsSource source)
{
    DisplayCapsSource old = Source();
    Source() = source ? std::move(source) : DisplayCapsSource(ScreenDisplayCaps);
    return old;
}

DisplayCaps ScreenDisplayCaps(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw Failure(err::InvalidCall, QStringLiteral("No display is available."));
    // Qt lays windows out in device-independent pixels; the display's own
    // resolution is counted in device pixels.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    DisplayCaps caps;
    caps.horzRes = qint32(std::lround(size.width() * ratio));
    caps.vertRes = qint32(std::lround(size.height() * ratio));
    caps.bitsPixel = screen->depth();
    // True-colour displays have no planes of their own; one plane holds all bits.
    caps.planes = 1;
    caps.logPixelsX = qint32(std::lround(screen->logicalDotsPerInchX()));
    caps.logPixelsY = qint32(std::lround(screen->logicalDotsPerInchY()));
    caps.rasterCaps = RasterEngineCaps();
    return caps;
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
