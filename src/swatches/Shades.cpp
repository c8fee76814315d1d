#include "swatches/Shades.h"

#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"
#include "formats/GamutMap.h"

#include <cmath>

namespace tintora
{

namespace
{

ColorTriple OklchToSrgb(const ColorTriple &lch)
{
    return ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb, lch);
}

// Tolerance of the gamut test: round-off of the conversion, far below
// what 8 bits can show.
constexpr double kGamutSlack = 1e-7;

bool Fits(const ColorTriple &srgb)
{
    for (const double v : srgb)
        if (!(v >= -kGamutSlack && v <= 1 + kGamutSlack))
            return false;
    return true;
}

// The largest chroma up to `chroma` at which (lightness, c, hue) lies in
// sRGB; bisection down to far below one 8-bit step.
double FittingChroma(double lightness, double chroma, double hue)
{
    if (Fits(OklchToSrgb({lightness, chroma, hue})))
        return chroma;
    double low = 0, high = chroma;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (Fits(OklchToSrgb({lightness, mid, hue})) ? low : high) = mid;
    }
    return low;
}

} // namespace

std::array<Shade, 11> MakeShades(qint32 color)
{
    const ColorTriple lch = ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, ColorValueToSrgb(color));
    // A grey's hue is noise; its shades are greys.
    const double chroma = lch[1] < 1e-4 ? 0 : lch[1];
    const double hue = std::isfinite(lch[2]) ? lch[2] : 0;
    int nearest = 0;
    for (int i = 1; i < int(kShadeSteps.size()); ++i)
        if (std::abs(kShadeLightness[i] - lch[0]) < std::abs(kShadeLightness[nearest] - lch[0]))
            nearest = i;
    std::array<Shade, 11> shades;
    for (int i = 0; i < int(kShadeSteps.size()); ++i) {
        shades[i].step = kShadeSteps[i];
        if (i == nearest) {
            shades[i].color = color;
            shades[i].isInput = true;
            continue;
        }
        const double l = kShadeLightness[i];
        shades[i].color = SrgbToColorValue(ClipToSrgb(OklchToSrgb({l, FittingChroma(l, chroma, hue), hue})));
    }
    return shades;
}

QString ShadeName(const QString &base, int step)
{
    return base + QLatin1Char('-') + QString::number(step);
}

} // namespace tintora
