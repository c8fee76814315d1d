// Colours as the Color classes of .NET, Android, Flutter and Java build
// them: Color.FromArgb(51, 230, 140), Color.rgb(...), Color.parseColor("#..."),
// Color.fromARGB(...), new Color(...), Color.decode("#..."). Each reads its
// arguments as that platform does, refusing what would not compile or would
// throw there.
#include "formats/CodeArgs.h"

#include <algorithm>
#include <array>

namespace tintora::literal
{

namespace
{

// Chooses between the int and the float reading of a call. A string or a name also gives false,
// and ReadFractions then refuses it with a message.
bool AllIntegers(const CodeArgs &args)
{
    for (int i = 0; i < args.count; ++i)
        if (args.v[i].kind != ArgKind::Number || !args.v[i].isInteger)
            return false;
    return true;
}

// A 32-bit int as code writes it: 0xAARRGGBB, or decimal, negative where the
// top bit is set (-13375860 is 0xFF33E68C).
bool ReadInt32(Context &ctx, const CodeArg &a, QStringView fn, quint32 &value)
{
    if (a.kind != ArgKind::Number || !a.isInteger)
        return ctx.Fail(a.pos, QStringLiteral("%1 takes a whole number here").arg(Label(fn)));
    if (a.isHex) {
        // Counts digits, leading zeros included. Without this limit the cast below would drop
        // everything above 32 bits unnoticed.
        if (a.hexDigits > 8)
            return ctx.Fail(a.pos, QStringLiteral("%1 takes at most 8 hex digits").arg(Label(fn)));
        value = quint32(a.hexValue);
        return true;
    }
    // The range joins that of a signed and an unsigned int, because the same bits may be written
    // either way.
    if (a.value < -2147483648.0 || a.value > 4294967295.0)
        return ctx.Fail(a.pos, QStringLiteral("%1 takes a number that fits 32 bits").arg(Label(fn)));
    // A negative value is moved up by 2^32: -13375860 becomes 4281591436, which is 0xFF33E68C. It
    // goes through a signed 64-bit integer because converting a negative double straight to an
    // unsigned type is undefined.
    value = a.value < 0 ? quint32(qint64(a.value) + (qint64(1) << 32)) : quint32(a.value);
    return true;
}

// Without withAlpha the top byte is dropped and the literal's alpha fields stay untouched, so a
// value that merely lacks an alpha does not turn transparent.
void SetArgb(Literal &out, quint32 argb, bool withAlpha)
{
    SetBytes(out, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
    if (withAlpha) {
        out.hadAlpha = true;
        out.alpha = (argb >> 24) / 255.0;
    }
}

// Callers run this before they index the arguments, which is what makes their fixed indexes valid.
// The text in what completes the message "name() takes ...".
bool Count(Context &ctx, const CodeArgs &args, QStringView fn, std::initializer_list<int> counts,
           const char *what)
{
    if (std::find(counts.begin(), counts.end(), args.count) != counts.end())
        return true;
    return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                    QStringLiteral("%1 takes %2").arg(Label(fn), QLatin1String(what)));
}

// The bytes a, r, g, b with the alpha first, as FromArgb and fromARGB take them.
bool TakeAlphaFirstBytes(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    int bytes[4] = {};
    if (!ReadBytes(ctx, args, fn, bytes, 4))
        return false;
    // Everything is shifted by one against TakeBytes: 128, 51, 230, 140 is the colour 51, 230, 140
    // with an alpha of 128/255. The caller must have made sure of four arguments.
    SetBytes(out, bytes[1], bytes[2], bytes[3]);
    out.hadAlpha = true;
    out.alpha = bytes[0] / 255.0;
    return true;
}

// System.Drawing: FromArgb(argb), FromArgb(r, g, b), FromArgb(a, r, g, b);
// WPF: FromRgb(r, g, b), FromScRgb(a, r, g, b) in linear light.
bool ParseDotNet(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    // && stops at the first failure, so TakeBytes runs only with exactly three arguments and no
    // second error is raised.
    if (fn == u"Color.FromRgb")
        return Count(ctx, args, fn, {3}, "red, green and blue from 0 to 255") &&
               TakeBytes(ctx, args, fn, out);
    if (fn == u"Color.FromScRgb") {
        double v[4] = {};
        if (!Count(ctx, args, fn, {4}, "alpha, red, green and blue") ||
            !ReadFractions(ctx, args, 0, 4, fn, v, false))
            return false;
        // The components are linear light, so they carry their own space and are not turned into
        // bytes here. They may lie outside 0..1 and are kept so; only the alpha, first in the
        // list, is clamped.
        SetFractions(out, ColorSpace::SrgbLinear, v[1], v[2], v[3]);
        out.hadAlpha = true;
        out.alpha = std::clamp(v[0], 0.0, 1.0);
        return true;
    }
    // What is left is FromArgb, whose meaning depends on the count alone.
    if (!Count(ctx, args, fn, {1, 3, 4}, "an ARGB value, red, green and blue, or alpha, red, green and blue"))
        return false;
    if (args.count == 1) {
        quint32 argb = 0;
        if (!ReadInt32(ctx, args.v[0], fn, argb))
            return false;
        // The single value always carries its alpha, so FromArgb(0x33E68C), with a top byte of 0,
        // is fully transparent.
        SetArgb(out, argb, true);
        return true;
    }
    if (args.count == 3)
        return TakeBytes(ctx, args, fn, out);
    return TakeAlphaFirstBytes(ctx, args, fn, out);
}

// Android: rgb(r, g, b) and argb(a, r, g, b), as ints 0..255 or floats 0..1.
bool ParseAndroid(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    const bool withAlpha = fn == u"Color.argb";
    if (!Count(ctx, args, fn, {withAlpha ? 4 : 3},
               withAlpha ? "alpha, red, green and blue" : "red, green and blue"))
        return false;
    // Whole numbers mean 0..255 and anything else 0..1: Color.rgb(1, 0, 0) is nearly black,
    // Color.rgb(1f, 0f, 0f) full red.
    if (AllIntegers(args)) {
        if (!withAlpha)
            return TakeBytes(ctx, args, fn, out);
        return TakeAlphaFirstBytes(ctx, args, fn, out);
    }
    double v[4] = {};
    // The range is enforced here, so the alpha can be stored below without a clamp.
    if (!ReadFractions(ctx, args, 0, args.count, fn, v, true))
        return false;
    // With argb the alpha sits in v[0] and moves the colour up by one.
    const int first = withAlpha ? 1 : 0;
    SetFractions(out, ColorSpace::Srgb, v[first], v[first + 1], v[first + 2]);
    if (withAlpha) {
        out.hadAlpha = true;
        out.alpha = v[0];
    }
    return true;
}

// rgb is written 0xRRGGBB, with red on top, the reverse of what SetBytes packs. It therefore has
// to go through SetArgb and cannot be stored as it is.
struct AndroidName {
    const char *name;
    quint32 rgb;
};

// The names Color.parseColor knows, with Android's own greys.
constexpr AndroidName kAndroidNames[] = {
    {"black", 0x000000},  {"darkgray", 0x444444},  {"darkgrey", 0x444444},  {"gray", 0x888888},
    {"grey", 0x888888},   {"lightgray", 0xCCCCCC}, {"lightgrey", 0xCCCCCC}, {"white", 0xFFFFFF},
    {"red", 0xFF0000},    {"green", 0x00FF00},     {"blue", 0x0000FF},      {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},   {"aqua", 0x00FFFF},      {"fuchsia", 0xFF00FF},
    {"lime", 0x00FF00},   {"maroon", 0x800000},    {"navy", 0x000080},      {"olive", 0x808000},
    {"purple", 0x800080}, {"silver", 0xC0C0C0},    {"teal", 0x008080},
};

// Each digit adds four bits, so beyond eight digits the first ones would be shifted out. The
// caller checks the length beforehand. value is meaningful only when this returns true.
bool ReadHexText(QStringView digits, quint32 &value)
{
    value = 0;
    for (QChar c : digits) {
        const int d = HexDigitValue(c.unicode());
        if (d < 0)
            return false;
        value = value << 4 | quint32(d);
    }
    return true;
}

// Android: parseColor("#RRGGBB"), parseColor("#AARRGGBB") or a name.
bool ParseParseColor(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    if (args.count != 1 || args.v[0].kind != ArgKind::String)
        return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                        QStringLiteral("%1 takes a string").arg(Label(fn)));
    const QStringView s = args.v[0].text;
    const int pos = args.v[0].pos;
    if (s.startsWith(u'#')) {
        quint32 v = 0;
        // The sizes include the #. The length test stands first so that ReadHexText never sees
        // more than eight digits.
        if ((s.size() != 7 && s.size() != 9) || !ReadHexText(s.sliced(1), v))
            return ctx.Fail(pos, QStringLiteral("%1 takes #RRGGBB or #AARRGGBB").arg(Label(fn)));
        // With six digits the top byte is 0 only because nothing was written there, so it must not
        // be taken as an alpha.
        SetArgb(out, v, s.size() == 9);
        return true;
    }
    for (const AndroidName &n : kAndroidNames)
        if (s.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            // The table holds no alpha either, hence false.
            SetArgb(out, n.rgb, false);
            return true;
        }
    return ctx.Fail(pos, QStringLiteral("%1 knows no color named '%2'").arg(Label(fn), s.toString()));
}

// Flutter: fromARGB(a, r, g, b) and fromRGBO(r, g, b, opacity).
bool ParseFlutter(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    // The other name that comes here is Color.fromRGBO, which mixes two scales: three bytes and
    // then a fraction.
    if (fn == u"Color.fromARGB")
        return Count(ctx, args, fn, {4}, "alpha, red, green and blue from 0 to 255") &&
               TakeAlphaFirstBytes(ctx, args, fn, out);
    if (!Count(ctx, args, fn, {4}, "red, green and blue from 0 to 255 and an opacity from 0 to 1"))
        return false;
    int bytes[4] = {};
    double opacity[4] = {};
    // The opacity is the fourth argument, index 3, and lands in opacity[0]. It may be written 1 as
    // well as 1.0, but not as hex.
    if (!ReadBytes(ctx, args, fn, bytes, 3) || !ReadFractions(ctx, args, 3, 1, fn, opacity, true))
        return false;
    SetBytes(out, bytes[0], bytes[1], bytes[2]);
    out.hadAlpha = true;
    out.alpha = opacity[0];
    return true;
}

// java.awt.Color: (rgb), (argb, hasAlpha), (r, g, b[, a]) as ints 0..255 or
// floats 0..1.
bool ParseJavaConstructor(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    if (!Count(ctx, args, fn, {1, 2, 3, 4}, "an RGB value or red, green, blue and an optional alpha"))
        return false;
    // One or two arguments mean a packed value, three or four mean components. The paths do not
    // overlap, so a pair is never taken for two components.
    if (args.count <= 2) {
        quint32 rgb = 0;
        if (!ReadInt32(ctx, args.v[0], fn, rgb))
            return false;
        // Without the flag the top byte is ignored: new Color(0x8033E68C) sets no alpha, while a
        // second argument of true gives it 128/255.
        bool hasAlpha = false;
        if (args.count == 2) {
            const CodeArg &flag = args.v[1];
            if (flag.kind != ArgKind::Name || (flag.text != u"true" && flag.text != u"false"))
                return ctx.Fail(flag.pos, QStringLiteral("%1 takes true or false here").arg(Label(fn)));
            hasAlpha = flag.text == u"true";
        }
        SetArgb(out, rgb, hasAlpha);
        return true;
    }
    // As with Android, one float makes all components fractions, so new Color(1, 1, 1) is nearly
    // black.
    if (AllIntegers(args))
        return TakeBytes(ctx, args, fn, out);
    double v[4] = {};
    if (!ReadFractions(ctx, args, 0, args.count, fn, v, true))
        return false;
    SetFractions(out, ColorSpace::Srgb, v[0], v[1], v[2]);
    if (args.count == 4) {
        out.hadAlpha = true;
        out.alpha = v[3];
    }
    return true;
}

// Java: Color.decode reads its string as Integer.decode does: an optional
// sign, then #, 0x or 0X and hex digits, 0 and octal digits, or decimal. So
// "#fff" is 0x000FFF there, not CSS's #FFFFFF.
bool ParseJavaDecode(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    if (args.count != 1 || args.v[0].kind != ArgKind::String)
        return ctx.Fail(args.count ? args.v[0].pos : args.closePos,
                        QStringLiteral("%1 takes a string").arg(Label(fn)));
    QStringView s = args.v[0].text;
    const int pos = args.v[0].pos;
    // The sign comes off before the prefix is looked at, so "-0x1" is read as hex and then
    // negated.
    const bool negative = s.startsWith(u'-');
    if (negative || s.startsWith(u'+'))
        s = s.sliced(1);
    int radix = 10;
    if (s.startsWith(u'#')) {
        radix = 16;
        s = s.sliced(1);
    } else if (s.startsWith(u"0x") || s.startsWith(u"0X")) {
        radix = 16;
        // This branch has to precede the octal one, since 0x also starts with 0.
        s = s.sliced(2);
    } else if (s.size() > 1 && s.startsWith(u'0')) {
        // The size test above keeps a lone "0" decimal; stripping its only digit would leave
        // nothing to read. "010" is octal and gives 8.
        radix = 8;
        s = s.sliced(1);
    }
    qint64 v = 0;
    for (QChar c : s) {
        const int d = HexDigitValue(c.unicode());
        // HexDigitValue knows all hex digits, so the radix has to rule out the rest: 8 in an octal
        // number, F in a decimal one.
        if (d < 0 || d >= radix)
            return ctx.Fail(pos, QStringLiteral("%1 takes a number such as \"#33E68C\"").arg(Label(fn)));
        v = v * radix + d;
        // Stops a long string from overflowing v. Before each step v is at most 2^31, so one more
        // digit fits easily in 64 bits, and a value past the limit is refused just below.
        if (v > 2147483648LL)
            break;
    }
    // An empty rest comes from "", "-" or "#". "#FF33E68C" is refused as well: 4281591436 is above
    // 2147483647. The negative side reaches one further, as an int does.
    if (s.isEmpty() || v > (negative ? 2147483648LL : 2147483647LL))
        return ctx.Fail(pos, QStringLiteral("%1 takes a number that fits an int").arg(Label(fn)));
    // Negative numbers wrap to their 32-bit pattern: "-1" is 0xFFFFFFFF, and without its top byte
    // that is white.
    const quint32 rgb = quint32(negative ? -v : v);
    SetArgb(out, rgb, false);
    return true;
}

// Spelled as CodeCallKey returns them, and compared by case: Color.FromArgb and Color.fromARGB are
// different platforms. Each entry needs a branch in ParseColorClassCall.
constexpr std::array<const char *, 10> kColorClassCalls = {
    "Color.FromArgb",   "Color.FromRgb",  "Color.FromScRgb", "Color.rgb",    "Color.argb",
    "Color.parseColor", "Color.fromARGB", "Color.fromRGBO",  "Color.decode", "new Color",
};

} // namespace

