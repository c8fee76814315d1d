#include "formats/GamutMap.h"

#include <algorithm>
#include <cmath>

namespace tintora
{

namespace
{

constexpr double kJnd = 0.02;
constexpr double kChromaEpsilon = 0.0001;
// No colour has an OKLCH chroma near this; the search starts no higher, so
// that absurd literals (oklab(0.8 5e157 1)) cost no more than real ones and
// halving always makes progress. A bound on the steps keeps it so even for
// values that are not finite.
constexpr double kMaxSearchChroma = 10;
constexpr int kMaxSteps = 64;

double Clip01(double v)
{
    if (!(v > 0))
        return 0;
    return v < 1 ? v : 1;
}

// Round-off through OKLCH puts sRGB's own corners a few ulps outside; that is
// no colour beyond sRGB.
bool NearlyInSrgbGamut(const ColorTriple &srgb)
{
    constexpr double kTolerance = 1e-7;
    for (double c : srgb)
        if (!(c >= -kTolerance && c <= 1 + kTolerance))
            return false;
    return true;
}

} // namespace

double DeltaEOK(const ColorTriple &a, const ColorTriple &b)
{
    const double dl = a[0] - b[0];
    const double da = a[1] - b[1];
    const double db = a[2] - b[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

bool InSrgbGamut(const ColorTriple &srgb)
{
    for (double c : srgb)
        if (!(c >= 0 && c <= 1))
            return false;
    return true;
}

ColorTriple ClipToSrgb(const ColorTriple &srgb)
{
    return {Clip01(srgb[0]), Clip01(srgb[1]), Clip01(srgb[2])};
}

GamutMapped GamutMapToSrgb(ColorSpace space, const ColorTriple &coords)
{
    const ColorTriple origin = ConvertColor(space, ColorSpace::Oklch, coords);
    if (!(origin[0] < 1)) // also NaN
        return {{1, 1, 1}, !NearlyInSrgbGamut(ConvertColor(space, ColorSpace::Srgb, coords))};
    if (origin[0] <= 0)
        return {{0, 0, 0}, !NearlyInSrgbGamut(ConvertColor(space, ColorSpace::Srgb, coords))};

    const ColorTriple direct = ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb, origin);
    if (InSrgbGamut(direct))
        return {direct, false};
    const bool beyond = !NearlyInSrgbGamut(direct);

    auto clip = [](const ColorTriple &oklch) {
        return ClipToSrgb(ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb, oklch));
    };
    auto delta = [](const ColorTriple &clippedSrgb, const ColorTriple &oklch) {
        return DeltaEOK(ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, clippedSrgb),
                        PolarToRectangular(oklch));
    };

    ColorTriple current = origin;
    ColorTriple clipped = ClipToSrgb(direct);
    if (delta(clipped, current) < kJnd)
        return {clipped, beyond};

    double min = 0;
    double max = std::min(origin[1], kMaxSearchChroma);
    bool minInGamut = true;
    for (int step = 0; step < kMaxSteps && max - min > kChromaEpsilon; ++step) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        if (minInGamut && InSrgbGamut(ConvertColor(ColorSpace::Oklch, ColorSpace::Srgb, current))) {
            min = chroma;
            continue;
        }
        clipped = clip(current);
        const double e = delta(clipped, current);
        if (e < kJnd) {
            if (kJnd - e < kChromaEpsilon)
                return {clipped, beyond};
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return {clipped, beyond};
}

} // namespace tintora
