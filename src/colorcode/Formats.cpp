/*
 * Writes a colour value as text in the notations listed in kFormats. Notations made of whole bytes
 * print the components directly; those with decimals look for the shortest text that still reads
 * back as the same colour, through FewestDecimals for the CSS triples and FractionDecimals for
 * 0..1 fractions. Callers reach the writers through ColorFormats or FindColorFormat. The code
 * keeps no changing state, so the writers can be called in any order.
 */
#include "colorcode/Formats.h"

#include "color/HexNotation.h"
#include "colorcode/ColorSpaces.h"
#include "colorcode/CssRounding.h"
#include "colorcode/DecimalText.h"
#include "colorcode/GamutMap.h"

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

// Needs `v` in 0..255, because both halves index the sixteen digits unchecked; 128 gives "80".
QString Hex2(int v, bool upper)
{
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    QString s(2, u'0');
    s[0] = QLatin1Char(digits[v >> 4]);
    s[1] = QLatin1Char(digits[v & 15]);
    return s;
}

// `open` must bring its own opening bracket, since only the closing one is added here.
QString ThreeInts(const char *open, const char *separator, qint32 c)
{
    QString s = QLatin1String(open);
    s += QString::number(Red(c));
    s += QLatin1String(separator);
    s += QString::number(Green(c));
    s += QLatin1String(separator);
    s += QString::number(Blue(c));
    s += u')';
    return s;
}

// The fewest decimals (at most three) for which the 0..1 fraction of `byte`
// reads back as `byte`.
int FractionDecimals(int byte)
{
    // Byte 51 fails with no decimals, where 0.2 rounds to 0, and stops at one, since 0.2 * 255 is
    // 51.
    for (int d = 0; d < 3; ++d)
        if (CssRoundChannel(RoundToDecimals(byte / 255.0, d)) == byte)
            return d;
    // Three decimals need no test: the rounding error is at most 0.0005, or about 0.13 of a byte
    // step, too small to reach a neighbouring byte.
    return 3;
}

void AppendFraction(QString &s, int byte)
{
    AppendDecimal(s, byte / 255.0, FractionDecimals(byte));
}

// Three components written with decimals[i] + d decimals each, for the
// smallest d with which `readBack` gives the colour again.
struct Written {
    // Already rounded to the matching entry of `decimals`, so printing with that count shows the
    // very numbers that were tested.
    ColorTriple values;
    std::array<int, 3> decimals;
};

// `extra` gives a component with a small range a head start in decimals, and `readBack` must do
// what a reader of the finished text does, from the written numbers to a colour value.
template <typename ReadBack>
Written FewestDecimals(const ColorTriple &exact, std::array<int, 3> extra, qint32 color, ReadBack readBack)
{
    Written w{exact, extra};
    // The bound keeps the largest count within kMaxDecimals, the limit of the powers of ten; with
    // extras {2, 2, 0} d runs from 0 to 7.
    for (int d = 0; d + std::max({extra[0], extra[1], extra[2]}) <= kMaxDecimals; ++d) {
        for (int i = 0; i < 3; ++i) {
            w.decimals[i] = extra[i] + d;
            w.values[i] = RoundToDecimals(exact[i], w.decimals[i]);
        }
        // The test uses the rounded values, not the exact ones, as a reader sees only the text.
        if (readBack(w.values) == color)
            return w;
    }
    // Reached when no precision gave the colour back; the result is then the last and finest
    // attempt.
    return w;
}

// The suffixes go behind the second and third components only, as the first is a hue or a
// lightness written without a unit. The closing bracket is added here, the opening one by the
// caller.
void AppendWritten(QString &s, const Written &w, const char *suffix1, const char *suffix2)
{
    AppendDecimal(s, w.values[0], w.decimals[0]);
    s += u' ';
    AppendDecimal(s, w.values[1], w.decimals[1]);
    s += QLatin1String(suffix1);
    s += u' ';
    AppendDecimal(s, w.values[2], w.decimals[2]);
    s += QLatin1String(suffix2);
    s += u')';
}

// A hue of 360 after rounding reads back as 0; write it so.
double WrapHue(double h)
{
    return h >= 360 ? 0 : h;
}

QString WriteHtml(qint32 c)
{
    return HexEntryText(c, HexNotation::HTML);
}

QString WriteVb(qint32 c)
{
    return HexEntryText(c, HexNotation::VisualBasic);
}

QString WriteBare(qint32 c)
{
    return HexEntryText(c, HexNotation::None);
}

QString WriteCssHex(qint32 c)
{
    return u'#' + Hex2(Red(c), false) + Hex2(Green(c), false) + Hex2(Blue(c), false);
}

QString WriteCssRgb(qint32 c)
{
    return ThreeInts("rgb(", " ", c);
}

QString WriteCssRgbLegacy(qint32 c)
{
    return ThreeInts("rgb(", ", ", c);
}

