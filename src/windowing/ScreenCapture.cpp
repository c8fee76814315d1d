/*
 * Turns pixel data in an X server's layout into ARGB32 and looks up colours in the resulting
 * picture. CopyServerImage has IsReadableLayout check the layout, takes the row length from
 * ScanlineBytes, then reads each row by a straight copy or through one Channel per colour mask.
 * Alpha links the two ends: copied pixels become opaque, and ScreenFrame::pixel takes alpha 0 to
 * mean that no monitor is there.
 */
#include "windowing/ScreenCapture.h"

#include <QSysInfo>

#include <bit>
#include <cstring>

namespace tintora
{

std::optional<QRgb> ScreenFrame::pixel(QPoint device) const
{
    if (!image.rect().contains(device))
        return std::nullopt;
    const QRgb p = reinterpret_cast<const QRgb *>(image.constScanLine(device.y()))[device.x()];
    if (qAlpha(p) == 0)
        return std::nullopt;
    return p;
}

bool IsReadableLayout(const PixelLayout &layout)
{
    const int bpp = layout.bitsPerPixel;
    if (bpp < 8 || bpp > 32 || bpp % 8 != 0)
        return false;
    if (layout.scanlinePad < 8 || layout.scanlinePad % 8 != 0)
        return false;
    const quint64 all = bpp == 32 ? 0xFFFFFFFFull : (1ull << bpp) - 1;
    for (quint32 mask : {layout.redMask, layout.greenMask, layout.blueMask})
        if (mask == 0 || (mask & ~all) != 0)
            return false;
    return true;
}

qsizetype ScanlineBytes(const PixelLayout &layout, int width)
{
    const qsizetype bits = qsizetype(width) * layout.bitsPerPixel;
    const qsizetype pad = layout.scanlinePad;
    // Rounds the row up to a whole number of pads: 5 pixels of 24 bits are 120 bits, which a pad
    // of 32 makes 128, so 16 bytes.
    return (bits + pad - 1) / pad * pad / 8;
}

namespace
{

// A component mask's position and width, and the table that scales its
// values to 8 bits.
struct Channel {
    quint32 mask;
    int shift;
    int bits;
    int operator()(quint32 pixel) const
    {
        const quint32 v = (pixel & mask) >> shift;
        if (bits >= 8)
            return int(v >> (bits - 8));
        // Scales to 0..255, rounding to the nearest: of 5 bits, 31 becomes 255 and 16 becomes (16
        // * 255 + 15) / 31 = 132.
        const quint32 max = (1u << bits) - 1;
        return int((v * 255 + max / 2) / max);
    }
};

// The mask must not be 0, or the shift would be 32; IsReadableLayout has refused that before.
// 0xF800 gives shift 11 and 5 bits.
Channel MakeChannel(quint32 mask)
{
    const int shift = std::countr_zero(mask);
    return {mask, shift, std::countr_one(mask >> shift)};
}

} // namespace

bool CopyServerImage(const uchar *data, qsizetype size, int width, int height, const PixelLayout &layout,
                     QImage &target, QPoint at)
{
    if (!IsReadableLayout(layout) || width < 0 || height < 0)
        return false;
    const qsizetype stride = ScanlineBytes(layout, width);
    if (size < stride * height)
        return false;
    if (!QRect(QPoint(0, 0), target.size()).contains(QRect(at, QSize(width, height))) && width > 0 &&
        height > 0)
        return false;
    const int bytes = layout.bitsPerPixel / 8;
    const bool common = bytes == 4 && !layout.msbFirst && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
                        layout.redMask == 0xFF0000 && layout.greenMask == 0xFF00 && layout.blueMask == 0xFF;
    const Channel red = MakeChannel(layout.redMask);
    const Channel green = MakeChannel(layout.greenMask);
    const Channel blue = MakeChannel(layout.blueMask);
    for (int y = 0; y < height; ++y) {
        const uchar *in = data + stride * y;
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(at.y() + y)) + at.x();
        if (common) {
            // The usual 24-bit screen: the bytes are already 0x??RRGGBB.
            std::memcpy(out, in, size_t(width) * 4);
            // The server leaves the top byte unspecified, so alpha is set here.
            for (int x = 0; x < width; ++x)
                out[x] |= 0xFF000000u;
            continue;
        }
        for (int x = 0; x < width; ++x, in += bytes) {
            quint32 pixel = 0;
            for (int b = 0; b < bytes; ++b) {
                // The bytes 12 34 56 (hex) read as 0x123456 with msbFirst and as 0x563412 without.
                const int shift = layout.msbFirst ? 8 * (bytes - 1 - b) : 8 * b;
                pixel |= quint32(in[b]) << shift;
            }
            out[x] = qRgb(red(pixel), green(pixel), blue(pixel));
        }
    }
    return true;
}

} // namespace tintora
