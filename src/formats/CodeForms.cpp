// Colours as program code writes them: Qt's QColor, GLSL vectors, Jetpack
// Compose and SwiftUI Color, UIKit/AppKit UIColor and NSColor, Qt::GlobalColor.
#include "formats/CodeArgs.h"
#include "formats/LiteralForms.h"
#include "formats/NamedColors.h"

#include <algorithm>
#include <cmath>

namespace tintora::literal
{

namespace
{

// A QRgb 0xAARRGGBB; QColor(QRgb) and QColor::fromRgb(QRgb) ignore the alpha.
bool SetQRgb(Context &ctx, const CodeArg &a, bool withAlpha, Literal &out)
{
    // Must come before the narrowing to 32 bits, which would silently drop the higher digits.
    // Callers have already made sure that the number is whole and, for the other end of the range,
    // not negative.
    if (a.value > 0xFFFFFFFFu)
        return ctx.Fail(a.pos, QStringLiteral("a QRgb has at most 8 hex digits"));
    const quint32 rgb = static_cast<quint32>(a.isHex ? a.hexValue : static_cast<quint64>(a.value));
    // 0x8033E68C gives red 0x33 = 51, green 0xE6 = 230 and blue 0x8C = 140. Its top byte, 0x80,
    // becomes an alpha of 128/255, about 0.5, but only when withAlpha is set.
    SetBytes(out, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    if (withAlpha) {
        out.hadAlpha = true;
        out.alpha = (rgb >> 24) / 255.0;
    }
    return true;
}

// The number of arguments is looked at first: one is a name or a packed value, three or four are
// separate components. The spelling of the function then narrows what is allowed.
bool ParseQColor(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    const bool fromRgba = fn == u"QColor::fromRgba";
    const bool fromRgbF = fn == u"QColor::fromRgbF";
    if (args.count == 1) {
        const CodeArg &a = args.v[0];
        // Only the plain constructor takes a string or a Qt name. With QColor::fromRgb and its
        // kin, such an argument falls through to the failure below.
        if (fn == u"QColor" && a.kind == ArgKind::String)
            return ParseQColorName(ctx, a.text, a.pos, out);
        if (fn == u"QColor" && a.kind == ArgKind::Name)
            return ParseQtGlobalName(ctx, a.text, a.pos, out);
        // SetQRgb relies on these tests for a whole, non-negative number. fromRgbF is left out
        // because it has no packed form.
        if (a.kind == ArgKind::Number && a.isInteger && !fromRgbF && a.value >= 0)
            return SetQRgb(ctx, a, fromRgba, out);
        return ctx.Fail(a.pos, QStringLiteral("%1 takes a QRgb here").arg(Label(fn)));
    }
    // fromRgba reads nothing but the packed value handled above, so any other count is an error
    // for it. With no arguments at all, the closing parenthesis is the place to report.
    if (fromRgba || (args.count != 3 && args.count != 4))
        return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                        QStringLiteral("%1 takes red, green, blue and an optional alpha").arg(Label(fn)));
    if (fromRgbF) {
        double v[4] = {};
        if (!ReadFractions(ctx, args, 0, args.count, fn, v, true))
            return false;
        // QColor keeps 16 bits a component and gives 8 of them back.
        auto byte = [](double f) { return SixteenBitTo8(static_cast<int>(std::lround(f * 65535))); };
        // Going through 16 bits settles the rounding: 0.2 becomes 13107 and then 51, and 0.5
        // becomes 32768 and then 128.
        SetBytes(out, byte(v[0]), byte(v[1]), byte(v[2]));
        if (args.count == 4) {
            out.hadAlpha = true;
            // The alpha skips the 16-bit step and stays the fraction as written. It needs no
            // clamp, since ReadFractions was told to enforce 0..1.
            out.alpha = v[3];
        }
        return true;
    }
    return TakeBytes(ctx, args, fn, out);
}

bool ParseVec(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    // Testing the end of the name covers vec4 and glm::vec4 alike.
    const bool vec4 = fn.endsWith(u"vec4");
    double v[4] = {};
    if (args.count == 1 || (vec4 && args.count == 2)) {
        // vec3(x) and vec4(x, a) repeat x in every colour component.
        if (!ReadFractions(ctx, args, 0, args.count, fn, v, false))
            return false;
        // With vec4(x) the alpha stays unset, whereas vec4(x, a) takes it from the second value.
        SetFractions(out, ColorSpace::Srgb, v[0], v[0], v[0]);
        if (vec4 && args.count == 2) {
            out.hadAlpha = true;
            // Shader values may lie outside 0..1. SetFractions marks the colour for clamping, but
            // the alpha has no such later step here, so 1.5 is cut to 1 at once.
            out.alpha = std::clamp(v[1], 0.0, 1.0);
        }
        return true;
    }
    const int expected = vec4 ? 4 : 3;
    if (args.count != expected)
        return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                        QStringLiteral("%1 takes %2 components").arg(Label(fn)).arg(expected));
    if (!ReadFractions(ctx, args, 0, args.count, fn, v, false))
        return false;
    SetFractions(out, ColorSpace::Srgb, v[0], v[1], v[2]);
    if (vec4) {
        out.hadAlpha = true;
        out.alpha = std::clamp(v[3], 0.0, 1.0);
    }
    return true;
}

// Ties the label of the first component to a colour space. Green and blue are labelled alike in
// all these forms, so the first label alone tells them apart.
struct LabelSet {
    const char *red;
    ColorSpace space;
};

// The labels a component list may start with, and the space each implies.
constexpr LabelSet kRedLabels[] = {
    {"red", ColorSpace::Srgb},
    {"srgbRed", ColorSpace::Srgb},
    {"calibratedRed", ColorSpace::Srgb},
    {"deviceRed", ColorSpace::Srgb},
    {"displayP3Red", ColorSpace::DisplayP3},
};

// The match is exact and minds the case. An argument without a label has an empty one and matches
// none of the names.
bool LabelIs(const CodeArg &a, const char *name)
{
    return a.label == QLatin1String(name);
}

// Labelled components from args.v[first]: red/green/blue or white, and an
// optional alpha or opacity.
bool ParseLabelled(Context &ctx, const CodeArgs &args, int first, QStringView fn, ColorSpace space,
                   Literal &out)
{
    // n can be 0, as in Color(.sRGB), so each look at a[0] below is guarded by a test of n.
    const int n = args.count - first;
    const CodeArg *a = args.v + first;
    double v[4] = {};
    auto alphaLabel = [](const CodeArg &arg) { return LabelIs(arg, "alpha") || LabelIs(arg, "opacity"); };
    if (n >= 1 &&
        (LabelIs(a[0], "white") || LabelIs(a[0], "calibratedWhite") || LabelIs(a[0], "deviceWhite"))) {
        // Short-circuiting keeps a[1] unread unless there is a second argument. The error points
        // at the last argument, which is either surplus or wrongly labelled.
        if (n > 2 || (n == 2 && !alphaLabel(a[1])))
            return ctx.Fail(a[n - 1].pos,
                            QStringLiteral("%1 takes white and an optional alpha").arg(Label(fn)));
        if (!ReadFractions(ctx, args, first, n, fn, v, false))
            return false;
        SetFractions(out, space, v[0], v[0], v[0]);
    } else {
        const LabelSet *red = nullptr;
        for (const LabelSet &set : kRedLabels)
            if (n >= 1 && LabelIs(a[0], set.red))
                red = &set;
        const bool known = red != nullptr;
        // The count is tested before the labels of a[1] to a[3], so only arguments that exist are
        // compared. The order is fixed as well: blue before green is refused.
        if (!known || n < 3 || n > 4 || !LabelIs(a[1], "green") || !LabelIs(a[2], "blue") ||
            (n == 4 && !alphaLabel(a[3])))
            return ctx.Fail(
                n ? a[0].pos : args.closePos,
                QStringLiteral("%1 takes red:, green:, blue: and an optional alpha:").arg(Label(fn)));
        if (!ReadFractions(ctx, args, first, n, fn, v, false))
            return false;
        // A space given as an argument wins over the label unless it is plain sRGB. So .displayP3
        // with red: is Display P3, and so is displayP3Red: when the caller passes sRGB.
        SetFractions(out, space == ColorSpace::Srgb ? red->space : space, v[0], v[1], v[2]);
    }
    // Both branches have refused an empty list, so n - 1 is a valid index. The alpha is last in
    // either form: v[1] after white, v[3] after blue.
    if (alphaLabel(a[n - 1])) {
        out.hadAlpha = true;
        out.alpha = std::clamp(v[n - 1], 0.0, 1.0);
    }
    return true;
}

// Compose: Color(0xAARRGGBB), Color(r, g, b[, a]) as integers 0..255 or
// floats 0..1, Color(red = ..., ...). SwiftUI: Color(red: ..., ...),
// Color(.sRGB, red: ..., ...), Color(white: ...).
bool ParseComposeOrSwiftColor(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    if (args.count == 0)
        return ctx.Fail(args.closePos, QStringLiteral("Color() needs a color"));
    // The forms are tried from the most distinct to the least: a lone hex number, a leading
    // .space, a colon label, and then three or four components.
    const CodeArg &a0 = args.v[0];
    if (args.count == 1 && a0.kind == ArgKind::Number && a0.isHex && a0.label.isEmpty()) {
        // The digits written decide, not the value: 0x0033E68C has eight digits and an alpha of 0,
        // while 0x33E68C has six and sets no alpha.
        if (a0.hexDigits == 8) {
            SetBytes(out, a0.hexValue >> 16 & 0xFF, a0.hexValue >> 8 & 0xFF, a0.hexValue & 0xFF);
            out.hadAlpha = true;
            out.alpha = (a0.hexValue >> 24 & 0xFF) / 255.0;
            return true;
        }
        if (a0.hexDigits == 6) {
            SetBytes(out, a0.hexValue >> 16 & 0xFF, a0.hexValue >> 8 & 0xFF, a0.hexValue & 0xFF);
            return true;
        }
        return ctx.Fail(a0.pos, QStringLiteral("Color(0x...) takes 8 hex digits (AARRGGBB) or 6 (RRGGBB)"));
    }
    if (a0.kind == ArgKind::Member) {
        // Needs no initial value, since each branch below either sets it or returns.
        ColorSpace space;
        if (a0.text == u"sRGB")
            space = ColorSpace::Srgb;
        else if (a0.text == u"sRGBLinear")
            space = ColorSpace::SrgbLinear;
        else if (a0.text == u"displayP3")
            space = ColorSpace::DisplayP3;
        else
            return ctx.Fail(a0.pos,
                            QStringLiteral("'.%1' is no color space of Color()").arg(a0.text.toString()));
        // Starting at 1 skips the colour space, so the components are read as if it were not
        // there.
        return ParseLabelled(ctx, args, 1, fn, space, out);
    }
    if (!a0.label.isEmpty() && a0.colonLabel)
        return ParseLabelled(ctx, args, 0, fn, ColorSpace::Srgb, out);
    // Compose, positional or with "name =" labels.
    if (args.count != 3 && args.count != 4)
        return ctx.Fail(a0.pos, QStringLiteral("Color() takes red, green, blue and an optional alpha"));
    // One number with a fraction turns the whole call into fractions. Color(1, 0, 0) is bytes and
    // nearly black; Color(1f, 0f, 0f) is full red.
    bool integers = true;
    for (int i = 0; i < args.count; ++i)
        integers = integers && args.v[i].kind == ArgKind::Number && args.v[i].isInteger;
    if (integers)
        return TakeBytes(ctx, args, fn, out);
    double v[4] = {};
    if (!ReadFractions(ctx, args, 0, args.count, fn, v, false))
        return false;
    SetFractions(out, ColorSpace::Srgb, v[0], v[1], v[2]);
    if (args.count == 4) {
        out.hadAlpha = true;
        // The range was not enforced when reading, so the alpha is brought into 0..1 here. The
        // colour is clamped through the mark that SetFractions leaves.
        out.alpha = std::clamp(v[3], 0.0, 1.0);
    }
    return true;
}

// Matched whole and by case. A name added here also needs a branch in ParseCodeFunction, or it is
// accepted first and then reported as unknown.
constexpr const char *kCodeFunctions[] = {
    "QColor",    "QColor::fromRgb", "QColor::fromRgba", "QColor::fromRgbF", "vec3",    "vec4", "glm::vec3",
    "glm::vec4", "Color",           "UIColor",          "NSColor",          "CGColor",
};

} // namespace

