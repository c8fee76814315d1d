/*
 * Turns the text of one color literal into a 0x00BBGGRR value, or into a message and a position.
 * ParseColorLiteral strips the wrapping with Unwrap, and ParseForm then picks a reader by the
 * first character. The reader fills a Literal, which says how its color is to be resolved, and
 * ResolveLiteral does the conversion only after the whole text has been accepted. The readers
 * share one Context over the full text, so error positions index what the caller passed in, and
 * they return false as soon as they have recorded an error.
 */
#include "formats/LiteralParser.h"

#include "formats/CodeArgs.h"
#include "formats/CssRounding.h"
#include "formats/GamutMap.h"
#include "formats/LiteralForms.h"
#include "formats/NamedColors.h"

#include <algorithm>
#include <limits>

namespace tintora
{

namespace literal
{

// Returns false in every case, so a reader can record an error and leave in one statement.
bool Context::Fail(int pos, const QString &message)
{
    // The first error wins: a later, more general complaint from an outer reader cannot replace
    // it. A negative errorPos means that none is recorded, hence the clamp to 0 below.
    if (errorPos < 0) {
        errorPos = std::max(pos, 0);
        error = message;
    }
    return false;
}

// Takes over message and position from the lexer, so it is called where the lexer has an error
// set; the readers test Error() first and otherwise give a message of their own.
bool Context::Fail(const Lexer &lexer)
{
    return Fail(lexer.ErrorPos(), lexer.Error());
}

QString Quoted(QStringView text)
{
    // A name can be as long as the text it came in: shown, it is cut.
    constexpr qsizetype kMost = 40;
    if (text.size() <= kMost)
        return text.toString();
    // One unit is kept free for the ellipsis. If the last unit kept, index 38, is a high
    // surrogate, its partner would be cut off, so 38 units stay instead of 39.
    qsizetype keep = kMost - 1;
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep).toString() + QChar(0x2026);
}

QString EscapedForDisplay(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text[i].unicode();
        qsizetype units = 1;
        // A surrogate without its partner is not combined. It keeps its own value, falls into
        // Other_Surrogate below and is escaped as well.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        // Controls, and the format characters that reorder or hide what a
        // terminal shows after them (U+202E and the like).
        const QChar::Category category = QChar::category(u);
        // Tab and newline are controls too, so the result stays on one line.
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Other_Surrogate || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            shown += u > 0xFFFF ? QStringLiteral("\\U") +
                                      QStringLiteral("%1").arg(uint(u), 8, 16, QLatin1Char('0')).toUpper()
                                : QStringLiteral("\\u") +
                                      QStringLiteral("%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += text.sliced(i, units);
        }
        // The loop itself adds one; this skips the second half of a pair.
        i += units - 1;
    }
    return shown;
}

bool IsColorCallName(QStringView name)
{
    // CodeCallKey runs only when the plain name is neither a CSS nor a code function.
    return IsCssFunctionName(name) || IsCodeFunctionName(name) || IsColorClassCall(CodeCallKey(name));
}

} // namespace literal

