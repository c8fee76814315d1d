/*
 * Turns a packed colour into the text of each notation in a constant table, which callers walk or
 * search by name. Hex and integer writers print the bytes directly; the fraction writers use texts
 * computed once per byte. The CSS hsl, hwb, oklch and lab writers convert the colour in double
 * precision, then try rounded components with more and more decimals until a read-back check gives
 * the same bytes. For oklch and lab that check starts with precomputed linear ranges and falls
 * back to gamut mapping when these cannot decide.
 */
#include "formats/Formats.h"

#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"
#include "formats/DecimalText.h"
#include "formats/GamutMap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintora
{

namespace
{

int Red(qint32 c)
{
    return c & 0xFF;
}

int Green(qint32 c)
{
    return c >> 8 & 0xFF;
}

int Blue(qint32 c)
{
    return c >> 16 & 0xFF;
}

// Linear-light sRGB of each byte, and the linear range each byte takes back
// after CSS rounding: the writers' forward conversions and a cheap first
// check of a candidate text, without a power function.
struct LinearTables {
    double linear[256];
    // Each range is half-open, low included and high excluded, and high[k] is the same boundary as
    // low[k + 1]. Byte 51 takes 50.499999 up to 51.499999 on the 0..255 scale, before decoding.
    double low[256];
    double high[256];
};

const LinearTables &Tables()
{
    static const LinearTables tables = [] {
        LinearTables t;
        auto decode = [](double v) { return SrgbToLinear({v, v, v})[0]; };
        for (int k = 0; k < 256; ++k) {
            t.linear[k] = decode(k / 255.0);
            // The slack is subtracted because CssRoundChannel adds it before the floor; the edges
            // must move with it, or LinearMatches would disagree with the real rounding near a
            // half.
            t.low[k] = decode((k - 0.5 - kCssRoundingSlack) / 255);
            t.high[k] = decode((k + 0.5 - kCssRoundingSlack) / 255);
        }
        return t;
    }();
    return tables;
}

ColorTriple LinearOf(qint32 c)
{
    const LinearTables &t = Tables();
    return {t.linear[Red(c)], t.linear[Green(c)], t.linear[Blue(c)]};
}

// Whether the linear triple rounds to the colour's bytes, with `margin` kept
// from the edges of each byte's range.
bool LinearMatches(const ColorTriple &lin, qint32 c, double margin)
{
    const LinearTables &t = Tables();
    const int bytes[3] = {Red(c), Green(c), Blue(c)};
    // The negated test makes a NaN component fail, and a positive margin shrinks the range at both
    // ends.
    for (int i = 0; i < 3; ++i)
        if (!(lin[i] >= t.low[bytes[i]] + margin && lin[i] < t.high[bytes[i]] - margin))
            return false;
    return true;
}

bool LinearInGamut(const ColorTriple &lin)
{
    return lin[0] >= 0 && lin[0] <= 1 && lin[1] >= 0 && lin[1] <= 1 && lin[2] >= 0 && lin[2] <= 1;
}

// "0", "0.2", "0.898": the shortest 0..1 fraction of each byte that reads back.
struct FractionTexts {
    char text[256][8];
};

const FractionTexts &Fractions()
{
    static const FractionTexts fractions = [] {
        FractionTexts f{};
        for (int k = 0; k < 256; ++k) {
            int d = 0;
            // Byte 230: no decimals give 1, which reads as 255; one gives 0.9, and 0.9 * 255 =
            // 229.5 rounds up to 230. Three decimals always do, since an error of at most 0.0005
            // shifts the result by 0.1275, under a half.
            while (d < 3 && CssRoundChannel(RoundToDecimals(k / 255.0, d)) != k)
                ++d;
            const QByteArray text = DecimalText(k / 255.0, d).toLatin1();
            qstrncpy(f.text[k], text.constData(), sizeof f.text[k]);
        }
        return f;
    }();
    return fractions;
}

void ThreeInts(TextBuilder &b, qint32 c, const char *separator)
{
    b.AppendInt(Red(c));
    b << separator;
    b.AppendInt(Green(c));
    b << separator;
    b.AppendInt(Blue(c));
    b << ')';
}

void AppendFraction(TextBuilder &b, int byte)
{
    b << Fractions().text[byte];
}

// Three components written with extra[i] + d decimals each, for the smallest
// d with which `readBack` gives the colour again.
struct Written {
    ColorTriple values;
    std::array<int, 3> decimals;
};

template <typename ReadBack>
Written FewestDecimals(const ColorTriple &exact, std::array<int, 3> extra, ReadBack readBack)
{
    Written w{exact, extra};
    // The bound keeps the largest decimal count within kMaxDecimals, the last index
    // RoundToDecimals has a power for.
    for (int d = 0; d + std::max({extra[0], extra[1], extra[2]}) <= kMaxDecimals; ++d) {
        for (int i = 0; i < 3; ++i) {
            w.decimals[i] = extra[i] + d;
            w.values[i] = RoundToDecimals(exact[i], w.decimals[i]);
        }
        if (readBack(w.values))
            return w;
    }
    // If no candidate reads back, the result is the last one tried, with the most decimals.
    return w;
}

void AppendWritten(TextBuilder &b, const Written &w, const char *suffix)
{
    b.AppendDecimal(w.values[0], w.decimals[0]);
    b << ' ';
    b.AppendDecimal(w.values[1], w.decimals[1]);
    // The suffix goes on the second and third components only: in hsl and hwb the first is a hue,
    // which takes no percent sign.
    b << suffix << ' ';
    b.AppendDecimal(w.values[2], w.decimals[2]);
    b << suffix << ')';
}

// A hue of 360 after rounding reads back as 0; write it so.
double WrapHue(double h)
{
    return h >= 360 ? 0 : h;
}

QString WriteHex(qint32 c, const char *prefix, bool bgr, bool upper)
{
    TextBuilder b;
    b << prefix;
    b.AppendHex2(bgr ? Blue(c) : Red(c), upper);
    b.AppendHex2(Green(c), upper);
    b.AppendHex2(bgr ? Red(c) : Blue(c), upper);
    return b.ToString();
}

QString WriteHtml(qint32 c)
{
    return WriteHex(c, "#", false, true);
}

QString WriteVb(qint32 c)
{
    return WriteHex(c, "&H", true, true);
}

QString WriteBare(qint32 c)
{
    return WriteHex(c, "", false, true);
}

QString WriteCssHex(qint32 c)
{
    return WriteHex(c, "#", false, false);
}

QString WriteInts(qint32 c, const char *open, const char *separator)
{
    TextBuilder b;
    b << open;
    ThreeInts(b, c, separator);
    return b.ToString();
}

QString WriteCssRgb(qint32 c)
{
    return WriteInts(c, "rgb(", " ");
}

QString WriteCssRgbLegacy(qint32 c)
{
    return WriteInts(c, "rgb(", ", ");
}

Written HslWritten(qint32 c)
{
    const ColorTriple hsl = SrgbToHsl(ColorValueToSrgb(c));
    // For red 51, green 230, blue 140 the exact values are about 149.8, 78.2 and 55.1. Without
    // decimals they become 150, 78 and 55, which read as 50.745, 229.755 and 140.25 and round to
    // the same bytes, so the search ends at d = 0.
    Written w = FewestDecimals(hsl, {0, 0, 0}, [c](const ColorTriple &v) {
        return SrgbToColorValue(ClipToSrgb(HslToSrgb({NormalizeHue(v[0]), v[1], v[2]}))) == c;
    });
    if (w.values[1] == 0) // a grey's hue is powerless
        w.values[0] = 0;
    w.values[0] = WrapHue(w.values[0]);
    return w;
}

QString WriteCssHsl(qint32 c)
{
    const Written w = HslWritten(c);
    TextBuilder b;
    b << "hsl(";
    AppendWritten(b, w, "%");
    return b.ToString();
}

QString WriteCssHwb(qint32 c)
{
    const ColorTriple hwb = SrgbToHwb(ColorValueToSrgb(c));
    Written w = FewestDecimals(hwb, {0, 0, 0}, [c](const ColorTriple &v) {
        return SrgbToColorValue(ClipToSrgb(HwbToSrgb({NormalizeHue(v[0]), v[1], v[2]}))) == c;
    });
    // Whiteness and blackness that fill 100% give a grey whatever the hue, so 0 is written. The
    // rounded values decide, as they are what a reader sees.
    if (w.values[1] + w.values[2] >= 100)
        w.values[0] = 0;
    w.values[0] = WrapHue(w.values[0]);
    TextBuilder b;
    b << "hwb(";
    AppendWritten(b, w, "%");
    return b.ToString();
}

// Whether the parser reads the candidate back as the colour. Inside the gamut
// the linear values decide; the parser's path differs from them only by
// round-off far below `kSafeMargin`. Near the edge of a byte's range or of
// the gamut (a channel at 0 or 255) the parser's own path, gamut mapping and
// all, has the word.
template <typename ToLinear>
bool ReadsBack(const ColorTriple &v, qint32 c, ColorSpace space, ToLinear toLinear)
{
    constexpr double kSafeMargin = 1e-11;
    const ColorTriple lin = toLinear(v);
    if (LinearInGamut(lin)) {
        // An in-gamut candidate outside the byte ranges is rejected here without the cost of the
        // full conversion.
        if (!LinearMatches(lin, c, 0))
            return false;
        if (lin[0] > kSafeMargin && lin[1] > kSafeMargin && lin[2] > kSafeMargin &&
            lin[0] < 1 - kSafeMargin && lin[1] < 1 - kSafeMargin && lin[2] < 1 - kSafeMargin &&
            LinearMatches(lin, c, kSafeMargin))
            return true;
    }
    // Reached when a channel is out of gamut or within the margin of an edge. An out-of-gamut
    // candidate may still map back to the colour, so it cannot be rejected earlier.
    return SrgbToColorValue(GamutMapToSrgb(space, v).srgb) == c;
}

QString WriteCssOklch(qint32 c)
{
    ColorTriple lch = RectangularToPolar(XyzD65ToOklab(ToXyzD65(ColorSpace::SrgbLinear, LinearOf(c))));
    lch[0] = std::clamp(lch[0], 0.0, 1.0);
    // Lightness and chroma are small fractions while hue spans 360 degrees, so they start with two
    // more decimals. Red 51, green 230, blue 140 ends at d = 2 with 0.8180, 0.1885 and 155.23; the
    // trailing zero is then dropped.
    Written w = FewestDecimals(lch, {2, 2, 0}, [c](const ColorTriple &v) {
        return ReadsBack({v[0], v[1], NormalizeHue(v[2])}, c, ColorSpace::Oklch, [](const ColorTriple &x) {
            return FromXyzD65(ColorSpace::SrgbLinear, OklabToXyzD65(PolarToRectangular(x)));
        });
    });
    if (w.values[1] == 0)
        w.values[2] = 0;
    w.values[2] = WrapHue(w.values[2]);
    TextBuilder b;
    b << "oklch(";
    AppendWritten(b, w, "");
    return b.ToString();
}

QString WriteCssLab(qint32 c)
{
    ColorTriple lab = XyzD50ToLab(XyzD65ToD50(ToXyzD65(ColorSpace::SrgbLinear, LinearOf(c))));
    lab[0] = std::clamp(lab[0], 0.0, 100.0);
    // All three components carry the same number of decimals, and none is an angle, so nothing
    // needs wrapping afterwards.
    const Written w = FewestDecimals(lab, {0, 0, 0}, [c](const ColorTriple &v) {
        return ReadsBack(v, c, ColorSpace::Lab, [](const ColorTriple &x) {
            return FromXyzD65(ColorSpace::SrgbLinear, XyzD50ToD65(LabToXyzD50(x)));
        });
    });
    TextBuilder b;
    b << "lab(";
    AppendWritten(b, w, "");
    return b.ToString();
}

QString WriteQt(qint32 c)
{
    return WriteInts(c, "QColor(", ", ");
}

QString WriteCompose(qint32 c)
{
    TextBuilder b;
    b << "Color(0xFF";
    b.AppendHex2(Red(c), true);
    b.AppendHex2(Green(c), true);
    b.AppendHex2(Blue(c), true);
    b << ')';
    return b.ToString();
}

QString WriteFractions(qint32 c, const char *open, const char *second, const char *third)
{
    TextBuilder b;
    b << open;
    AppendFraction(b, Red(c));
    b << second;
    AppendFraction(b, Green(c));
    b << third;
    AppendFraction(b, Blue(c));
    b << ')';
    return b.ToString();
}

QString WriteSwiftUi(qint32 c)
{
    return WriteFractions(c, "Color(red: ", ", green: ", ", blue: ");
}

QString WriteGlsl(qint32 c)
{
    return WriteFractions(c, "vec3(", ", ", ", ");
}

QString WriteWin32(qint32 c)
{
    return WriteInts(c, "RGB(", ", ");
}

QString WriteVbLong(qint32 c)
{
    TextBuilder b;
    // The packed value is printed whole, not byte by byte as in the other writers, so its top byte
    // must be 0 for the number to match the colour.
    b.AppendInt(c);
    b << '&';
    return b.ToString();
}

// Access keys: H V B X R C S W O L Q P U G 3 N.
constexpr ColorFormat kFormats[] = {
    {"html", "&HTML", WriteHtml},
    {"vb", "&Visual Basic", WriteVb},
    {"bare", "&Bare hex digits", WriteBare},
    {"css-hex", "CSS he&x", WriteCssHex},
    {"css-rgb", "CSS &rgb()", WriteCssRgb},
    {"css-rgb-legacy", "CSS rgb() with &commas", WriteCssRgbLegacy},
    {"css-hsl", "CSS h&sl()", WriteCssHsl},
    {"css-hwb", "CSS h&wb()", WriteCssHwb},
    {"css-oklch", "CSS &oklch()", WriteCssOklch},
    {"css-lab", "CSS &lab()", WriteCssLab},
    {"qt", "&Qt QColor", WriteQt},
    {"compose", "Jetpack Com&pose", WriteCompose},
    {"swiftui", "Swift&UI", WriteSwiftUi},
    {"glsl", "&GLSL vec3", WriteGlsl},
    {"win32", "Win&32 RGB()", WriteWin32},
    {"vb-long", "Visual Basic Lo&ng", WriteVbLong},
};

} // namespace

HslComponents HslAsWritten(qint32 color)
{
    const Written w = HslWritten(color);
    HslComponents h;
    for (int i = 0; i < 3; ++i) {
        h.values[i] = w.values[i];
        h.decimals[i] = w.decimals[i];
    }
    return h;
}

std::span<const ColorFormat> ColorFormats()
{
    // The span, like the pointers FindColorFormat returns, refers to a constant with static
    // storage: it stays valid for the whole run and is not to be freed.
    return kFormats;
}

const ColorFormat *FindColorFormat(QAnyStringView name)
{
    for (const ColorFormat &f : kFormats)
        if (QAnyStringView::compare(name, QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace tintora