// Scales 0..65535 to 0..255 with rounding. For 13107 it computes (13107 - 51 + 128) >> 8 = 51.
// Taking off the high byte first keeps the top in range: 65535 gives 255, where adding 0x80 alone
// would give 256.
int SixteenBitTo8(int value)
{
    return (value - (value >> 8) + 0x80) >> 8;
}

bool IsCodeFunctionName(QStringView name)
{
    if (IsColorClassCall(name))
        return true;
    for (const char *f : kCodeFunctions)
        if (name == QLatin1String(f))
            return true;
    return false;
}

// Expects the lexer just after the opening parenthesis. The whole list is read before the function
// is looked at, so a syntax error is reported ahead of a wrong count or kind.
bool ParseCodeFunction(Context &ctx, Lexer &lexer, QStringView fn, int namePos, Literal &out)
{
    CodeArgs args;
    if (!ReadCodeArgs(ctx, lexer, args))
        return false;
    // The dotted and "new" keys are matched exactly here, ahead of the looser tests by prefix and
    // suffix below.
    if (IsColorClassCall(fn))
        return ParseColorClassCall(ctx, args, fn, namePos, out);
    if (fn.startsWith(u"QColor"))
        return ParseQColor(ctx, args, fn, out);
    if (fn.endsWith(u"vec3") || fn.endsWith(u"vec4"))
        return ParseVec(ctx, args, fn, out);
    if (fn == u"Color")
        return ParseComposeOrSwiftColor(ctx, args, fn, out);
    if (fn == u"UIColor" || fn == u"NSColor" || fn == u"CGColor") {
        if (args.count == 0 || args.v[0].label.isEmpty())
            return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                            QStringLiteral("%1 takes red:, green:, blue: and alpha:").arg(Label(fn)));
        return ParseLabelled(ctx, args, 0, fn, ColorSpace::Srgb, out);
    }
    return ctx.Fail(namePos, QStringLiteral("unknown function %1").arg(Label(fn)));
}

