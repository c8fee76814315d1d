/*
 * Measures how far apart two colours are, by CIEDE2000 on Lab or by a distance in OKLab. The
 * overloads for colour values convert and pass on; the work is done on two Lab triples, so a
 * caller comparing one colour with many can convert it once and keep the triple.
 */
#include "contrast/ColorDifference.h"

#include "formats/CssRounding.h"
#include "formats/GamutMap.h"

#include <cmath>
#include <numbers>

namespace tintora
{

namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double k25To7 = 6103515625.0; // 25^7

double Pow7(double x)
{
    const double x2 = x * x;
    const double x3 = x2 * x;
    return x3 * x3 * x;
}

struct Angle {
    double cos, sin;
    explicit Angle(double degrees) : cos(std::cos(degrees * kDegree)), sin(std::sin(degrees * kDegree)) {}
};

// The hue angle in degrees, 0 <= h < 360; 0 for a neutral colour.
double HueDegrees(double b, double a)
{
    // Without this test a negative zero in a would give 180 degrees instead of 0.
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) / kDegree;
    return h < 0 ? h + 360.0 : h;
}

} // namespace

ColorTriple LabD50Of(qint32 color)
{
    return ConvertColor(ColorSpace::Srgb, ColorSpace::Lab, ColorValueToSrgb(color));
}

ColorTriple OklabOf(qint32 color)
{
    return ConvertColor(ColorSpace::Srgb, ColorSpace::Oklab, ColorValueToSrgb(color));
}

double DeltaE2000(const ColorTriple &lab1, const ColorTriple &lab2)
{
    const auto [l1, a1, b1] = lab1;
    const auto [l2, a2, b2] = lab2;

    const double meanC = (std::sqrt(a1 * a1 + b1 * b1) + std::sqrt(a2 * a2 + b2 * b2)) / 2.0;
    const double meanC7 = Pow7(meanC);
    // Stretches the a axis for weak colours: g is 0.5 at chroma 0, about 0.146 at a mean chroma of
    // 25, and nears 0 for strong colours.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + k25To7)));
    const double a1p = (1.0 + g) * a1;
    const double a2p = (1.0 + g) * a2;
    const double c1p = std::sqrt(a1p * a1p + b1 * b1);
    const double c2p = std::sqrt(a2p * a2p + b2 * b2);
    const double h1p = HueDegrees(b1, a1p);
    const double h2p = HueDegrees(b2, a2p);

    const double dLp = l2 - l1;
    const double dCp = c2p - c1p;
    // A colour without chroma has no hue, so the hue difference stays 0.
    const bool neutral = c1p * c2p == 0;
    double dhp = 0;
    if (!neutral) {
        // Takes the short way round the circle: from 10 to 350 degrees is 340, which becomes -20.
        dhp = h2p - h1p;
        if (dhp > 180.0)
            dhp -= 360.0;
        else if (dhp < -180.0)
            dhp += 360.0;
    }
    const double dHp = 2.0 * std::sqrt(c1p * c2p) * std::sin(dhp * kDegree / 2.0);

    const double meanLp = (l1 + l2) / 2.0;
    const double meanCp = (c1p + c2p) / 2.0;
    // For a neutral pair the plain sum is kept: the neutral colour's hue is 0, so the sum is the
    // other one's hue.
    double meanHp = h1p + h2p;
    if (!neutral) {
        // Hues over 180 degrees apart have their mean across the 0 mark: 10 and 340 give (350 +
        // 360) / 2 = 355, 350 and 20 give (370 - 360) / 2 = 5.
        if (std::abs(h1p - h2p) <= 180.0)
            meanHp /= 2.0;
        else if (meanHp < 360.0)
            meanHp = (meanHp + 360.0) / 2.0;
        else
            meanHp = (meanHp - 360.0) / 2.0;
    }

    // cos(h - 30), cos 2h, cos(3h + 6) and cos(4h - 63) from one sine and
    // cosine: the search for a nearest colour calls this a thousand times.
    const double c1 = std::cos(meanHp * kDegree);
    const double s1 = std::sin(meanHp * kDegree);
    const double c2 = c1 * c1 - s1 * s1, s2 = 2.0 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1, s3 = s2 * c1 + c2 * s1;
    const double c4 = c2 * c2 - s2 * s2, s4 = 2.0 * s2 * c2;
    static const Angle k30(30.0), k6(6.0), k63(63.0);
    const double t = 1.0 - 0.17 * (c1 * k30.cos + s1 * k30.sin) + 0.24 * c2 +
                     0.32 * (c3 * k6.cos - s3 * k6.sin) - 0.20 * (c4 * k63.cos + s4 * k63.sin);
    const double hueOff = (meanHp - 275.0) / 25.0;
    // The turn peaks at 30 degrees for hue 275 and fades quickly on both sides, so rt matters for
    // blues only.
    const double dTheta = 30.0 * std::exp(-hueOff * hueOff);
    const double meanCp7 = Pow7(meanCp);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + k25To7));
    const double l50 = (meanLp - 50.0) * (meanLp - 50.0);
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(2.0 * dTheta * kDegree) * rc;

    const double l = dLp / sl;
    const double c = dCp / sc;
    const double h = dHp / sh;
    // The cross term can be negative, but rt stays within 2 sin 60, about 1.73, in size, so the
    // sum under the root does not drop below 0 beyond rounding.
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double DeltaE2000(qint32 first, qint32 second)
{
    return DeltaE2000(LabD50Of(first), LabD50Of(second));
}

double DeltaEOk(qint32 first, qint32 second)
{
    return DeltaEOK(OklabOf(first), OklabOf(second));
}

} // namespace tintora
