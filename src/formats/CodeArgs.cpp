/*
 * Turns the text between a call's parentheses into a CodeArgs list and holds the checks and
 * setters that the code-colour parsers share. ReadCodeArgs takes tokens from the lexer and sorts
 * each argument into number, string, name or member without knowing which function is called.
 * Whether the kinds, counts and ranges suit that function is settled afterwards, in ReadBytes,
 * ReadFractions and their callers. SetBytes and SetFractions then write the colour into the
 * Literal, as exact bytes or as coordinates still to be resolved. A CodeArg holds views and not
 * copies, so the context text must outlive the arguments.
 */
#include "formats/CodeArgs.h"

namespace tintora::literal
{

namespace
{

// Checks the letters and the length but not their order, so "u", "UL" and "ull" all pass. An empty
// view passes too, though ReadNumber asks only when there is a suffix.
bool IsIntegerSuffix(QStringView s)
{
    for (QChar c : s)
        if (c != u'u' && c != u'U' && c != u'l' && c != u'L')
            return false;
    return s.size() <= 3;
}

bool IsFloatSuffix(QStringView s)
{
    return s == u"f" || s == u"F";
}

bool ReadNumber(Context &ctx, const Token &t, CodeArg &arg)
{
    // An f may follow a decimal whole number, as in 1f, but not a hex one, where f is itself a
    // digit. A number with a fraction takes no integer suffix.
    if (!t.unit.isEmpty()) {
        const bool ok = t.isInteger ? IsIntegerSuffix(t.unit) || (!t.isHex && IsFloatSuffix(t.unit))
                                    : IsFloatSuffix(t.unit);
        // The error points at the suffix and not at the number: a token that ends at 10 with a
        // two-letter suffix is reported at 8.
        if (!ok)
            return ctx.Fail(t.end - int(t.unit.size()),
                            QStringLiteral("'%1' is no number suffix here").arg(t.unit.toString()));
    }
    arg.kind = ArgKind::Number;
    arg.value = t.value;
    // 1f has the form of a whole number but is a float, so it must count as a fraction from 0 to 1
    // and not as a byte.
    arg.isInteger = t.isInteger && !IsFloatSuffix(t.unit);
    arg.isHex = t.isHex;
    arg.hexValue = t.hexValue;
    arg.hexDigits = t.hexDigits;
    return true;
}

bool IsStringWrapper(QStringView name)
{
    return name == u"QStringLiteral" || name == u"QLatin1String" || name == u"QLatin1StringView" ||
           name == u"QString" || name == u"QStringView" || name == u"QAnyStringView";
}

// The order of the tests matters: an error of the lexer itself explains more than the token that
// came with it, and the end of the text has no token worth quoting.
bool Unexpected(Context &ctx, Lexer &lexer, const Token &t)
{
    if (!lexer.Error().isEmpty())
        return ctx.Fail(lexer);
    if (t.kind == TokenKind::End)
        return ctx.Fail(t.begin, QStringLiteral("')' is missing"));
    return ctx.Fail(t.begin, QStringLiteral("'%1' is not expected here").arg(t.text.toString()));
}

// Consumes the tokens of one argument and leaves the comma or parenthesis after it to
// ReadCodeArgs. It expects a fresh CodeArg, because the label fields are set only when a label is
// there.
bool ReadCodeArg(Context &ctx, Lexer &lexer, CodeArg &arg)
{
    Token t = lexer.Next();
    arg.pos = t.begin;
    // A label: red: 0.5 (Swift) or red = 0.5f (Kotlin).
    if (t.kind == TokenKind::Ident) {
        // A label and a plain name start alike. Peeking leaves the next token in place, so a name
        // without a label reaches the switch with t unchanged.
        const Token after = lexer.Peek();
        if (after.kind == TokenKind::Colon || after.kind == TokenKind::Equals) {
            arg.label = t.text;
            arg.colonLabel = after.kind == TokenKind::Colon;
            lexer.Next();
            // t moves on to the value while arg.pos stays at the label, so a bad labelled number
            // is reported where its label starts.
            t = lexer.Next();
        }
    }
    switch (t.kind) {
    case TokenKind::Number: {
        if (!ReadNumber(ctx, t, arg))
            return false;
        // 51/255, as Swift code often writes a component.
        if (lexer.Peek().kind == TokenKind::Slash) {
            lexer.Next();
            const Token d = lexer.Next();
            CodeArg divisor;
            if (d.kind != TokenKind::Number)
                return Unexpected(ctx, lexer, d);
            if (!ReadNumber(ctx, d, divisor))
                return false;
            if (divisor.value == 0)
                return ctx.Fail(d.begin, QStringLiteral("division by zero"));
            // 51/255 becomes 0.2. The result counts as a fraction even when it is whole: 255/255
            // is the 1 of a 0..1 scale and not the byte 1. Clearing isHex lets 0x33/255 pass
            // ReadFractions, which refuses hex.
            arg.value /= divisor.value;
            arg.isInteger = false;
            arg.isHex = false;
        }
        // One division is read at most. A second slash stays in the lexer, and ReadCodeArgs
        // refuses it because it is no comma.
        return true;
    }
    case TokenKind::String:
        arg.kind = ArgKind::String;
        arg.text = t.text;
        arg.pos = t.begin;
        return true;
    case TokenKind::Ident: {
        // A wrapped string is taken as if it stood alone. Without the parenthesis the same word is
        // read as an ordinary name below.
        if (IsStringWrapper(t.text) && lexer.Peek().kind == TokenKind::OpenParen) {
            lexer.Next();
            const Token s = lexer.Next();
            if (s.kind != TokenKind::String)
                return Unexpected(ctx, lexer, s);
            const Token close = lexer.Next();
            if (close.kind != TokenKind::CloseParen)
                return Unexpected(ctx, lexer, close);
            arg.kind = ArgKind::String;
            arg.text = s.text;
            // Errors inside the string are counted from this position, so it has to be that of the
            // string and not of the wrapper.
            arg.pos = s.begin;
            return true;
        }
        // A qualified name: Qt::red, Qt::GlobalColor::red.
        int end = t.end;
        while (lexer.Peek().kind == TokenKind::Scope) {
            lexer.Next();
            const Token part = lexer.Next();
            if (part.kind != TokenKind::Ident)
                return Unexpected(ctx, lexer, part);
            end = part.end;
        }
        arg.kind = ArgKind::Name;
        // One slice from the first part to the last gives Qt::GlobalColor::red as a single view,
        // with no string to build or keep alive.
        arg.text = ctx.text.sliced(t.begin, end - t.begin);
        return true;
    }
    case TokenKind::Dot: {
        const Token member = lexer.Next();
        if (member.kind != TokenKind::Ident)
            return Unexpected(ctx, lexer, member);
        arg.kind = ArgKind::Member;
        arg.text = member.text;
        return true;
    }
    default:
        return Unexpected(ctx, lexer, t);
    }
}

} // namespace

// Expects the opening parenthesis to be consumed already. The arguments are usable only when this
// returns true, since count also includes an argument that failed halfway.
bool ReadCodeArgs(Context &ctx, Lexer &lexer, CodeArgs &args)
{
    if (lexer.Peek().kind == TokenKind::CloseParen) {
        // An empty list is no error here. closePos gives the callers a place to report missing
        // arguments when there is no first argument to point at.
        args.closePos = lexer.Next().begin;
        return true;
    }
    for (;;) {
        // Tested before the slot is used, which keeps the index inside the array. The longest form
        // read is Color(.sRGB, red:, green:, blue:, opacity:) with five arguments.
        if (args.count == kMaxCodeArgs)
            return ctx.Fail(lexer.Peek().begin, QStringLiteral("too many arguments"));
        if (!ReadCodeArg(ctx, lexer, args.v[args.count++]))
            return false;
        const Token sep = lexer.Next();
        if (sep.kind == TokenKind::CloseParen) {
            args.closePos = sep.begin;
            return true;
        }
        if (sep.kind != TokenKind::Comma)
            return Unexpected(ctx, lexer, sep);
    }
}

QString Label(QStringView name)
{
    return name.toString() + QStringLiteral("()");
}

// Integers 0..255, as QColor(r, g, b) and Compose's Color(r, g, b) take them.
bool ReadBytes(Context &ctx, const CodeArgs &args, QStringView fn, int (&bytes)[4], int count)
{
    for (int i = 0; i < count; ++i) {
        const CodeArg &a = args.v[i];
        if (a.kind != ArgKind::Number || !a.isInteger)
            return ctx.Fail(a.pos,
                            QStringLiteral("%1 takes whole numbers from 0 to 255 here").arg(Label(fn)));
        if (a.value < 0 || a.value > 255)
            return ctx.Fail(a.pos, QStringLiteral("%1 takes components from 0 to 255").arg(Label(fn)));
        // The cast loses nothing, as the value is known to be whole and within 0..255.
        bytes[i] = static_cast<int>(a.value);
    }
    return true;
}

bool ReadFractions(Context &ctx, const CodeArgs &args, int first, int count, QStringView fn, double (&v)[4],
                   bool requireRange)
{
    for (int i = 0; i < count; ++i) {
        const CodeArg &a = args.v[first + i];
        if (a.kind != ArgKind::Number || a.isHex)
            return ctx.Fail(a.pos, QStringLiteral("%1 takes numbers from 0 to 1").arg(Label(fn)));
        if (requireRange && (a.value < 0 || a.value > 1))
            return ctx.Fail(a.pos, QStringLiteral("%1 takes components from 0 to 1").arg(Label(fn)));
        v[i] = a.value;
    }
    return true;
}

// Red goes into the lowest byte, so 51, 230, 140 becomes 0x8CE633. Nothing is masked: each
// component must already be 0..255 or it would spill into its neighbour.
void SetBytes(Literal &out, int r, int g, int b)
{
    out.resolve = Resolve::Exact;
    out.exact = r | g << 8 | b << 16;
}

// The colour of red, green, blue and an optional alpha, all 0..255.
bool TakeBytes(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out)
{
    // Four slots are enough only because the callers have checked for three or four arguments.
    // That check must stay ahead of this call.
    int bytes[4] = {};
    if (!ReadBytes(ctx, args, fn, bytes, args.count))
        return false;
    SetBytes(out, bytes[0], bytes[1], bytes[2]);
    if (args.count == 4) {
        out.hadAlpha = true;
        out.alpha = bytes[3] / 255.0;
    }
    return true;
}

// The components are stored as given. Out-of-range sRGB is marked for clamping and the other
// spaces for gamut mapping; the alpha is left to the caller.
void SetFractions(Literal &out, ColorSpace space, double r, double g, double b)
{
    out.space = space;
    out.coords = {r, g, b};
    out.resolve = space == ColorSpace::Srgb ? Resolve::Clamp : Resolve::GamutMap;
}

} // namespace tintora::literal