bool ParseQtGlobalName(Context &ctx, QStringView qualified, int pos, Literal &out)
{
    // The longer prefix is tried first because Qt:: also begins Qt::GlobalColor::, and cutting
    // only four characters there would leave GlobalColor::red as the name.
    QStringView name = qualified;
    if (name.startsWith(u"Qt::GlobalColor::"))
        name = name.sliced(17);
    else if (name.startsWith(u"Qt::"))
        name = name.sliced(4);
    else
        return ctx.Fail(pos, QStringLiteral("'%1' is no color").arg(qualified.toString()));
    const std::optional<qint32> value = FindQtGlobalColor(name);
    if (!value)
        return ctx.Fail(pos, QStringLiteral("'%1' is none of Qt's global colors").arg(qualified.toString()));
    out.resolve = Resolve::Exact;
    out.exact = *value;
    // The looked-up value fills only the exact colour, so the alpha of 0 has to be added by name.
    if (name.compare(u"transparent", Qt::CaseInsensitive) == 0) {
        out.hadAlpha = true;
        out.alpha = 0;
    }
    return true;
}

bool ParseQColorName(Context &ctx, QStringView name, int pos, Literal &out)
{
    if (!name.startsWith(u'#')) {
        // Handled ahead of the CSS lookup, because this name needs an alpha beside its colour:
        // black at alpha 0.
        if (name.compare(u"transparent", Qt::CaseInsensitive) == 0) {
            SetBytes(out, 0, 0, 0);
            out.hadAlpha = true;
            out.alpha = 0;
            return true;
        }
        const std::optional<qint32> value = FindCssNamedColor(name);
        if (!value)
            return ctx.Fail(pos, QStringLiteral("QColor knows no color named '%1'").arg(name.toString()));
        out.resolve = Resolve::Exact;
        out.exact = *value;
        return true;
    }
    // All digits are checked before any is used, so field below can add up HexDigitValue results
    // without meeting a negative one. The 2 in the error position skips the opening quote and the
    // #.
    const QStringView digits = name.sliced(1);
    for (qsizetype i = 0; i < digits.size(); ++i)
        if (HexDigitValue(digits[i].unicode()) < 0)
            return ctx.Fail(pos + 2 + int(i), QStringLiteral("'%1' is no hex digit").arg(digits[i]));
    // index counts fields and not digits: in 33E68C, field(1, 2) reads digits 2 and 3, E6, which
    // is 230.
    auto field = [&](int index, int width) {
        int v = 0;
        for (int k = 0; k < width; ++k)
            v = v * 16 + HexDigitValue(digits[index * width + k].unicode());
        return v;
    };
    switch (digits.size()) {
    case 3:
        // Times 17 doubles a digit: E is 14, and 14 * 17 = 238 = 0xEE.
        SetBytes(out, field(0, 1) * 17, field(1, 1) * 17, field(2, 1) * 17);
        return true;
    case 6:
        SetBytes(out, field(0, 2), field(1, 2), field(2, 2));
        return true;
    case 8: // #AARRGGBB in Qt's order
        // Field 0 is the alpha, so the colour starts at field 1: #8033E68C is 51, 230, 140 with an
        // alpha of 128/255.
        SetBytes(out, field(1, 2), field(2, 2), field(3, 2));
        out.hadAlpha = true;
        out.alpha = field(0, 2) / 255.0;
        return true;
    case 9: {
        auto widen = [](int v) { return v << 4 | v >> 8; }; // 12 bits to 16
        // Widening repeats the top digit at the low end, so 0x333 becomes 0x3333 and then 51, and
        // 0xFFF reaches the full 0xFFFF.
        SetBytes(out, SixteenBitTo8(widen(field(0, 3))), SixteenBitTo8(widen(field(1, 3))),
                 SixteenBitTo8(widen(field(2, 3))));
        return true;
    }
    case 12:
        SetBytes(out, SixteenBitTo8(field(0, 4)), SixteenBitTo8(field(1, 4)), SixteenBitTo8(field(2, 4)));
        return true;
    default:
        return ctx.Fail(
            pos + 1, QStringLiteral("QColor takes 3, 6, 8, 9 or 12 hex digits, not %1").arg(digits.size()));
    }
}

} // namespace tintora::literal
