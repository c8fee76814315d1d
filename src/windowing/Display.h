#pragma once

#include <QByteArray>
#include <QPaintEngine>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QWidget;

namespace tintora
{

// Raster capability bits, in the classic display-device layout the display
// properties dialog reports them in.
namespace rastercap
{
constexpr qint32 BitBlt = 0x0001;
constexpr qint32 Banding = 0x0002;
constexpr qint32 Scaling = 0x0004;
constexpr qint32 Bitmap64 = 0x0008;
constexpr qint32 DIBitmap = 0x0080;
constexpr qint32 DIBToDevice = 0x0200;
constexpr qint32 BigFont = 0x0400;
constexpr qint32 StretchBlt = 0x0800;
constexpr qint32 FloodFill = 0x1000;
constexpr qint32 StretchDIB = 0x2000;
} // namespace rastercap

// What a window's display can show: size in device pixels, colour bits per
// pixel and planes, logical dots per inch and the raster capability bits.
struct DisplayCaps {
    qint32 horzRes = 0;
    qint32 vertRes = 0;
    qint32 bitsPixel = 0;
    qint32 planes = 0;
    qint32 logPixelsX = 0;
    qint32 logPixelsY = 0;
    qint32 rasterCaps = 0;
};

// The display of the screen the window is on (the primary one when the
// window is null). Fails when there is no screen at all.
DisplayCaps GetDisplayCaps(const QWidget *window);

// The colour that window's display shows solid for `color` (0x00BBGGRR).
qint32 GetNearestColor(const QWidget *window, qint32 color);

// Replaces where GetDisplayCaps takes its values from (tests put in a display
// of their own); an empty function restores the real screen. Returns the
// previous source, empty for the real screen.
using DisplayCapsSource = std::function<DisplayCaps(const QWidget *window)>;
DisplayCapsSource SetDisplayCapsSource(DisplayCapsSource source);

// The values the real screen gives; what GetDisplayCaps uses by default.
DisplayCaps ScreenDisplayCaps(const QWidget *window);

// The capability bits of a display painted through a paint engine with these
// features.
qint32 RasterCapsFromPaintFeatures(QPaintEngine::PaintEngineFeatures features);

// (2 ^ bitsPixel) x planes, in double precision so that 32 bits do not
// overflow.
double DisplayColorCount(qint32 bitsPixel, qint32 planes);

// The dots per inch in an X resource database text ("Xft.dpi:\t144"), when
// it sets them.
std::optional<double> XftDpiFromResources(const QByteArray &resources);
// The dots per inch in an XSETTINGS property (its integer "Xft/DPI", in
// 1024ths), when it sets them.
std::optional<double> XSettingsDpi(const QByteArray &settings);

// The windowing system as a driver name, e.g. "X11 (The X.Org Foundation)",
// "Wayland" or "offscreen"; empty when there is no application yet.
QString DisplayDriverNameFallback();
QString DisplayDriverName(const QString &platformName, const QString &x11Vendor);

// The kernel's display driver modules, upper case, e.g. "I915"; several
// cards with different drivers give "I915, NOUVEAU"; empty when unknown.
QString DisplayDriverFileFallback();
QString DrmDriverModules(const QString &drmClassDirectory);

} // namespace tintora