namespace
{

using namespace literal;

// Half-open range [begin, end) of indexes into the whole text, not into a substring, so any index
// in it can serve as an error position.
struct Span {
    int begin;
    int end;
};

bool IsQuote(char16_t c)
{
    return c == '"' || c == '\'' || c == '`' || c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

// Typographic quotes pair only as opening with closing; the straight quotes and the backtick pair
// with themselves. The last test refuses a closing mark used as the opening one.
bool MatchingQuotes(char16_t open, char16_t close)
{
    if (open == 0x201C)
        return close == 0x201D;
    if (open == 0x2018)
        return close == 0x2019;
    return open == close && open != 0x201D && open != 0x2019;
}

Span Trim(QStringView text, Span s)
{
    // On text that is all blank this loop runs to the end and leaves an empty span there: three
    // spaces give {3, 3}.
    while (s.begin < s.end && IsBlank(text[s.begin].unicode()))
        ++s.begin;
    while (s.end > s.begin && IsBlank(text[s.end - 1].unicode()))
        --s.end;
    return s;
}

// Blanks, then one trailing ';' or ',', then one pair of quotes.
Span Unwrap(QStringView text)
{
    // Span counts in int, so the size is capped before it is narrowed.
    Span s = Trim(text, {0, int(std::min<qsizetype>(text.size(), std::numeric_limits<int>::max()))});
    // The separator goes before the quotes because it stands outside them in source code: "#fff",
    // loses the comma first, and only then is the closing quote the last character. A separator
    // inside the quotes is kept.
    if (s.end > s.begin && (text[s.end - 1] == u';' || text[s.end - 1] == u','))
        s = Trim(text, {s.begin, s.end - 1});
    // At least two characters are required, or a lone quote would count as both ends and the span
    // would turn inside out.
    if (s.end - s.begin >= 2 && IsQuote(text[s.begin].unicode()) &&
        MatchingQuotes(text[s.begin].unicode(), text[s.end - 1].unicode()))
        s = Trim(text, {s.begin + 1, s.end - 1});
    return s;
}

// Reads from first up to s.end; s.begin is not used. An empty range succeeds with digits at 0, so
// callers must check the count. With the limit of 8 that callers pass at most, the value fits in
// 32 bits.
bool ParseHexDigits(Context &ctx, Span s, int first, quint64 &value, int &digits, int maxDigits)
{
    value = 0;
    digits = 0;
    for (int i = first; i < s.end; ++i) {
        const int d = HexDigitValue(ctx.text[i].unicode());
        if (d < 0)
            return ctx.Fail(i, QStringLiteral("'%1' is no hex digit").arg(ctx.text[i]));
        // Counted before the digit is added, so the first digit beyond the limit fails and never
        // reaches value.
        if (++digits > maxDigits)
            return ctx.Fail(i, QStringLiteral("too many hex digits"));
        value = value * 16 + d;
    }
    return true;
}

// #rgb, #rgba, #rrggbb, #rrggbbaa.
bool ParseCssHex(Context &ctx, Span s, Literal &out)
{
    quint64 v = 0;
    int n = 0;
    if (!ParseHexDigits(ctx, s, s.begin + 1, v, n, 8))
        return false;
    // Index 0 is the leftmost digit. In #f80 n is 3, so nibble(0) shifts by 8 bits and gives 15.
    auto nibble = [&](int index) { return int(v >> (4 * (n - 1 - index)) & 0xF); };
    // An alpha of -1 means none was written, which keeps #000 apart from #0000, whose alpha is 0.
    int r, g, b, a = -1;
    switch (n) {
    case 3:
    case 4:
        // Times 17 repeats the digit: 8 * 17 = 136 = 0x88, so #f80 equals #ff8800.
        r = nibble(0) * 17;
        g = nibble(1) * 17;
        b = nibble(2) * 17;
        if (n == 4)
            a = nibble(3) * 17;
        break;
    case 6:
    case 8:
        r = nibble(0) << 4 | nibble(1);
        g = nibble(2) << 4 | nibble(3);
        b = nibble(4) << 4 | nibble(5);
        if (n == 8)
            a = nibble(6) << 4 | nibble(7);
        break;
    default:
        return ctx.Fail(s.begin, QStringLiteral("a hex color has 3, 4, 6 or 8 digits, not %1").arg(n));
    }
    out.resolve = Resolve::Exact;
    // Red goes into the lowest byte: #ff8000 gives 0x0080FF.
    out.exact = r | g << 8 | b << 16;
    if (a >= 0) {
        out.hadAlpha = true;
        out.alpha = a / 255.0;
    }
    return true;
}

// Returns the end of the digits without one trailing '&'. A result below s.end tells the caller
// that the suffix was there.
int LongSuffixEnd(Context &ctx, Span s)
{
    return s.end > s.begin && ctx.text[s.end - 1] == u'&' ? s.end - 1 : s.end;
}

// &HBBGGRR: Visual Basic's hex literal, any number of digits up to 8, with an
// optional Long suffix.
bool ParseVbHex(Context &ctx, Span s, Literal &out)
{
    if (s.end - s.begin < 2 || (ctx.text[s.begin + 1] != u'H' && ctx.text[s.begin + 1] != u'h'))
        return ctx.Fail(s.begin, QStringLiteral("a Visual Basic color starts with &H"));
    // The span starts after "&H", so the leading '&' cannot be taken for the suffix. "&H&" leaves
    // no digits and is refused next.
    const Span digits{s.begin, LongSuffixEnd(ctx, {s.begin + 2, s.end})};
    if (digits.end == s.begin + 2)
        return ctx.Fail(s.begin + 2, QStringLiteral("&H needs hex digits"));
    quint64 v = 0;
    int n = 0;
    if (!ParseHexDigits(ctx, digits, s.begin + 2, v, n, 8))
        return false;
    // Bit 31 only chooses the message; every value above 0xFFFFFF is refused. &H80000005 is
    // reported as a system color, &H1000000 as too large.
    if (v > 0xFFFFFF)
        return ctx.Fail(s.begin, v & 0x80000000u ? QStringLiteral("&H%1 is a system color, not a color value")
                                                       .arg(ctx.text.sliced(s.begin + 2, n).toString())
                                                 : QStringLiteral("the color value is above &HFFFFFF"));
    out.resolve = Resolve::Exact;
    // The digits are already in blue, green, red order, so nothing is swapped: &HFF is 0x0000FF,
    // red.
    out.exact = static_cast<qint32>(v);
    return true;
}

// 0xRRGGBB, 0xAARRGGBB with optional integer suffixes.
bool ParseCHex(Context &ctx, Span s, Literal &out)
{
    Lexer lexer(ctx.text, s.begin, s.end);
    const Token t = lexer.Next();
    if (t.kind != TokenKind::Number || !t.isHex)
        return lexer.Error().isEmpty() ? ctx.Fail(s.begin, QStringLiteral("0x needs hex digits"))
                                       : ctx.Fail(lexer);
    for (QChar c : t.unit)
        if (c != u'u' && c != u'U' && c != u'l' && c != u'L')
            return ctx.Fail(t.end - int(t.unit.size()), QStringLiteral("'%1' is no hex digit").arg(c));
    if (!lexer.AtEnd())
        return ctx.Fail(lexer.Peek().begin, QStringLiteral("unexpected text after the number"));
    const quint64 v = t.hexValue;
    out.resolve = Resolve::Exact;
    // Swaps red and blue and leaves green in place: 0xFF8000 becomes 0x0080FF.
    out.exact = int(v >> 16 & 0xFF) | int(v & 0xFF00) | int(v & 0xFF) << 16;
    // With 8 digits the top byte is alpha, unlike the CSS form, where it comes last: 0x80FF0000 is
    // red with alpha 128/255. The digits are counted as written, so 0x00FF0000 has alpha 0, not
    // none.
    if (t.hexDigits == 8) {
        out.hadAlpha = true;
        out.alpha = (v >> 24 & 0xFF) / 255.0;
    } else if (t.hexDigits != 6) {
        return ctx.Fail(
            s.begin,
            QStringLiteral("0x takes 6 hex digits (RRGGBB) or 8 (AARRGGBB), not %1").arg(t.hexDigits));
    }
    return true;
}

// RRGGBB, or a decimal Long with its suffix: 9234995&.
bool ParseBare(Context &ctx, Span s, Literal &out)
{
    // Both flags cover the characters before a possible '&'. ParseForm sends only text starting
    // with a digit, or six hex digits, so there is at least one character to look at.
    bool allHex = true;
    bool allDecimal = true;
    const int digitsEnd = LongSuffixEnd(ctx, s);
    for (int i = s.begin; i < digitsEnd; ++i) {
        const char16_t c = ctx.text[i].unicode();
        allHex = allHex && HexDigitValue(c) >= 0;
        allDecimal = allDecimal && IsDigit(c);
    }
    if (digitsEnd < s.end) {
        if (!allDecimal)
            return ctx.Fail(s.begin, QStringLiteral("a Long with the suffix & is written in decimal"));
        // 16777215 has 8 digits. Refusing longer input before the loop keeps v far from overflow.
        if (digitsEnd - s.begin > 8)
            return ctx.Fail(s.begin, QStringLiteral("the color value is above 16777215"));
        qint64 v = 0;
        for (int i = s.begin; i < digitsEnd; ++i)
            v = v * 10 + (ctx.text[i].unicode() - '0');
        if (v > 0xFFFFFF)
            return ctx.Fail(s.begin, QStringLiteral("the color value is above 16777215"));
        out.resolve = Resolve::Exact;
        // A decimal Long is a finished 0x00BBGGRR value: 9234995 is 0x8CEA33, so red 51, green
        // 234, blue 140.
        out.exact = static_cast<qint32>(v);
        return true;
    }
    // Six decimal digits without a suffix are hex as well: 123456 has red 0x12. The result of
    // ParseHexDigits can be ignored because allHex has already vouched for each digit.
    if (allHex && s.end - s.begin == 6) {
        quint64 v = 0;
        int n = 0;
        ParseHexDigits(ctx, s, s.begin, v, n, 6);
        out.resolve = Resolve::Exact;
        out.exact = int(v >> 16 & 0xFF) | int(v & 0xFF00) | int(v & 0xFF) << 16;
        return true;
    }
    if (allHex)
        return ctx.Fail(s.begin,
                        QStringLiteral("bare hex digits must be six (RRGGBB), not %1").arg(s.end - s.begin));
    // allHex is false here and no suffix was cut off, so this loop always finds the character to
    // report.
    for (int i = s.begin; i < s.end; ++i)
        if (HexDigitValue(ctx.text[i].unicode()) < 0)
            return ctx.Fail(i, QStringLiteral("'%1' is no hex digit").arg(ctx.text[i]));
    return false;
}

// rgb:r/g/b with 1 to 4 hex digits a channel, rgbi:r/g/b with 0..1 floats.
bool ParseX11(Context &ctx, Span s, int colon, bool intensity, Literal &out)
{
    // Each pass reads one channel, from i up to the next '/' or the end of the span. The first two
    // must stop at a '/'.
    int i = colon + 1;
    double channels[3];
    for (int c = 0; c < 3; ++c) {
        int end = i;
        while (end < s.end && ctx.text[end] != u'/')
            ++end;
        if (c < 2 && end >= s.end)
            return ctx.Fail(s.end, QStringLiteral("an X11 color has three channels separated by '/'"));
        if (end == i)
            return ctx.Fail(i, QStringLiteral("a channel is empty"));
        if (intensity) {
            // The lexer sees this channel only, so AtEnd() means that the whole channel was a
            // single number.
            Lexer lexer(ctx.text, i, end);
            const Token t = lexer.Next();
            if (t.kind != TokenKind::Number || !t.unit.isEmpty() || t.isHex || !lexer.AtEnd())
                return lexer.Error().isEmpty()
                           ? ctx.Fail(i, QStringLiteral("rgbi: takes numbers from 0 to 1"))
                           : ctx.Fail(lexer);
            if (t.value < 0 || t.value > 1)
                return ctx.Fail(i, QStringLiteral("rgbi: takes numbers from 0 to 1"));
            channels[c] = t.value;
        } else {
            quint64 v = 0;
            int n = 0;
            if (!ParseHexDigits(ctx, {i, end}, i, v, n, 4))
                return false;
            // Divides by the largest value n digits can hold: "f" is 15/15 = 1, "8" is 8/15, "80"
            // is 128/255. Empty channels were refused above, so n is at least 1 and the divisor is
            // never 0.
            channels[c] = double(v) / double((1 << (4 * n)) - 1);
        }
        i = end + 1;
    }
    // When the third channel ended with the text, i is now s.end + 1. A smaller i means that it
    // stopped at another '/', which sits at i - 1.
    if (i <= s.end)
        return ctx.Fail(i - 1, QStringLiteral("an X11 color has three channels"));
    out.resolve = Resolve::Clamp;
    out.space = ColorSpace::Srgb;
    out.coords = {channels[0], channels[1], channels[2]};
    return true;
}

bool ParseNamed(Context &ctx, QStringView name, int pos, Literal &out)
{
    // Tested apart from the table, which holds colors without alpha and has no such entry.
    if (name.compare(u"transparent", Qt::CaseInsensitive) == 0) {
        out.resolve = Resolve::Exact;
        out.exact = 0;
        out.hadAlpha = true;
        out.alpha = 0;
        return true;
    }
    if (const std::optional<qint32> v = FindCssNamedColor(name)) {
        out.resolve = Resolve::Exact;
        out.exact = *v;
        return true;
    }
    return ctx.Fail(pos, QStringLiteral("'%1' is no color name").arg(literal::Quoted(name)));
}

bool ParseWordForm(Context &ctx, Span s, Literal &out)
{
    // X11 first: "rgb:" is no function.
    for (int i = s.begin; i < s.end && i < s.begin + 5; ++i) {
        // Five characters are enough for "rgbi" and its colon. A double colon does not count, so
        // Qt::red goes on to the lexer.
        if (ctx.text[i] == u':' && (i + 1 >= s.end || ctx.text[i + 1] != u':')) {
            const QStringView word = ctx.text.sliced(s.begin, i - s.begin);
            if (EqualsFolded(word, "rgb"))
                return ParseX11(ctx, s, i, false, out);
            if (EqualsFolded(word, "rgbi"))
                return ParseX11(ctx, s, i, true, out);
            break;
        }
        if (!IsAsciiLetter(ctx.text[i].unicode()))
            break;
    }
    Lexer lexer(ctx.text, s.begin, s.end);
    const Token first = lexer.Next();
    // new Color(...) and new java.awt.Color(...) of Java.
    const bool constructed = first.text == u"new" && lexer.Peek().kind == TokenKind::Ident;
    int nameEnd = constructed ? lexer.Next().end : first.end;
    bool qualified = false;
    bool dotted = false;
    // Collects a name such as QColor::fromRgb or java.awt.Color. One "::" anywhere makes it
    // qualified, one '.' makes it dotted, and both decide below which reader may have it.
    while (lexer.Peek().kind == TokenKind::Scope || lexer.Peek().kind == TokenKind::Dot) {
        const bool dot = lexer.Next().kind == TokenKind::Dot;
        const Token part = lexer.Next();
        if (part.kind != TokenKind::Ident)
            return lexer.Error().isEmpty()
                       ? ctx.Fail(part.begin, dot ? QStringLiteral("a name must follow '.'")
                                                  : QStringLiteral("a name must follow '::'"))
                       : ctx.Fail(lexer);
        nameEnd = part.end;
        qualified = qualified || !dot;
        dotted = dotted || dot;
    }
    const QString key =
        constructed || dotted ? CodeCallKey(ctx.text.sliced(first.begin, nameEnd - first.begin)) : QString();
    // A view into key or into the text; key has to live as long as name is used.
    const QStringView name =
        key.isEmpty() ? ctx.text.sliced(first.begin, nameEnd - first.begin) : QStringView(key);
    if ((constructed || dotted) && !IsColorClassCall(name))
        return ctx.Fail(first.begin,
                        QStringLiteral("%1 is no color this program reads")
                            .arg(literal::Quoted(ctx.text.sliced(first.begin, nameEnd - first.begin))));
    const Token next = lexer.Next();
    bool ok;
    if (next.kind == TokenKind::OpenParen) {
        // Color(...) is Compose's or SwiftUI's unless it names a CSS space:
        // CSS function names ignore case.
        const bool codeColor = name == u"Color" && !(lexer.Peek().kind == TokenKind::Ident &&
                                                     IsCssColorSpaceName(lexer.Peek().text));
        // A qualified name never reaches the CSS reader. For the others CSS is tried before
        // program code, except for the Color(...) of program code.
        if (!qualified && !codeColor && IsCssFunctionName(name))
            ok = ParseCssFunction(ctx, lexer, first, out);
        else if (IsCodeFunctionName(name))
            ok = ParseCodeFunction(ctx, lexer, name, first.begin, out);
        else
            return ctx.Fail(
                first.begin,
                QStringLiteral("%1() is no color function this program reads").arg(literal::Quoted(name)));
    } else if (next.kind == TokenKind::End) {
        if (!lexer.Error().isEmpty())
            return ctx.Fail(lexer);
        // The same word can mean two colors: green is 0x008000 in CSS, while the Qt table has
        // 0x00FF00. The "::" decides which lookup is used.
        return qualified ? ParseQtGlobalName(ctx, name, first.begin, out)
                         : ParseNamed(ctx, name, first.begin, out);
    } else {
        if (!lexer.Error().isEmpty())
            return ctx.Fail(lexer);
        return ctx.Fail(next.begin, QStringLiteral("'%1' is not expected after %2")
                                        .arg(literal::Quoted(next.text), literal::Quoted(name)));
    }
    if (!ok)
        return false;
    // The function readers work on this same lexer, so the call must be followed by the end of the
    // span.
    const Token rest = lexer.Next();
    if (rest.kind != TokenKind::End)
        return lexer.Error().isEmpty()
                   ? ctx.Fail(rest.begin, QStringLiteral("unexpected text after the color"))
                   : ctx.Fail(lexer);
    return true;
}

// Needs a span that is not empty, which ParseColorLiteral checks. The test for 0x comes before the
// one for digits, since '0' is a digit too and ParseBare would refuse the 'x'.
bool ParseForm(Context &ctx, Span s, Literal &out)
{
    const char16_t c = ctx.text[s.begin].unicode();
    if (c == '#')
        return ParseCssHex(ctx, s, out);
    if (c == '&')
        return ParseVbHex(ctx, s, out);
    if (c == '0' && s.end - s.begin > 1 && (ctx.text[s.begin + 1] == u'x' || ctx.text[s.begin + 1] == u'X'))
        return ParseCHex(ctx, s, out);
    if (IsDigit(c))
        return ParseBare(ctx, s, out);
    // No name in the CSS table consists of six hex digits, so this shortcut hides none. Shorter
    // words such as "bad" are still looked up as names.
    if (IsAsciiLetter(c) || c == '_') {
        // Bare hex digits that look like a word ("BADA55" is no name).
        bool allHex = s.end - s.begin == 6;
        for (int i = s.begin; allHex && i < s.end; ++i)
            allHex = HexDigitValue(ctx.text[i].unicode()) >= 0;
        if (allHex)
            return ParseBare(ctx, s, out);
        return ParseWordForm(ctx, s, out);
    }
    return ctx.Fail(s.begin, QStringLiteral("no color starts with '%1'").arg(QChar(c)));
}

// Exact values are returned untouched, without a trip through floating point, and never count as
// out of gamut. The other two modes read space and coords instead of exact.
qint32 ResolveLiteral(const Literal &lit, bool &outOfGamut)
{
    outOfGamut = false;
    switch (lit.resolve) {
    case Resolve::Exact:
        return lit.exact;
    case Resolve::Clamp: {
        const ColorTriple rgb = ConvertColor(lit.space, ColorSpace::Srgb, lit.coords);
        // Asked before clipping, because afterwards every channel is in range and the answer is
        // lost.
        outOfGamut = !InSrgbGamut(rgb);
        return SrgbToColorValue(ClipToSrgb(rgb));
    }
    case Resolve::GamutMap: {
        const GamutMapped mapped = GamutMapToSrgb(lit.space, lit.coords);
        outOfGamut = mapped.wasOutOfGamut;
        return SrgbToColorValue(mapped.srgb);
    }
    }
    return 0;
}

} // namespace

ParseResult ParseColorLiteral(QStringView text)
{
    ParseResult result;
    Context ctx(text);
    const Span s = Unwrap(text);
    // Also true for an empty pair of quotes or a lone ';'.
    if (s.begin >= s.end) {
        result.error = QStringLiteral("no color given");
        result.errorPos = s.begin;
        return result;
    }
    Literal lit;
    if (!ParseForm(ctx, s, lit)) {
        // A reader may return false without a message; the caller still gets a text and a
        // position.
        result.error = ctx.error.isEmpty() ? QStringLiteral("not a color") : ctx.error;
        result.errorPos = ctx.errorPos >= 0 ? ctx.errorPos : s.begin;
        return result;
    }
    result.ok = true;
    // Alpha is passed along beside the value and not blended in: #ff000080 gives 0x0000FF with
    // alpha 128/255.
    result.color.value = ResolveLiteral(lit, result.color.outOfGamut);
    result.color.hadAlpha = lit.hadAlpha;
    result.color.alpha = lit.alpha;
    return result;
}

// Unwraps the text again, because the result does not keep the span. It must be given the same
// text as ParseColorLiteral.
QString ParseErrorMessage(QStringView text, const ParseResult &result)
{
    if (result.ok)
        return {};
    constexpr int kShown = 60;
    const Span s = Unwrap(text);
    QString shown = text.sliced(s.begin, s.end - s.begin).toString();
    // Cut before escaping, so no escape sequence is split; the escapes can make the line longer
    // than kShown.
    if (shown.size() > kShown)
        shown = shown.left(kShown - 1) + QChar(0x2026);
    // Shown as text, never as what a terminal would do with it.
    const QString error = literal::EscapedForDisplay(result.error);
    if (shown.isEmpty())
        return error;
    return literal::EscapedForDisplay(shown) + QStringLiteral(": ") + error;
}

} // namespace tintora
