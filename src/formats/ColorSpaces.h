#pragma once

#include <array>

// The colour spaces of CSS Color 4 and the conversions between them, in
// double precision. Coordinates are as CSS writes them once percentages are
// resolved: sRGB-like spaces 0..1 (gamma-encoded unless "linear"), XYZ with
// Y = 1 for the white, Lab/LCH lightness 0..100, OKLab/OKLCH lightness 0..1,
// hues in degrees, HSL saturation/lightness and HWB whiteness/blackness 0..100.
// Values outside those ranges convert as well (the transfer curves are
// extended to negative values, as CSS does); nothing here clamps.
namespace tintora
{

using ColorTriple = std::array<double, 3>;

enum class ColorSpace {
    Srgb,
    SrgbLinear,
    DisplayP3,
    DisplayP3Linear,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Hsl,
    Hwb,
};

// The colour in `to`; sRGB, HSL and HWB convert among themselves directly,
// everything else through XYZ D65 (D50 spaces with the Bradford adaptation).
ColorTriple ConvertColor(ColorSpace from, ColorSpace to, const ColorTriple &coords);

ColorTriple ToXyzD65(ColorSpace space, const ColorTriple &coords);
ColorTriple FromXyzD65(ColorSpace space, const ColorTriple &xyz);

// Single steps, for callers that know their path.
ColorTriple SrgbToLinear(const ColorTriple &rgb);
ColorTriple LinearToSrgb(const ColorTriple &linear);
ColorTriple HslToSrgb(const ColorTriple &hsl);
ColorTriple SrgbToHsl(const ColorTriple &rgb);
ColorTriple HwbToSrgb(const ColorTriple &hwb);
ColorTriple SrgbToHwb(const ColorTriple &rgb);
ColorTriple XyzD65ToOklab(const ColorTriple &xyz);
ColorTriple OklabToXyzD65(const ColorTriple &oklab);
ColorTriple XyzD50ToLab(const ColorTriple &xyz);
ColorTriple LabToXyzD50(const ColorTriple &lab);
ColorTriple XyzD65ToD50(const ColorTriple &xyz);
ColorTriple XyzD50ToD65(const ColorTriple &xyz);
// Rectangular a/b to chroma and hue (0 <= hue < 360) and back. A negative
// chroma counts as 0.
ColorTriple RectangularToPolar(const ColorTriple &lab);
ColorTriple PolarToRectangular(const ColorTriple &lch);

// An angle in degrees brought into 0 <= angle < 360; not-finite angles give 0.
double NormalizeHue(double degrees);

} // namespace tintora