QString CodeCallKey(QStringView chain)
{
    QStringView rest = chain.trimmed();
    // The blank is required so that a name which merely begins with "new" is not taken for a
    // constructor. The size is tested first because rest[3] needs a fourth character.
    const bool constructed = rest.startsWith(u"new") && rest.size() > 3 && IsBlank(rest[3].unicode());
    if (constructed)
        rest = rest.sliced(3).trimmed();
    const qsizetype lastDot = rest.lastIndexOf(u'.');
    // Rebuilding with a single space makes "new   Color" and "new Color" the same key.
    if (lastDot < 0)
        return constructed ? QStringLiteral("new ") + rest.toString() : rest.toString();
    const QStringView last = rest.sliced(lastDot + 1).trimmed();
    // For a constructor the last part is the class itself, so the packages before it are dropped:
    // new java.awt.Color becomes new Color.
    if (constructed)
        return QStringLiteral("new ") + last.toString();
    const QStringView before = rest.first(lastDot).trimmed();
    // When there is no further dot lastIndexOf returns -1, and the + 1 turns that into 0, so the
    // whole of before is the class. For System.Drawing.Color.FromArgb it leaves Color.
    const QStringView owner = before.sliced(before.lastIndexOf(u'.') + 1).trimmed();
    return owner.toString() + u'.' + last.toString();
}

