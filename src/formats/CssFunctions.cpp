// CSS Color 4's colour functions: rgb(), rgba(), hsl(), hsla(), hwb(), lab(),
// lch(), oklab(), oklch() and color(), in the comma (legacy) and the space
// syntax with CSS's rules on what each position takes.
#include "formats/LiteralForms.h"

#include <algorithm>
#include <cmath>

namespace tintora::literal
{

namespace
{

// None is the keyword none, kept apart from 0 because the comma form has to refuse it while the
// blank form reads it as 0.
enum class ArgType { Number, Percent, Angle, None };

struct Arg {
    ArgType type = ArgType::Number;
    double value = 0; // angles in degrees
    int pos = 0;
};

// Three coordinates plus the alpha that the comma form writes as a fourth value.
constexpr int kMaxArgs = 4;

// The arguments as written, before a function gives them a meaning. ReadArgs fills it and, in the
// comma form, moves a fourth value into alpha, so later checks see 3 as the right count in both
// forms.
struct Args {
    Arg v[kMaxArgs];
    int count = 0; // the values before any '/'
    bool commas = false;
    bool hasAlpha = false;
    Arg alpha;
    // Position of the ')', used as the error position when values are missing.
    int closePos = 0;
};

enum class Function { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch, Color };

struct FunctionName {
    const char *name;
    const char *label; // for messages
    Function function;
};

// The names with a trailing a map to the same Function as those without; alpha is optional in
// both, and only the label in messages differs.
constexpr FunctionName kFunctions[] = {
    {"rgb", "rgb()", Function::Rgb},       {"rgba", "rgba()", Function::Rgb},
    {"hsl", "hsl()", Function::Hsl},       {"hsla", "hsla()", Function::Hsl},
    {"hwb", "hwb()", Function::Hwb},       {"lab", "lab()", Function::Lab},
    {"lch", "lch()", Function::Lch},       {"oklab", "oklab()", Function::Oklab},
    {"oklch", "oklch()", Function::Oklch}, {"color", "color()", Function::Color},
};

// Gives a pointer into the constant table, or nullptr for an unknown name.
const FunctionName *FindFunction(QStringView name)
{
    for (const FunctionName &f : kFunctions)
        if (EqualsFolded(name, f.name))
            return &f;
    return nullptr;
}

using Fn = QLatin1String;

struct PredefinedSpace {
    const char *name;
    ColorSpace space;
};

// xyz and xyz-d65 name the same space. IsCssColorSpaceName and ParseColorFunction both read this
// table, so a new entry is recognized and parsed at once.
constexpr PredefinedSpace kPredefined[] = {
    {"srgb", ColorSpace::Srgb},
    {"srgb-linear", ColorSpace::SrgbLinear},
    {"display-p3", ColorSpace::DisplayP3},
    {"display-p3-linear", ColorSpace::DisplayP3Linear},
    {"a98-rgb", ColorSpace::A98Rgb},
    {"prophoto-rgb", ColorSpace::ProphotoRgb},
    {"rec2020", ColorSpace::Rec2020},
    {"xyz", ColorSpace::XyzD65},
    {"xyz-d50", ColorSpace::XyzD50},
    {"xyz-d65", ColorSpace::XyzD65},
};

// Degrees per unit of the CSS angle units.
bool AngleInDegrees(QStringView unit, double value, double &degrees)
{
    // 100grad and 0.25turn both become 90. An unknown unit returns false and leaves degrees
    // untouched.
    if (EqualsFolded(unit, "deg"))
        degrees = value;
    else if (EqualsFolded(unit, "rad"))
        degrees = value * 180 / 3.14159265358979323846;
    else if (EqualsFolded(unit, "grad"))
        degrees = value * 0.9;
    else if (EqualsFolded(unit, "turn"))
        degrees = value * 360;
    else
        return false;
    return true;
}

QString Describe(const Token &t)
{
    if (t.kind == TokenKind::End)
        return QStringLiteral("the end");
    return QStringLiteral("'%1'").arg(t.text.isEmpty() ? QStringLiteral("?") : t.text.toString());
}

// Takes one token and sorts it into the argument types, or reports through ctx why it cannot be a
// value. Whether the type fits its position is decided later by the function's own parser.
bool ReadArg(Context &ctx, Lexer &lexer, Fn fn, Arg &arg)
{
    const Token t = lexer.Next();
    arg.pos = t.begin;
    if (t.kind == TokenKind::Number) {
        if (t.isHex)
            return ctx.Fail(t.begin, QStringLiteral("CSS numbers are decimal, not hex"));
        arg.value = t.value;
        if (t.unit.isEmpty()) {
            arg.type = ArgType::Number;
        } else if (t.unit == u"%") {
            arg.type = ArgType::Percent;
        } else if (AngleInDegrees(t.unit, t.value, arg.value)) {
            // The call writes the converted degrees into arg.value, so no unit has to be tracked
            // from here on: 0.5turn is stored as 180.
            arg.type = ArgType::Angle;
        } else {
            // Points at the unit instead of the number: for 12px the text has 4 characters and the
            // unit 2, so the position moves on by 2.
            return ctx.Fail(t.begin + int(t.text.size() - t.unit.size()),
                            QStringLiteral("'%1' is no unit a color takes").arg(t.unit.toString()));
        }
        return true;
    }
    if (t.kind == TokenKind::Ident) {
        // Tested before the keyword, so that a nested call such as calc(...) gets a message of its
        // own.
        if (lexer.Peek().kind == TokenKind::OpenParen)
            return ctx.Fail(t.begin,
                            QStringLiteral("%1() is not supported here: write the number").arg(t.text));
        if (EqualsFolded(t.text, "none")) {
            arg.type = ArgType::None;
            return true;
        }
        return ctx.Fail(t.begin, QStringLiteral("'%1' is no value of %2").arg(t.text.toString(), fn));
    }
    // The lexer's own error says more than a missing value would, so it goes first.
    if (t.kind == TokenKind::Other && !lexer.Error().isEmpty())
        return ctx.Fail(lexer);
    if (t.kind == TokenKind::End)
        return ctx.Fail(t.begin, QStringLiteral("%1 is not closed: ')' is missing").arg(fn));
    return ctx.Fail(t.begin, QStringLiteral("a value is missing before %1").arg(Describe(t)));
}

// Values separated by commas throughout or by blanks throughout, an alpha
// after a comma or a '/', up to the closing parenthesis.
bool ReadArgs(Context &ctx, Lexer &lexer, Fn fn, Args &args)
{
    // blanks is set once two values stand next to each other, slash once a '/' was read. Together
    // with args.commas they decide which separators may still follow.
    bool blanks = false;
    bool slash = false;
    for (;;) {
        Arg arg;
        if (!ReadArg(ctx, lexer, fn, arg))
            return false;
        if (slash) {
            args.alpha = arg;
            args.hasAlpha = true;
        } else {
            // A fourth value is stored in the blank form too, where CheckCount rejects it; a fifth
            // would run past the array.
            if (args.count == kMaxArgs)
                return ctx.Fail(arg.pos, QStringLiteral("%1 has too many values").arg(fn));
            args.v[args.count++] = arg;
        }
        // Only peeked at, since with blanks as separators this token is already the next value and
        // ReadArg must still find it.
        const Token sep = lexer.Peek();
        switch (sep.kind) {
        case TokenKind::CloseParen:
            lexer.Next();
            args.closePos = sep.begin;
            // rgb(1, 2, 3, 0.5) arrives with four values and leaves with three and an alpha of
            // 0.5. In rgb(1 2 3 0.5) the count stays 4, because the blank form takes an alpha only
            // after '/'.
            if (args.commas && args.count == 4) {
                args.alpha = args.v[3];
                args.hasAlpha = true;
                args.count = 3;
            }
            return true;
        case TokenKind::Comma:
            lexer.Next();
            if (blanks || slash)
                return ctx.Fail(sep.begin, QStringLiteral("commas must separate all the values or none"));
            // The loop now demands another value, so a trailing comma as in rgb(1, 2, 3,) fails in
            // ReadArg at the ')'.
            args.commas = true;
            break;
        case TokenKind::Slash:
            lexer.Next();
            if (args.commas)
                return ctx.Fail(sep.begin,
                                QStringLiteral("the comma form takes its alpha after a comma, not '/'"));
            if (slash)
                return ctx.Fail(sep.begin, QStringLiteral("only one '/' may come before the alpha"));
            // The next value goes to alpha, and after it only ')' is accepted.
            slash = true;
            break;
        case TokenKind::End:
            if (!lexer.Error().isEmpty())
                return ctx.Fail(lexer);
            return ctx.Fail(sep.begin, QStringLiteral("%1 is not closed: ')' is missing").arg(fn));
        // Any other token counts as the start of a value after a blank; ReadArg judges it in the
        // next round.
        default:
            if (slash)
                return ctx.Fail(sep.begin, QStringLiteral("only one alpha value may follow '/'"));
            if (args.commas)
                return ctx.Fail(sep.begin, QStringLiteral("commas must separate all the values or none"));
            blanks = true;
            break;
        }
    }
}

bool CheckCount(Context &ctx, const Args &args, Fn fn)
{
    if (args.count == 3)
        return true;
    // Too many values point at the fourth, which exists whenever the count exceeds 3; too few
    // point at the ')'.
    const int pos = args.count > 3 ? args.v[3].pos : args.closePos;
    return ctx.Fail(
        pos, QStringLiteral("%1 takes 3 values and an optional alpha, not %2").arg(fn).arg(args.count));
}

// Without an alpha it succeeds and leaves out's alpha fields as they were. The parsers call it
// last, so a bad alpha fails after the coordinates are written; out counts only when the result is
// true.
bool ReadAlpha(Context &ctx, const Args &args, Literal &out)
{
    if (!args.hasAlpha)
        return true;
    const Arg &a = args.alpha;
    double alpha = 0;
    switch (a.type) {
    case ArgType::Number:
        alpha = a.value;
        break;
    case ArgType::Percent:
        alpha = a.value / 100;
        break;
    case ArgType::None:
        alpha = 0;
        break;
    case ArgType::Angle:
        return ctx.Fail(a.pos, QStringLiteral("an alpha is a number or a percentage, not an angle"));
    }
    out.hadAlpha = true;
    // Alphas out of range are limited, not refused: 150% becomes 1 and -0.2 becomes 0.
    out.alpha = std::clamp(alpha, 0.0, 1.0);
    return true;
}

// A number, a percentage (scaled so that 100% is `hundredPercent`) or none.
bool NumberOrPercent(Context &ctx, const Arg &a, double hundredPercent, Fn fn, double &value)
{
    // 50% is 0.2 where 100% stands for 0.4, and 62.5 where it stands for 125. No range is checked
    // here; callers that need a limit apply it themselves.
    switch (a.type) {
    case ArgType::Number:
        value = a.value;
        return true;
    case ArgType::Percent:
        // Exact where a percentage is the number itself, so that what the
        // formatters write reads back bit for bit.
        value = hundredPercent == 100 ? a.value : a.value / 100 * hundredPercent;
        return true;
    case ArgType::None:
        value = 0;
        return true;
    case ArgType::Angle:
        break;
    }
    return ctx.Fail(a.pos, QStringLiteral("%1 takes an angle only for a hue").arg(fn));
}

bool Hue(Context &ctx, const Arg &a, double &degrees)
{
    switch (a.type) {
    case ArgType::Number:
    // ReadArg has already turned angles into degrees, so a bare number counts as degrees: -90 and
    // 0.75turn both give 270.
    case ArgType::Angle:
        degrees = NormalizeHue(a.value);
        return true;
    case ArgType::None:
        degrees = 0;
        return true;
    case ArgType::Percent:
        break;
    }
    return ctx.Fail(a.pos, QStringLiteral("a hue is a number or an angle, not a percentage"));
}

bool CheckNoCommas(Context &ctx, const Args &args, Fn fn)
{
    if (!args.commas)
        return true;
    // The first value exists, because commas is set only after one has been read.
    return ctx.Fail(args.v[0].pos,
                    QStringLiteral("%1 has no comma form: separate the values with blanks").arg(fn));
}

bool CheckLegacy(Context &ctx, const Args &args)
{
    for (int i = 0; i < args.count; ++i)
        if (args.v[i].type == ArgType::None)
            return ctx.Fail(args.v[i].pos, QStringLiteral("the comma form cannot use none"));
    // ReadArgs has moved a fourth value out of the array, so the loop above does not see the
    // alpha.
    if (args.hasAlpha && args.alpha.type == ArgType::None)
        return ctx.Fail(args.alpha.pos, QStringLiteral("the comma form cannot use none"));
    return true;
}

bool ParseRgb(Context &ctx, const Args &args, Fn fn, Literal &out)
{
    if (!CheckCount(ctx, args, fn))
        return false;
    for (int i = 0; i < 3; ++i)
        if (args.v[i].type == ArgType::Angle)
            return ctx.Fail(args.v[i].pos, QStringLiteral("%1 takes no angles").arg(fn));
    if (args.commas) {
        if (!CheckLegacy(ctx, args))
            return false;
        // Angles and none are already ruled out, so comparing with the first type is enough:
        // rgb(100%, 0, 0) fails at its second value.
        for (int i = 1; i < 3; ++i)
            if (args.v[i].type != args.v[0].type)
                return ctx.Fail(args.v[i].pos,
                                QStringLiteral("the comma form cannot mix numbers and percentages"));
    }
    for (int i = 0; i < 3; ++i) {
        const Arg &a = args.v[i];
        // 255 and 100% both become 1, and none becomes 0. 510 gives 2, which the next step cuts to
        // 1.
        const double v = a.type == ArgType::Number    ? a.value / 255
                         : a.type == ArgType::Percent ? a.value / 100
                                                      : 0;
        out.coords[i] = std::clamp(v, 0.0, 1.0); // CSS clamps rgb() when it parses it
    }
    out.space = ColorSpace::Srgb;
    out.resolve = Resolve::Clamp;
    return ReadAlpha(ctx, args, out);
}

// Serves both functions, as each reads a hue and two percentages and ends as sRGB; hwb rules out
// the comma form and skips the saturation limit.
bool ParseHslOrHwb(Context &ctx, const Args &args, Fn fn, bool hwb, Literal &out)
{
    if (!CheckCount(ctx, args, fn))
        return false;
    if (hwb && !CheckNoCommas(ctx, args, fn))
        return false;
    if (args.commas) {
        if (!CheckLegacy(ctx, args))
            return false;
        // Starts at the second value, since the hue may be a plain number. An angle passes here
        // and is turned down by NumberOrPercent below. The message can name hsl() because hwb()
        // with commas has already failed.
        for (int i = 1; i < 3; ++i)
            if (args.v[i].type == ArgType::Number)
                return ctx.Fail(args.v[i].pos,
                                QStringLiteral("the comma form of hsl() needs percentages for saturation and "
                                               "lightness"));
    }
    if (!Hue(ctx, args.v[0], out.coords[0]))
        return false;
    for (int i = 1; i < 3; ++i)
        if (!NumberOrPercent(ctx, args.v[i], 100, fn, out.coords[i]))
            return false;
    if (!hwb)
        out.coords[1] = std::max(out.coords[1], 0.0); // a negative saturation counts as 0
    // Turned into sRGB at once, so out does not keep the hue. Values may still lie outside 0..1:
    // hsl(0 0% 120%) gives 1.2 in each channel.
    out.coords = hwb ? HwbToSrgb(out.coords) : HslToSrgb(out.coords);
    out.space = ColorSpace::Srgb;
    out.resolve = Resolve::Clamp;
    return ReadAlpha(ctx, args, out);
}

// lab(), lch(), oklab(), oklch(): lightness clamped, chroma at least 0.
bool ParseLabLike(Context &ctx, const Args &args, Fn fn, Function f, Literal &out)
{
    if (!CheckCount(ctx, args, fn) || !CheckNoCommas(ctx, args, fn))
        return false;
    const bool ok = f == Function::Oklab || f == Function::Oklch;
    const bool polar = f == Function::Lch || f == Function::Oklch;
    const double lightnessMax = ok ? 1 : 100;
    // What 100% stands for in the second value, and for lab() and oklab() in the third too: 0.4 in
    // the OK spaces, 150 for lch() and 125 for lab().
    const double second = ok ? 0.4 : (polar ? 150 : 125);
    double l = 0, a = 0, b = 0;
    if (!NumberOrPercent(ctx, args.v[0], lightnessMax, fn, l) ||
        !NumberOrPercent(ctx, args.v[1], second, fn, a))
        return false;
    // In the polar forms a holds the chroma and b the hue in degrees.
    if (polar) {
        if (!Hue(ctx, args.v[2], b))
            return false;
        a = std::max(a, 0.0);
    } else if (!NumberOrPercent(ctx, args.v[2], second, fn, b)) {
        return false;
    }
    // Only the lightness has an upper limit; a, b and chroma may go beyond what 100% stands for.
    out.coords = {std::clamp(l, 0.0, lightnessMax), a, b};
    out.space = f == Function::Lab     ? ColorSpace::Lab
                : f == Function::Lch   ? ColorSpace::Lch
                : f == Function::Oklab ? ColorSpace::Oklab
                                       : ColorSpace::Oklch;
    out.resolve = Resolve::GamutMap;
    return ReadAlpha(ctx, args, out);
}

bool ParseColorFunction(Context &ctx, Lexer &lexer, Literal &out)
{
    const Fn fn("color()");
    const Token space = lexer.Next();
    if (space.kind != TokenKind::Ident) {
        if (!lexer.Error().isEmpty())
            return ctx.Fail(lexer);
        return ctx.Fail(space.begin,
                        QStringLiteral("color() starts with a color space such as srgb or display-p3"));
    }
    const PredefinedSpace *found = nullptr;
    for (const PredefinedSpace &p : kPredefined)
        if (EqualsFolded(space.text, p.name))
            found = &p;
    if (!found)
        return ctx.Fail(space.begin, QStringLiteral("'%1' is no color space of color()").arg(space.text));
    Args args;
    // For color(srgb) ReadArgs would complain about a value missing before ')'. Here CheckCount
    // fails instead and says that 3 values are needed, not 0.
    if (lexer.Peek().kind == TokenKind::CloseParen) {
        args.closePos = lexer.Next().begin;
        return CheckCount(ctx, args, fn);
    }
    if (!ReadArgs(ctx, lexer, fn, args) || !CheckCount(ctx, args, fn) || !CheckNoCommas(ctx, args, fn))
        return false;
    // The scale 1 makes 50% the same as 0.5, for the XYZ names too. Nothing is clamped, so
    // color(srgb 1.2 0 0) keeps its 1.2.
    for (int i = 0; i < 3; ++i)
        if (!NumberOrPercent(ctx, args.v[i], 1, fn, out.coords[i]))
            return false;
    out.space = found->space;
    out.resolve = Resolve::GamutMap;
    return ReadAlpha(ctx, args, out);
}

} // namespace

// Knows only the names usable inside color(); lab or hsl give false although they are functions.
bool IsCssColorSpaceName(QStringView name)
{
    for (const PredefinedSpace &p : kPredefined)
        if (EqualsFolded(name, p.name))
            return true;
    return false;
}

bool IsCssFunctionName(QStringView name)
{
    return FindFunction(name) != nullptr;
}

// Expects the name and its '(' to be consumed already, so that the next token is the first
// argument. On success the ')' has been consumed as well.
bool ParseCssFunction(Context &ctx, Lexer &lexer, const Token &name, Literal &out)
{
    const FunctionName *f = FindFunction(name.text);
    if (!f)
        return ctx.Fail(name.begin, QStringLiteral("unknown function %1()").arg(name.text));
    const Fn fn(f->label);
    // Has to branch off before ReadArgs, because the first word of color() is a space name, which
    // ReadArg would refuse as a value.
    if (f->function == Function::Color)
        return ParseColorFunction(ctx, lexer, out);
    Args args;
    if (lexer.Peek().kind == TokenKind::CloseParen) {
        args.closePos = lexer.Next().begin;
        return CheckCount(ctx, args, fn);
    }
    if (!ReadArgs(ctx, lexer, fn, args))
        return false;
    switch (f->function) {
    case Function::Rgb:
        return ParseRgb(ctx, args, fn, out);
    case Function::Hsl:
        return ParseHslOrHwb(ctx, args, fn, false, out);
    case Function::Hwb:
        return ParseHslOrHwb(ctx, args, fn, true, out);
    case Function::Lab:
    case Function::Lch:
    case Function::Oklab:
    case Function::Oklch:
        return ParseLabLike(ctx, args, fn, f->function, out);
    // Handled before the switch, so this case is not reached; it keeps every Function named here.
    case Function::Color:
        break;
    }
    return false;
}

} // namespace tintora::literal
