#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace tintora
{

// One monitor of the screen, device pixels in the root window's coordinates.
struct ScreenMonitor {
    QString name;
    QRect rect;
    bool primary = false;
};

// A still image of every monitor, taken before anything of the picker is
// drawn. `image` covers the whole root window in device pixels; a pixel that
// no monitor shows has alpha 0, every other one alpha 255.
struct ScreenFrame {
    QImage image;
    QList<ScreenMonitor> monitors;

    bool isNull() const { return image.isNull(); }
    // The colour of a device pixel, none off every monitor.
    std::optional<QRgb> pixel(QPoint device) const;
};

// How the X server lays out the pixels of an image it sends (ZPixmap).
struct PixelLayout {
    int bitsPerPixel = 32;
    int scanlinePad = 32;
    bool msbFirst = false; // the image byte order
    quint32 redMask = 0xFF0000;
    quint32 greenMask = 0xFF00;
    quint32 blueMask = 0xFF;
};

// Whether images in this layout can be read: 8 to 32 bits per pixel in
// whole bytes, with three non-empty colour masks (a true-colour visual).
bool IsReadableLayout(const PixelLayout &layout);

// Bytes per scan line of an image `width` pixels wide.
qsizetype ScanlineBytes(const PixelLayout &layout, int width);

// Copies an image as the server sends it into `target` (ARGB32) at `at`,
// opaque, each component scaled to 8 bits. False when the layout is not
// readable or `size` bytes cannot hold `width` x `height` pixels.
bool CopyServerImage(const uchar *data, qsizetype size, int width, int height, const PixelLayout &layout,
                     QImage &target, QPoint at);

// Takes the still image from the X server: the monitors from RandR (the
// whole root as one monitor where it knows none), then each monitor's pixels
// from the root window. A null frame and the reason when that fails.
ScreenFrame CaptureScreen(QString *error);

} // namespace tintora
