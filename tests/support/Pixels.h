#pragma once

// Pixel checks on pictures the program makes.
#include <QImage>
#include <QRgb>

namespace tintora::test
{

// Counts the pixels whose colour (alpha left aside) differs from `rgb`;
// scanning them all catches a border, a gradient or a stray byte-order swap
// anywhere in the picture.
inline int PixelsOtherThan(const QImage &image, QRgb rgb)
{
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (rgb & 0xFFFFFF))
                ++other;
    return other;
}

} // namespace tintora::test
