#pragma once

#include "formats/ColorSpaces.h"

// CSS Color 4 gamut mapping into sRGB: keep OKLCH lightness and hue, reduce
// chroma by binary search until the clipped colour lies within one just
// noticeable difference (deltaEOK 0.02) of the reduced one, then clip.
namespace tintora
{

struct GamutMapped {
    ColorTriple srgb;   // gamma-encoded sRGB, every component in 0..1
    bool wasOutOfGamut; // the colour had to be brought in
};

GamutMapped GamutMapToSrgb(ColorSpace space, const ColorTriple &coords);

// Euclidean distance of two OKLab colours.
double DeltaEOK(const ColorTriple &oklab1, const ColorTriple &oklab2);

// Every component of a gamma-encoded sRGB colour in 0..1, with no tolerance.
bool InSrgbGamut(const ColorTriple &srgb);

// Each component cut into 0..1; NaN counts as 0.
ColorTriple ClipToSrgb(const ColorTriple &srgb);

} // namespace tintora
