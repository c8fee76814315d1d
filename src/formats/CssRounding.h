#pragma once

#include "formats/ColorSpaces.h"

#include <QtGlobal>

// sRGB components to 8 bits as CSS rounds them: clamp to 0..1, multiply by
// 255, round half up.
namespace tintora
{

// A half is a half even when the arithmetic that produced it lost the last
// bits (hwb(320 30% 40%) has a blue of exactly 127.5, which doubles give as
// 127.49999999999999): values this close below a half round up too.
constexpr double kCssRoundingSlack = 1e-6;

int CssRoundChannel(double component);

// The packed colour value 0x00BBGGRR of a gamma-encoded sRGB triple.
qint32 SrgbToColorValue(const ColorTriple &srgb);

// The components of a colour value as gamma-encoded sRGB in 0..1.
ColorTriple ColorValueToSrgb(qint32 value);

} // namespace tintora
