#include "contrast/NearestPassing.h"

#include "contrast/ColorDifference.h"
#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tintora
{

namespace
{

constexpr double kGamutSlack = 1e-9;
constexpr int kCoarseChromas = 12;
constexpr int kFineChromas = 12;
constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr int kLightnessSteps = 20; // bisections, to 1e-6 of the lightness range
constexpr int kGamutSteps = 16;
constexpr double kWalkStep = 1.0 / 2048; // about a fifth of an 8-bit step

bool InGamut(const ColorTriple &linear)
{
    return std::all_of(linear.begin(), linear.end(),
                       [](double v) { return v >= -kGamutSlack && v <= 1.0 + kGamutSlack; });
}

double Luminance(const ColorTriple &linear)
{
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

// One hue's slice of the sRGB gamut in OKLCH.
class HueSlice
{
  public:
    explicit HueSlice(double hue);

    ColorTriple Linear(double lightness, double chroma) const
    {
        return FromXyzD65(ColorSpace::SrgbLinear, OklabToXyzD65({lightness, chroma * cos_, chroma * sin_}));
    }
    bool Contains(double lightness, double chroma) const { return InGamut(Linear(lightness, chroma)); }

    double cuspLightness() const { return cuspL_; }
    double cuspChroma() const { return cuspC_; }

  private:
    double cos_, sin_;
    double cuspL_ = 0.5, cuspC_ = 0;
};

// The most chromatic colour of a hue lies on the edge of the RGB cube where
// one channel is full and another empty; walk the six edges to the one that
// holds the hue and bisect along it.
HueSlice::HueSlice(double hue)
    : cos_(std::cos(hue * std::numbers::pi / 180.0)), sin_(std::sin(hue * std::numbers::pi / 180.0))
{
    const auto edgeColor = [](int edge, double t) -> ColorTriple {
        switch (edge) {
        case 0:
            return {1, t, 0};
        case 1:
            return {1 - t, 1, 0};
        case 2:
            return {0, 1, t};
        case 3:
            return {0, 1 - t, 1};
        case 4:
            return {t, 0, 1};
        default:
            return {1, 0, 1 - t};
        }
    };
    const auto lchOf = [](const ColorTriple &linear) {
        return RectangularToPolar(XyzD65ToOklab(ToXyzD65(ColorSpace::SrgbLinear, linear)));
    };
    // Hue distance forward from `from` to `to`, in 0..360.
    const auto ahead = [](double from, double to) { return NormalizeHue(to - from); };
    for (int edge = 0; edge < 6; ++edge) {
        const double h0 = lchOf(edgeColor(edge, 0))[2];
        const double h1 = lchOf(edgeColor(edge, 1))[2];
        const double span = ahead(h0, h1);
        if (ahead(h0, hue) > span)
            continue;
        double lo = 0, hi = 1;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            if (ahead(h0, lchOf(edgeColor(edge, mid))[2]) <= ahead(h0, hue))
                lo = mid;
            else
                hi = mid;
        }
        const ColorTriple cusp = lchOf(edgeColor(edge, (lo + hi) / 2));
        cuspL_ = cusp[0];
        cuspC_ = cusp[1];
        return;
    }
}

// Lightness where `test` turns from false (at `from`) to true (at `to`).
template <typename Test> double Boundary(double from, double to, Test test, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const double mid = (from + to) / 2;
        (test(mid) ? to : from) = mid;
    }
    return to;
}

struct Search {
    qint32 text = 0;
    ColorTriple textLab{};
    double textL = 0;
    qint32 background = 0;
    ContrastLevel level = ContrastLevel::AaNormal;
    double darkLimit = 0;  // luminance a darker text may have at most
    double lightLimit = 0; // luminance a lighter text needs at least

    std::optional<qint32> best;
    double bestDelta = std::numeric_limits<double>::infinity();
    double bestChroma = 0;

    double hueCos = 1, hueSin = 0; // the text's hue, for MeetsHue

    bool Passes(qint32 color) const { return MeetsLevel(ContrastRatio(color, background), level); }

    // Whether some colour of the text's hue rounds to `color`: its rounding
    // cell, clipped to the gamut, has corners on both sides of the hue's
    // half-plane in OKLab.
    bool MeetsHue(qint32 color) const
    {
        bool below = false, above = false, ahead = false;
        for (int corner = 0; corner < 8; ++corner) {
            ColorTriple srgb{};
            for (int channel = 0; channel < 3; ++channel) {
                const int v = color >> (8 * channel) & 255;
                const double edge = (corner >> channel & 1) ? v + 0.5 : v - 0.5;
                srgb[std::size_t(channel)] = std::clamp(edge, 0.0, 255.0) / 255.0;
            }
            const ColorTriple lab = ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, srgb);
            const double side = lab[1] * hueSin - lab[2] * hueCos;
            below = below || side <= 0;
            above = above || side >= 0;
            ahead = ahead || lab[1] * hueCos + lab[2] * hueSin >= 0;
        }
        return below && above && ahead;
    }

    // The search lands on the gamut's edge or a rounding step short of the
    // best 8-bit colour; neighbours of the same hue may be a little closer.
    void Polish()
    {
        if (!best)
            return;
        for (bool moved = true; moved;) {
            moved = false;
            const qint32 centre = *best;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dg = -1; dg <= 1; ++dg)
                    for (int db = -1; db <= 1; ++db) {
                        const int r = (centre & 255) + dr, g = (centre >> 8 & 255) + dg,
                                  b = (centre >> 16 & 255) + db;
                        if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
                            continue;
                        const qint32 color = r | g << 8 | b << 16;
                        if (color == centre || !Passes(color))
                            continue;
                        const double d = DeltaE2000(textLab, LabD50Of(color));
                        if (d < bestDelta && MeetsHue(color)) {
                            bestDelta = d;
                            best = color;
                            moved = true;
                        }
                    }
        }
    }

    qint32 Rounded(const ColorTriple &linear) const { return SrgbToColorValue(LinearToSrgb(linear)); }

    // The colour's difference from the text, or infinity when it fails.
    double Offer(qint32 color, double chroma)
    {
        if (!Passes(color))
            return kNone;
        const double d = DeltaE2000(textLab, LabD50Of(color));
        if (d < bestDelta) {
            bestDelta = d;
            best = color;
            bestChroma = chroma;
        }
        return d;
    }

    // The passing lightness nearest the text's at this chroma, on either
    // side; rounding to 8 bits may land just short of the level, in which
    // case the colour moves on a little further.
    double TryChroma(const HueSlice &slice, double chroma)
    {
        const double cuspL = slice.cuspLightness();
        if (chroma > 0 && !slice.Contains(cuspL, chroma))
            return kNone;
        const auto contains = [&](double l) { return slice.Contains(l, chroma); };
        const auto luminance = [&](double l) { return Luminance(slice.Linear(l, chroma)); };
        // From `l` towards `step`'s side while in the gamut, to the first
        // colour whose 8-bit rounding passes.
        const auto walk = [&](double l, double step) {
            for (int i = 0; i < 64 && l >= 0 && l <= 1; ++i, l += step) {
                const ColorTriple linear = slice.Linear(l, chroma);
                if (!InGamut(linear))
                    break;
                const qint32 color = Rounded(linear);
                if (Passes(color))
                    return Offer(color, chroma);
            }
            return kNone;
        };
        // The passing side's edge is found over the whole lightness range;
        // the gamut's edges only when that edge lies outside them.
        double nearest = kNone;
        if (darkLimit >= 0 && luminance(0) <= darkLimit) {
            const double edge = Boundary(
                1.0, 0.0, [&](double x) { return luminance(x) <= darkLimit; }, kLightnessSteps);
            double l = std::min(textL, edge);
            if (chroma > 0 && !contains(l))
                l = l > cuspL ? Boundary(1.0, cuspL, contains, kGamutSteps) : kNone;
            if (l != kNone)
                nearest = std::min(nearest, walk(l, -kWalkStep));
        }
        if (lightLimit <= 1 && luminance(1) >= lightLimit) {
            const double edge = Boundary(
                0.0, 1.0, [&](double x) { return luminance(x) >= lightLimit; }, kLightnessSteps);
            double l = std::max(textL, edge);
            if (chroma > 0 && !contains(l))
                l = l < cuspL ? Boundary(0.0, cuspL, contains, kGamutSteps) : kNone;
            if (l != kNone)
                nearest = std::min(nearest, walk(l, kWalkStep));
        }
        return nearest;
    }
};

} // namespace