bool IsColorClassCall(QStringView key)
{
    for (const char *k : kColorClassCalls)
        if (key == QLatin1String(k))
            return true;
    return false;
}

// Expects a key that IsColorClassCall has accepted. The prefix tests below are broader than the
// list and rely on that check.
bool ParseColorClassCall(Context &ctx, const CodeArgs &args, QStringView key, int namePos, Literal &out)
{
    // The capital F matters: the test minds the case, so Flutter's fromARGB and fromRGBO pass it
    // by and reach their own branch.
    if (key.startsWith(u"Color.From"))
        return ParseDotNet(ctx, args, key, out);
    if (key == u"Color.rgb" || key == u"Color.argb")
        return ParseAndroid(ctx, args, key, out);
    if (key == u"Color.parseColor")
        return ParseParseColor(ctx, args, key, out);
    if (key == u"Color.fromARGB" || key == u"Color.fromRGBO")
        return ParseFlutter(ctx, args, key, out);
    if (key == u"Color.decode")
        return ParseJavaDecode(ctx, args, key, out);
    if (key.startsWith(u"new "))
        return ParseJavaConstructor(ctx, args, key, out);
    return ctx.Fail(namePos, QStringLiteral("unknown function %1").arg(Label(key)));
}

} // namespace tintora::literal
