/*
 * Converts colour triples between spaces with stateless functions that read constant matrices and
 * curves. ConvertColor is the general entry: it tries direct paths for equal spaces, the sRGB
 * family and the rectangular/polar pairs, and otherwise runs ToXyzD65 and then FromXyzD65. On the
 * way in a space's curve is undone before its matrix is applied; on the way out the matrix comes
 * first and the curve last. ProPhoto, Lab, LCH and XYZ D50 take an extra adaptation step next to
 * the hub, because their numbers refer to another white. A new space needs a case in both
 * switches.
 */
#include "formats/ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace tintora
{

namespace
{

using Matrix = std::array<ColorTriple, 3>;

// The matrices and white points of CSS Color 4 (the rational forms for sRGB,
// Display P3, A98 RGB and Rec. 2020 worked out to double precision).
constexpr Matrix kSrgbLinearToXyz{{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                                   {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                                   {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}};
// Each matrix here is paired with its inverse, so a value sent out and back returns apart from
// rounding. Changing one half of a pair alone makes colours drift on round trips.
constexpr Matrix kXyzToSrgbLinear{{{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
                                   {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
                                   {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};
constexpr Matrix kP3LinearToXyz{{{0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
                                 {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
                                 {0.0, 0.04511338185890264, 1.043944368900976}}};
constexpr Matrix kXyzToP3Linear{{{2.493496911941425, -0.9313836179191239, -0.40271078445071684},
                                 {-0.8294889695615747, 1.7626640603183463, 0.023624685841943577},
                                 {0.03584583024378447, -0.07617238926804182, 0.9568845240076872}}};
constexpr Matrix kA98LinearToXyz{{{0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
                                  {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
                                  {0.02703136138641234, 0.07068885253582723, 0.9913375368376388}}};
constexpr Matrix kXyzToA98Linear{{{2.0415879038107465, -0.5650069742788596, -0.34473135077832956},
                                  {-0.9692436362808795, 1.8759675015077202, 0.04155505740717557},
                                  {0.013444280632031142, -0.11836239223101838, 1.0151749943912054}}};
// ProPhoto is defined on D50.
constexpr Matrix kProphotoLinearToXyzD50{{{0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
                                          {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
                                          {0.0, 0.0, 0.82510460251046020}}};
// Takes D50 coordinates, so XYZ D65 must pass through kD65ToD50 first.
constexpr Matrix kXyzD50ToProphotoLinear{{{1.34578688164715830, -0.25557208737979464, -0.05110186497554526},
                                          {-0.54463070512490190, 1.50824774284514680, 0.02052744743642139},
                                          {0.0, 0.0, 1.21196754563894520}}};
constexpr Matrix kRec2020LinearToXyz{{{0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
                                      {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
                                      {0.0, 0.028072693049087428, 1.060985057710791}}};
constexpr Matrix kXyzToRec2020Linear{{{1.716651187971268, -0.355670783776392, -0.253366281373660},
                                      {-0.666684351832489, 1.616481236634939, 0.0157685458139111},
                                      {0.017639857445311, -0.042770613257809, 0.942103121235474}}};
// Bradford chromatic adaptation.
constexpr Matrix kD65ToD50{{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                            {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                            {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
constexpr Matrix kD50ToD65{{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                            {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                            {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
// Expects XYZ relative to D65, whose white comes out as about (1, 1, 1).
constexpr Matrix kXyzToLms{{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                            {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                            {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
constexpr Matrix kLmsToXyz{{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                            {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                            {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
// The first row adds up to 1 and the other two to 0, so three equal inputs, a grey, give that
// value as lightness and zero for a and b.
constexpr Matrix kLmsToOklab{{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                              {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                              {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
// Gives cube-rooted values, so the result must be cubed before kLmsToXyz is applied.
constexpr Matrix kOklabToLms{{{1.0, 0.3963377773761749, 0.2158037573099136},
                              {1.0, -0.1055613458156586, -0.0638541728258133},
                              {1.0, -0.0894841775298119, -1.2914855480194092}}};

// D50 from its four-digit chromaticity, as CSS takes it.
constexpr ColorTriple kWhiteD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// (6/29)^3, about 0.008856, where Lab changes from a cube root to a straight line.
constexpr double kLabEpsilon = 216.0 / 24389.0;
// Slope of the straight piece. Multiplied by kLabEpsilon it gives 8, the lightness at which the
// two pieces join.
constexpr double kLabKappa = 24389.0 / 27.0;
constexpr double kLabEpsilonCbrt = 24.0 / 116.0;
constexpr double kPi = 3.14159265358979323846;

// Row i of the matrix gives coordinate i of the result. Chained steps therefore nest with the
// first one innermost.
ColorTriple Multiply(const Matrix &m, const ColorTriple &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

template <typename F> ColorTriple Each(const ColorTriple &v, F f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

// Curves applied to |v| with the sign put back, so that out-of-gamut values
// keep converting.
double SrgbDecode(double v)
{
    // The magnitude picks the branch and feeds pow, because pow of a negative base with a
    // fractional exponent is NaN. copysign then restores the sign: 0.5 decodes to about 0.214 and
    // -0.5 to about -0.214.
    const double a = std::fabs(v);
    if (a <= 0.04045)
        return v / 12.92;
    return std::copysign(std::pow((a + 0.055) / 1.055, 2.4), v);
}

double SrgbEncode(double v)
{
    const double a = std::fabs(v);
    // 0.0031308 is about 0.04045 / 12.92, the joint of SrgbDecode seen from the linear side. If
    // one limit moves, the other has to move with it.
    if (a > 0.0031308)
        return std::copysign(1.055 * std::pow(a, 1 / 2.4) - 0.055, v);
    return 12.92 * v;
}

double A98Decode(double v)
{
    return std::copysign(std::pow(std::fabs(v), 563.0 / 256.0), v);
}

double A98Encode(double v)
{
    return std::copysign(std::pow(std::fabs(v), 256.0 / 563.0), v);
}

double ProphotoDecode(double v)
{
    const double a = std::fabs(v);
    // The limit is 1/32, and both pieces give 1/512 there: 1/32 divided by 16, and 1/32 to the
    // power 1.8. The encoder switches at 1/512 and also sends the joint itself to the power
    // branch.
    if (a < 16.0 / 512.0)
        return v / 16;
    return std::copysign(std::pow(a, 1.8), v);
}

double ProphotoEncode(double v)
{
    const double a = std::fabs(v);
    if (a >= 1.0 / 512.0)
        return std::copysign(std::pow(a, 1 / 1.8), v);
    return 16 * v;
}

double Rec2020Decode(double v)
{
    // A plain power without a straight piece near zero; the encoder has to keep the reciprocal of
    // this exponent.
    return std::copysign(std::pow(std::fabs(v), 2.4), v);
}

double Rec2020Encode(double v)
{
    return std::copysign(std::pow(std::fabs(v), 1 / 2.4), v);
}

// Hue in degrees of an sRGB-like triple, with its saturation sign folded in
// by the caller; NaN for an achromatic colour.
double RgbHue(double r, double g, double b, double max, double d)
{
    double h;
    // Counts in sixths of the circle from the strongest channel: red at 0, green at 2, blue at 4.
    // For (1, 0, 0.5) g is below b, so -0.5 + 6 = 5.5 gives 330 degrees instead of -30. d must not
    // be 0, which both callers check.
    if (max == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return h * 60;
}

} // namespace

double NormalizeHue(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign of the angle: -30 stays -30 and becomes 330 in the next step.
    double h = std::fmod(degrees, 360.0);
    if (h < 0)
        h += 360;
    // A tiny negative such as -1e-20 rounds to exactly 360 when 360 is added, which would break
    // the promise that the result stays below 360.
    if (h >= 360)
        h = 0;
    return h;
}

ColorTriple SrgbToLinear(const ColorTriple &rgb)
{
    return Each(rgb, SrgbDecode);
}

ColorTriple LinearToSrgb(const ColorTriple &linear)
{
    return Each(linear, SrgbEncode);
}

ColorTriple HslToSrgb(const ColorTriple &hsl)
{
    const double h = NormalizeHue(hsl[0]);
    const double s = hsl[1] / 100;
    const double l = hsl[2] / 100;
    const double a = s * std::min(l, 1 - l);
    // One clipped wave serves the three channels, shifted by n. For hue 120, saturation 100 and
    // lightness 50, a is 0.5 and k becomes 4, 0 and 8 for red, green and blue; the limited terms
    // are 1, -1 and 1, so the result is (0, 1, 0).
    auto f = [&](double n) {
        // n + h / 30 lies below 24: one exact subtraction is the remainder.
        double k = n + h / 30;
        if (k >= 12)
            k -= 12;
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

ColorTriple SrgbToHsl(const ColorTriple &rgb)
{
    const auto [r, g, b] = rgb;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double l = (min + max) / 2;
    const double d = max - min;
    double h = 0;
    double s = 0;
    // Equal channels have no hue, and RgbHue would divide by zero, so hue and saturation stay 0.
    if (d != 0) {
        // Lightness 0 or 1 would make the divisor 0. Unequal channels can reach it outside the
        // gamut, as in (-0.5, 0.5, 0).
        s = (l == 0 || l == 1) ? 0 : (max - l) / std::min(l, 1 - l);
        h = RgbHue(r, g, b, max, d);
    }
    // Far outside the gamut the saturation comes out negative: the same
    // colour has the opposite hue.
    if (s < 0) {
        // For (1.5, 1, 1) the lightness is 1.25, the divisor -0.25 and the saturation -1. It is
        // returned as hue 180 with 100 percent, from which HslToSrgb gets (1.5, 1, 1) back.
        h += 180;
        s = -s;
    }
    return {NormalizeHue(h), s * 100, l * 100};
}

ColorTriple HwbToSrgb(const ColorTriple &hwb)
{
    const double w = hwb[1] / 100;
    const double b = hwb[2] / 100;
    // Whiteness and blackness that fill the whole are scaled to a sum of 1 and leave no room for
    // the hue: 60 and 60 give grey 0.5.
    if (w + b >= 1) {
        const double gray = w / (w + b);
        return {gray, gray, gray};
    }
    // Starts from the pure hue and squeezes each channel into the range from w to 1 - b. Hue 0
    // with whiteness 20 and blackness 30 turns (1, 0, 0) into (0.7, 0.2, 0.2).
    ColorTriple rgb = HslToSrgb({hwb[0], 100, 50});
    for (double &c : rgb)
        c = c * (1 - w - b) + w;
    return rgb;
}

ColorTriple SrgbToHwb(const ColorTriple &rgb)
{
    const auto [r, g, b] = rgb;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    const double h = d == 0 ? 0 : RgbHue(r, g, b, max, d);
    // The weakest channel is the whiteness, and what the strongest lacks to 1 is the blackness:
    // (0.7, 0.2, 0.2) gives 0, 20 and 30.
    return {NormalizeHue(h), min * 100, (1 - max) * 100};
}

ColorTriple XyzD65ToOklab(const ColorTriple &xyz)
{
    // cbrt accepts negative values, where pow with a fractional exponent gives NaN, so
    // out-of-gamut colours still convert.
    const ColorTriple lms = Each(Multiply(kXyzToLms, xyz), [](double v) { return std::cbrt(v); });
    return Multiply(kLmsToOklab, lms);
}

ColorTriple OklabToXyzD65(const ColorTriple &oklab)
{
    const ColorTriple lms = Each(Multiply(kOklabToLms, oklab), [](double v) { return v * v * v; });
    return Multiply(kLmsToXyz, lms);
}

ColorTriple XyzD50ToLab(const ColorTriple &xyz)
{
    ColorTriple f;
    for (int i = 0; i < 3; ++i) {
        const double v = xyz[i] / kWhiteD50[i];
        // Dark and negative ratios take the straight piece. The white gives f = 1 three times and
        // so lightness 100 with a = b = 0.
        f[i] = v > kLabEpsilon ? std::cbrt(v) : (kLabKappa * v + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

ColorTriple LabToXyzD50(const ColorTriple &lab)
{
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    // The outer coordinates test f against the joint, while the middle one tests the lightness
    // against 8, the same point. Its straight piece shortens to lightness / kLabKappa, because 116
    // * f1 - 16 is the lightness again.
    const ColorTriple xyz{f0 > kLabEpsilonCbrt ? f0 * f0 * f0 : (116 * f0 - 16) / kLabKappa,
                          lab[0] > kLabKappa * kLabEpsilon ? f1 * f1 * f1 : lab[0] / kLabKappa,
                          f2 > kLabEpsilonCbrt ? f2 * f2 * f2 : (116 * f2 - 16) / kLabKappa};
    return {xyz[0] * kWhiteD50[0], xyz[1] * kWhiteD50[1], xyz[2] * kWhiteD50[2]};
}

ColorTriple XyzD65ToD50(const ColorTriple &xyz)
{
    return Multiply(kD65ToD50, xyz);
}

ColorTriple XyzD50ToD65(const ColorTriple &xyz)
{
    return Multiply(kD50ToD65, xyz);
}

ColorTriple RectangularToPolar(const ColorTriple &lab)
{
    const double c = std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]);
    // A neutral colour gets hue 0. atan2 gives -180 to 180, which NormalizeHue shifts: a = 0, b =
    // -1 is -90 and becomes 270.
    const double h = c == 0 ? 0 : std::atan2(lab[2], lab[1]) * 180 / kPi;
    return {lab[0], c, NormalizeHue(h)};
}

ColorTriple PolarToRectangular(const ColorTriple &lch)
{
    const double c = std::max(lch[1], 0.0);
    const double h = NormalizeHue(lch[2]) * kPi / 180;
    return {lch[0], c * std::cos(h), c * std::sin(h)};
}

ColorTriple ToXyzD65(ColorSpace space, const ColorTriple &c)
{
    // Nested calls run from the inside out: polar to rectangular, then curve or Lab formula,
    // matrix and white point. Display P3 shares the sRGB curve and differs only in its matrix. HSL
    // and HWB become sRGB and re-enter once.
    switch (space) {
    case ColorSpace::Srgb:
        return Multiply(kSrgbLinearToXyz, SrgbToLinear(c));
    case ColorSpace::SrgbLinear:
        return Multiply(kSrgbLinearToXyz, c);
    case ColorSpace::DisplayP3:
        return Multiply(kP3LinearToXyz, SrgbToLinear(c));
    case ColorSpace::DisplayP3Linear:
        return Multiply(kP3LinearToXyz, c);
    case ColorSpace::A98Rgb:
        return Multiply(kA98LinearToXyz, Each(c, A98Decode));
    case ColorSpace::ProphotoRgb:
        return XyzD50ToD65(Multiply(kProphotoLinearToXyzD50, Each(c, ProphotoDecode)));
    case ColorSpace::Rec2020:
        return Multiply(kRec2020LinearToXyz, Each(c, Rec2020Decode));
    case ColorSpace::XyzD50:
        return XyzD50ToD65(c);
    case ColorSpace::XyzD65:
        return c;
    case ColorSpace::Lab:
        return XyzD50ToD65(LabToXyzD50(c));
    case ColorSpace::Lch:
        return XyzD50ToD65(LabToXyzD50(PolarToRectangular(c)));
    case ColorSpace::Oklab:
        return OklabToXyzD65(c);
    case ColorSpace::Oklch:
        return OklabToXyzD65(PolarToRectangular(c));
    case ColorSpace::Hsl:
        return ToXyzD65(ColorSpace::Srgb, HslToSrgb(c));
    case ColorSpace::Hwb:
        return ToXyzD65(ColorSpace::Srgb, HwbToSrgb(c));
    }
    // Reached only by a value that is none of the enumerators; the coordinates pass through
    // unchanged.
    return c;
}

ColorTriple FromXyzD65(ColorSpace space, const ColorTriple &xyz)
{
    // Mirrors ToXyzD65 with each step inverted and in the opposite order, so a changed case there
    // needs its counterpart here.
    switch (space) {
    case ColorSpace::Srgb:
        return LinearToSrgb(Multiply(kXyzToSrgbLinear, xyz));
    case ColorSpace::SrgbLinear:
        return Multiply(kXyzToSrgbLinear, xyz);
    case ColorSpace::DisplayP3:
        return LinearToSrgb(Multiply(kXyzToP3Linear, xyz));
    case ColorSpace::DisplayP3Linear:
        return Multiply(kXyzToP3Linear, xyz);
    case ColorSpace::A98Rgb:
        return Each(Multiply(kXyzToA98Linear, xyz), A98Encode);
    case ColorSpace::ProphotoRgb:
        return Each(Multiply(kXyzD50ToProphotoLinear, XyzD65ToD50(xyz)), ProphotoEncode);
    case ColorSpace::Rec2020:
        return Each(Multiply(kXyzToRec2020Linear, xyz), Rec2020Encode);
    case ColorSpace::XyzD50:
        return XyzD65ToD50(xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return XyzD50ToLab(XyzD65ToD50(xyz));
    case ColorSpace::Lch:
        return RectangularToPolar(XyzD50ToLab(XyzD65ToD50(xyz)));
    case ColorSpace::Oklab:
        return XyzD65ToOklab(xyz);
    case ColorSpace::Oklch:
        return RectangularToPolar(XyzD65ToOklab(xyz));
    case ColorSpace::Hsl:
        return SrgbToHsl(FromXyzD65(ColorSpace::Srgb, xyz));
    case ColorSpace::Hwb:
        return SrgbToHwb(FromXyzD65(ColorSpace::Srgb, xyz));
    }
    return xyz;
}

namespace
{

bool IsSrgbFamily(ColorSpace space)
{
    return space == ColorSpace::Srgb || space == ColorSpace::Hsl || space == ColorSpace::Hwb;
}

// Expects a space that passed IsSrgbFamily; another one would be returned unchanged as if it were
// sRGB.
ColorTriple FamilyToSrgb(ColorSpace space, const ColorTriple &c)
{
    if (space == ColorSpace::Hsl)
        return HslToSrgb(c);
    if (space == ColorSpace::Hwb)
        return HwbToSrgb(c);
    return c;
}

ColorTriple SrgbToFamily(ColorSpace space, const ColorTriple &rgb)
{
    if (space == ColorSpace::Hsl)
        return SrgbToHsl(rgb);
    if (space == ColorSpace::Hwb)
        return SrgbToHwb(rgb);
    return rgb;
}

} // namespace

ColorTriple ConvertColor(ColorSpace from, ColorSpace to, const ColorTriple &coords)
{
    // Returned as given, so a hue of 400 or a negative chroma is not normalized on this path.
    if (from == to)
        return coords;
    // HSL to HWB goes through plain sRGB and so avoids the rounding of the curves and matrices.
    if (IsSrgbFamily(from) && IsSrgbFamily(to))
        return SrgbToFamily(to, FamilyToSrgb(from, coords));
    // Polar and rectangular forms of one space convert without a detour.
    if (from == ColorSpace::Oklch && to == ColorSpace::Oklab)
        return PolarToRectangular(coords);
    if (from == ColorSpace::Oklab && to == ColorSpace::Oklch)
        return RectangularToPolar(coords);
    if (from == ColorSpace::Lch && to == ColorSpace::Lab)
        return PolarToRectangular(coords);
    if (from == ColorSpace::Lab && to == ColorSpace::Lch)
        return RectangularToPolar(coords);
    return FromXyzD65(to, ToXyzD65(from, coords));
}

} // namespace tintora