QString WriteCssHsl(qint32 c)
{
    const ColorTriple hsl = SrgbToHsl(ColorValueToSrgb(c));
    // Rounding can carry the hue to 360 and the colour slightly out of range, so the reader's
    // steps normalise the one and clip the other before comparing.
    Written w = FewestDecimals(hsl, {0, 0, 0}, c, [](const ColorTriple &v) {
        return SrgbToColorValue(ClipToSrgb(HslToSrgb({NormalizeHue(v[0]), v[1], v[2]})));
    });
    if (w.values[1] == 0) // a grey's hue is powerless
        w.values[0] = 0;
    w.values[0] = WrapHue(w.values[0]);
    QString s = QStringLiteral("hsl(");
    AppendWritten(s, w, "%", "%");
    return s;
}

QString WriteCssHwb(qint32 c)
{
    const ColorTriple hwb = SrgbToHwb(ColorValueToSrgb(c));
    Written w = FewestDecimals(hwb, {0, 0, 0}, c, [](const ColorTriple &v) {
        return SrgbToColorValue(ClipToSrgb(HwbToSrgb({NormalizeHue(v[0]), v[1], v[2]})));
    });
    // Whiteness and blackness that together reach 100 leave only a grey, on which the hue has no
    // effect, so it is written as 0.
    if (w.values[1] + w.values[2] >= 100)
        w.values[0] = 0;
    w.values[0] = WrapHue(w.values[0]);
    QString s = QStringLiteral("hwb(");
    AppendWritten(s, w, "%", "%");
    return s;
}

QString WriteCssOklch(qint32 c)
{
    ColorTriple lch = ConvertColor(ColorSpace::Srgb, ColorSpace::Oklch, ColorValueToSrgb(c));
    // Floating-point conversion may leave white a hair above 1 or black below 0; the clamp keeps
    // the written lightness in range.
    lch[0] = std::clamp(lch[0], 0.0, 1.0);
    // Lightness and chroma are small fractions while the hue runs to 360, so the first two start
    // at two decimals. The first try for pure red is 0.63 0.26 29.
    Written w = FewestDecimals(lch, {2, 2, 0}, c, [](const ColorTriple &v) {
        return SrgbToColorValue(GamutMapToSrgb(ColorSpace::Oklch, {v[0], v[1], NormalizeHue(v[2])}).srgb);
    });
    // Without chroma the hue means nothing, so a grey gets 0 and not the conversion's leftover
    // angle.
    if (w.values[1] == 0)
        w.values[2] = 0;
    w.values[2] = WrapHue(w.values[2]);
    QString s = QStringLiteral("oklch(");
    AppendWritten(s, w, "", "");
    return s;
}

QString WriteCssLab(qint32 c)
{
    ColorTriple lab = ConvertColor(ColorSpace::Srgb, ColorSpace::Lab, ColorValueToSrgb(c));
    lab[0] = std::clamp(lab[0], 0.0, 100.0);
    // The a and b axes are signed distances, not angles, so no hue has to be normalised before the
    // search or wrapped after it.
    const Written w = FewestDecimals(lab, {0, 0, 0}, c, [](const ColorTriple &v) {
        return SrgbToColorValue(GamutMapToSrgb(ColorSpace::Lab, v).srgb);
    });
    QString s = QStringLiteral("lab(");
    AppendWritten(s, w, "", "");
    return s;
}

QString WriteQt(qint32 c)
{
    return ThreeInts("QColor(", ", ", c);
}

QString WriteCompose(qint32 c)
{
    // The leading FF is the alpha byte, fully opaque; the pairs then run red, green, blue, the
    // reverse of the stored value's order.
    return QStringLiteral("Color(0xFF") + Hex2(Red(c), true) + Hex2(Green(c), true) + Hex2(Blue(c), true) +
           u')';
}

QString WriteSwiftUi(qint32 c)
{
    QString s = QStringLiteral("Color(red: ");
    AppendFraction(s, Red(c));
    s += QLatin1String(", green: ");
    AppendFraction(s, Green(c));
    s += QLatin1String(", blue: ");
    AppendFraction(s, Blue(c));
    s += u')';
    return s;
}

QString WriteGlsl(qint32 c)
{
    QString s = QStringLiteral("vec3(");
    AppendFraction(s, Red(c));
    s += QLatin1String(", ");
    AppendFraction(s, Green(c));
    s += QLatin1String(", ");
    AppendFraction(s, Blue(c));
    s += u')';
    return s;
}

QString WriteWin32(qint32 c)
{
    return ThreeInts("RGB(", ", ", c);
}

QString WriteVbLong(qint32 c)
{
    // The stored value itself in decimal, with the suffix that marks a Long: red 255, green 128,
    // blue 0 is 0x0080FF, written "33023&".
    return QString::number(c) + u'&';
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

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const ColorFormat> ColorFormats()
{
    return kFormats;
}

// Matches the short name, not the menu label with its access key. The result points into the
// table, so the caller must not free it, and is null for an unknown name.
const ColorFormat *FindColorFormat(QStringView name)
{
    for (const ColorFormat &f : kFormats)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace tintora
