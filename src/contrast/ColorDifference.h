#pragma once

#include "formats/ColorSpaces.h"

#include <QtGlobal>

// Colour differences between 8-bit sRGB colour values 0x00BBGGRR, in the
// spaces CSS Color 4 defines (its conversions, its D65 to D50 adaptation).
namespace tintora
{

// CIE Lab relative to D50: sRGB, linear, XYZ D65, Bradford to D50, Lab.
ColorTriple LabD50Of(qint32 color);
ColorTriple OklabOf(qint32 color);

// CIEDE2000 with kL = kC = kH = 1, from two CIE Lab colours; symmetric, 0 for
// equal colours, about 1 for a just noticeable difference.
double DeltaE2000(const ColorTriple &lab1, const ColorTriple &lab2);
double DeltaE2000(qint32 first, qint32 second);

// Euclidean distance in OKLab (lightness 0..1), as CSS gamut mapping uses it.
double DeltaEOk(qint32 first, qint32 second);

} // namespace tintora