std::optional<qint32> NearestPassingColor(qint32 text, qint32 background, ContrastLevel level)
{
    const double required = RequiredRatio(level);
    const double backgroundY = RelativeLuminance(background);
    Search search;
    search.text = text;
    search.textLab = LabD50Of(text);
    search.background = background;
    search.level = level;
    search.darkLimit = (backgroundY + 0.05) / required - 0.05;
    search.lightLimit = (backgroundY + 0.05) * required - 0.05;
    if (search.Passes(text))
        return text;

    const ColorTriple lch = ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, ColorValueToSrgb(text));
    search.textL = lch[0];
    const bool grey = (text & 255) == (text >> 8 & 255) && (text & 255) == (text >> 16 & 255);
    const HueSlice slice(grey ? 0.0 : lch[2]);
    search.hueCos = std::cos(lch[2] * std::numbers::pi / 180.0);
    search.hueSin = std::sin(lch[2] * std::numbers::pi / 180.0);
    if (grey) {
        search.TryChroma(slice, 0);
        return search.best;
    }

    const double top = std::max(slice.cuspChroma(), lch[1]);
    const double coarse = top / kCoarseChromas;
    search.TryChroma(slice, lch[1]);
    for (int i = 0; i <= kCoarseChromas; ++i)
        search.TryChroma(slice, std::min(i * coarse, top));
    if (!search.best)
        return std::nullopt;
    const double centre = search.bestChroma;
    for (int i = -kFineChromas; i <= kFineChromas; ++i) {
        const double chroma = centre + i * coarse / kFineChromas;
        if (i != 0 && chroma >= 0 && chroma <= top)
            search.TryChroma(slice, chroma);
    }
    search.Polish();
    return search.best;
}

} // namespace tintora
