/*
 * Reads, checks, applies and reverses the templates of user formats, and converts the formats to
 * and from settings pairs. Walk is the one scanner of the template syntax: validation, writing and
 * reading back each pass it their own callbacks, so all three agree on what a token is. ReadToken
 * decodes what stands between two braces. Loading the settings runs both validators and keeps only
 * the formats that pass.
 */
#include "formats/UserFormat.h"

#include "formats/ColorSpaces.h"
#include "formats/CssRounding.h"
#include "formats/DecimalText.h"
#include "formats/Formats.h"
#include "formats/LiteralLexer.h"

#include <QHash>

#include <cmath>

namespace tintora
{

namespace
{

// The styles up to FixedFraction go with r, g and b; Hsl and FixedHsl go with h, s and l.
// ReadToken keeps to this pairing, and the switches over the style depend on it.
enum class TokenStyle { Decimal, HexLower, HexUpper, Fraction, FixedFraction, Hsl, FixedHsl };

struct TemplateToken {
    int channel = 0; // r g b = 0 1 2, h s l = 0 1 2
    bool hsl = false;
    TokenStyle style = TokenStyle::Decimal;
    // Set for FixedFraction and FixedHsl only; the other styles work out their own number of
    // decimals or have none.
    int decimals = 0;
};

// The token between the braces, or an error.
bool ReadToken(QStringView inside, TemplateToken &token, QString &error)
{
    if (inside.isEmpty()) {
        error = QStringLiteral("{} is empty: use r, g, b, h, s or l");
        return false;
    }
    const QChar c = inside[0];
    const QStringView style = inside.size() >= 2 && inside[1] == u':' ? inside.sliced(2) : inside.sliced(1);
    // A second character other than the colon means a longer word, so {rx} and {red} are refused
    // here.
    if (inside.size() >= 2 && inside[1] != u':') {
        error = QStringLiteral("{%1} is no token: use r, g, b, h, s or l").arg(inside.toString());
        return false;
    }
    const QString rgb = QStringLiteral("rgb");
    const QString hsl = QStringLiteral("hsl");
    if (rgb.contains(c)) {
        token.channel = int(rgb.indexOf(c));
        // Tests the length of the whole token, not whether `style` is empty: {r:} also has an
        // empty style but must end in the error below.
        if (inside.size() == 1)
            token.style = TokenStyle::Decimal;
        else if (style == u"x")
            token.style = TokenStyle::HexLower;
        else if (style == u"X")
            token.style = TokenStyle::HexUpper;
        else if (style == u"f")
            token.style = TokenStyle::Fraction;
        else if (style.size() == 2 && style[0] == u'f' && style[1] >= u'1' && style[1] <= u'6') {
            token.style = TokenStyle::FixedFraction;
            token.decimals = style[1].unicode() - '0';
        } else {
            error = QStringLiteral("{%1}: after %2: comes x, X, f or f1 to f6")
                        .arg(inside.toString(), QString(c));
            return false;
        }
        return true;
    }
    if (hsl.contains(c)) {
        token.hsl = true;
        token.channel = int(hsl.indexOf(c));
        if (inside.size() == 1) {
            token.style = TokenStyle::Hsl;
        } else if (style.size() == 1 && style[0] >= u'0' && style[0] <= u'6') {
            token.style = TokenStyle::FixedHsl;
            token.decimals = style[0].unicode() - '0';
        } else {
            error = QStringLiteral("{%1}: after %2: comes a number of decimals, 0 to 6")
                        .arg(inside.toString(), QString(c));
            return false;
        }
        return true;
    }
    error = QStringLiteral("{%1} is no token: use r, g, b, h, s or l").arg(inside.toString());
    return false;
}

// Walks the template; `literal` gets plain text, `token` each valid token,
// `invalid` each invalid one. Returns the first problem.
template <typename Literal, typename Token, typename Invalid>
TemplateCheck Walk(QStringView tmpl, Literal literal, Token token, Invalid invalid)
{
    TemplateCheck check;
    // Keeps the first problem only. The walk itself goes on, so a caller that builds text still
    // receives the rest of the template.
    auto fail = [&](int pos, const QString &message) {
        if (check.ok) {
            check.ok = false;
            check.error = message;
            check.errorPos = pos;
        }
    };
    qsizetype i = 0;
    while (i < tmpl.size()) {
        const QChar c = tmpl[i];
        // Doubled braces are tested before single ones. In {{{r}}} the first two give a literal
        // brace, {r} is then read as a token and the last two close it, which writes {51} for a
        // red of 51.
        if (c == u'{' && i + 1 < tmpl.size() && tmpl[i + 1] == u'{') {
            literal(QStringView(u"{"));
            i += 2;
            continue;
        }
        if (c == u'}' && i + 1 < tmpl.size() && tmpl[i + 1] == u'}') {
            literal(QStringView(u"}"));
            i += 2;
            continue;
        }
        if (c == u'}') {
            fail(int(i), QStringLiteral("'}' without '{': write }} for a brace"));
            invalid(tmpl.sliced(i, 1));
            ++i;
            continue;
        }
        if (c == u'{') {
            const qsizetype close = tmpl.indexOf(u'}', i + 1);
            const qsizetype open = tmpl.indexOf(u'{', i + 1);
            // An opening brace that comes before the next closing one means this one was left
            // open. In "{r {g}" only the first brace is invalid; the walk resumes right after it
            // and still finds {g}.
            if (close < 0 || (open >= 0 && open < close)) {
                fail(int(i), QStringLiteral("'{' is never closed: write {{ for a brace"));
                invalid(tmpl.sliced(i, 1));
                ++i;
                continue;
            }
            TemplateToken t;
            QString error;
            const QStringView inside = tmpl.sliced(i + 1, close - i - 1);
            if (ReadToken(inside, t, error)) {
                token(t);
            } else {
                fail(int(i), error);
                invalid(tmpl.sliced(i, close - i + 1));
            }
            i = close + 1;
            continue;
        }
        // Reported as a problem, yet still passed on as plain text below, so applying such a
        // template keeps the character.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            fail(int(i), QStringLiteral("control characters cannot be stored"));
        literal(tmpl.sliced(i, 1));
        ++i;
    }
    return check;
}

// Takes off one pair of quotes at most, and only a complete pair; the size test keeps a lone quote
// from counting as both ends.
QString Unquoted(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

// Length is checked before syntax, and the position reported for an overlong template is the first
// character beyond the limit. The callbacks do nothing because only Walk's result matters here.
TemplateCheck ValidateColorTemplate(QStringView tmpl)
{
    if (tmpl.isEmpty())
        return {false, QStringLiteral("the template is empty"), 0};
    if (tmpl.size() > kMaxTemplateLength)
        return {false, QStringLiteral("the template is longer than %1 characters").arg(kMaxTemplateLength),
                kMaxTemplateLength};
    return Walk(
        tmpl, [](QStringView) {}, [](const TemplateToken &) {}, [](QStringView) {});
}

TemplateCheck ValidateUserFormatName(QStringView name)
{
    if (name.trimmed().isEmpty())
        return {false, QStringLiteral("the name is empty"), 0};
    if (name.size() > kMaxFormatNameLength)
        return {false, QStringLiteral("the name is longer than %1 characters").arg(kMaxFormatNameLength),
                kMaxFormatNameLength};
    for (qsizetype i = 0; i < name.size(); ++i)
        if (name[i].unicode() < 0x20 || name[i].unicode() == 0x7F)
            return {false, QStringLiteral("control characters cannot be stored"), int(i)};
    if (name.startsWith(u'"') || name.endsWith(u'"'))
        return {false, QStringLiteral("the name cannot start or end with a quote"), 0};
    // FindOutputFormat looks among the built-in formats first, so a user format with such a name
    // could never be reached by it.
    if (FindColorFormat(name))
        return {false, QStringLiteral("%1 is the name of a built-in format").arg(name.toString()), 0};
    return {};
}

// Ignores the check that Walk returns: a template with errors still gives text, with its invalid
// pieces copied through by the last callback.
QString ApplyColorTemplate(QStringView tmpl, qint32 color)
{
    // Red is the lowest byte: 0x008CE633 gives 51, 230, 140.
    const int bytes[3] = {color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF};
    bool haveHsl = false;
    HslComponents hsl{};
    QString out;
    out.reserve(tmpl.size() + 16);
    Walk(
        tmpl, [&](QStringView text) { out += text; },
        [&](const TemplateToken &t) {
            TextBuilder b;
            if (t.hsl) {
                // Worked out at the first h, s or l token and shared by the later ones, so a
                // template without them never pays for it.
                if (!haveHsl) {
                    hsl = HslAsWritten(color);
                    haveHsl = true;
                }
                if (t.style == TokenStyle::Hsl) {
                    b.AppendDecimal(hsl.values[t.channel], hsl.decimals[t.channel]);
                    out += b.ToString();
                } else {
                    // Fixed decimals show the colour's own value, not the
                    // shortest one.
                    const ColorTriple exact = SrgbToHsl(ColorValueToSrgb(color));
                    // A colour without saturation has no hue of its own, so 0 is written for it.
                    double v = exact[1] == 0 && t.channel == 0 ? 0 : exact[t.channel];
                    // The test uses the rounded value, so the same hue of 359.96 stays as it is
                    // under {h:2}.
                    if (t.channel == 0 && RoundToDecimals(v, t.decimals) >= 360)
                        v = 0; // 359.96 would show as 360
                    out += QString::number(v, 'f', t.decimals);
                }
                return;
            }
            const int byte = bytes[t.channel];
            switch (t.style) {
            case TokenStyle::Decimal:
                b.AppendInt(byte);
                break;
            case TokenStyle::HexLower:
                b.AppendHex2(byte, false);
                break;
            case TokenStyle::HexUpper:
                b.AppendHex2(byte, true);
                break;
            case TokenStyle::Fraction: {
                int d = 0;
                // Tries 0, 1, 2 and then 3 decimals until the rounded fraction reads back as the
                // same byte. For 51, 0 decimals give 0, which fails, and one gives 0.2, which
                // fits. Three always suffice: the error is at most 0.0005, about 0.13 of a byte
                // step.
                while (d < 3 && CssRoundChannel(RoundToDecimals(byte / 255.0, d)) != byte)
                    ++d;
                b.AppendDecimal(byte / 255.0, d);
                break;
            }
            case TokenStyle::FixedFraction:
                // The number of decimals is the template's choice, so the byte may not survive:
                // {r:f1} has only the eleven values 0.0 to 1.0 for 256 bytes.
                out += QString::number(byte / 255.0, 'f', t.decimals);
                return;
            default:
                break;
            }
            out += b.ToString();
        },
        [&](QStringView text) { out += text; });
    return out;
}

namespace
{

// One piece of a split template: either a token or a run of plain text. `token` means something
// only when isToken is set, `text` only when it is not.
struct TemplatePart {
    bool isToken = false;
    TemplateToken token;
    QString text; // plain text
};

// Tells whether the end of a token depends on the text after it. Hex is always two characters and
// a fixed fraction always 2 plus its decimals, so those can be followed by anything.
bool VariableWidth(const TemplateToken &t)
{
    return t.style == TokenStyle::Decimal || t.style == TokenStyle::Fraction;
}

// A decimal 0..255 or a fraction 0..1 as the byte it stands for, from
// text[pos]; pos moves past it.
std::optional<int> ReadChannel(QStringView text, qsizetype &pos, const TemplateToken &t)
{
    auto digit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    switch (t.style) {
    case TokenStyle::Decimal: {
        int v = 0;
        const qsizetype begin = pos;
        // Stops after three digits, which keeps v small; a fourth digit is then refused by the
        // test below rather than left for the next part. "051" is read as 51, "256" and "0255" are
        // refused.
        while (digit(pos) && pos - begin < 3)
            v = v * 10 + (text[pos++].unicode() - '0');
        if (pos == begin || digit(pos) || v > 255)
            return std::nullopt;
        return v;
    }
    case TokenStyle::HexLower:
    case TokenStyle::HexUpper: {
        // Both digits must exist before either is read.
        if (pos + 2 > text.size())
            return std::nullopt;
        const int high = literal::HexDigitValue(text[pos].unicode());
        const int low = literal::HexDigitValue(text[pos + 1].unicode());
        if (high < 0 || low < 0)
            return std::nullopt;
        pos += 2;
        return high << 4 | low;
    }
    case TokenStyle::Fraction:
    case TokenStyle::FixedFraction: {
        const qsizetype begin = pos;
        while (digit(pos))
            ++pos;
        if (pos < text.size() && text[pos] == u'.') {
            ++pos;
            while (digit(pos))
                ++pos;
        }
        // The 2 stands for the leading digit and the point: {r:f3} needs five characters, as in
        // "0.200".
        if (t.style == TokenStyle::FixedFraction && pos - begin != 2 + t.decimals)
            return std::nullopt;
        bool ok = false;
        // The scan above lets only digits and one point through, so signs and exponents never get
        // here. An empty run or a lone point fails the conversion.
        const double f = text.sliced(begin, pos - begin).toDouble(&ok);
        if (!ok || f < 0 || f > 1)
            return std::nullopt;
        return CssRoundChannel(f);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// Works in three stages: splits the template into parts, refuses templates that could be read in
// more than one way, then matches the parts against the text from left to right without
// backtracking. The second stage is what makes the single pass sufficient.
std::optional<qint32> ReadColorTemplate(QStringView tmpl, QStringView text)
{
    QList<TemplatePart> parts;
    bool unreadable = false;
    const TemplateCheck check = Walk(
        tmpl,
        [&](QStringView plain) {
            // Walk hands over plain text a character at a time; joining it here means two text
            // parts never stand side by side.
            if (parts.isEmpty() || parts.last().isToken)
                parts.append(TemplatePart{});
            parts.last().text += plain;
        },
        [&](const TemplateToken &t) {
            unreadable = unreadable || t.hsl;
            parts.append(TemplatePart{true, t, QString()});
        },
        [&](QStringView) { unreadable = true; });
    if (!check.ok || unreadable || parts.isEmpty())
        return std::nullopt;
    // Blanks at either end of the template count no more than the text's.
    if (!parts.first().isToken)
        parts.first().text = parts.first().text.trimmed();
    if (!parts.last().isToken)
        parts.last().text = parts.last().text.trimmed();
    // Trimming can leave the first or last part empty. It has to go, because the loop below reads
    // the first character of a text part and treats a token in last place as needing nothing after
    // it.
    parts.removeIf([](const TemplatePart &p) { return !p.isToken && p.text.isEmpty(); });
    bool seen[3] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].isToken)
            continue;
        seen[parts[i].token.channel] = true;
        // Fixed-width tokens need no separator, so {r:x}{g:x}{b:x} can be read.
        if (!VariableWidth(parts[i].token) || i + 1 == parts.size())
            continue;
        // {r}{g} or {r}5 could be split more than one way.
        const TemplatePart &next = parts[i + 1];
        if (next.isToken || next.text[0].isDigit() || next.text[0] == u'.')
            return std::nullopt;
    }
    if (!seen[0] || !seen[1] || !seen[2])
        return std::nullopt;
    const QStringView t = text.trimmed();
    qsizetype pos = 0;
    // -1 marks a channel not read yet, so a second token for it can be compared with the first.
    int bytes[3] = {-1, -1, -1};
    for (const TemplatePart &part : parts) {
        if (!part.isToken) {
            if (!t.sliced(pos).startsWith(part.text))
                return std::nullopt;
            pos += part.text.size();
            continue;
        }
        const std::optional<int> v = ReadChannel(t, pos, part.token);
        int &byte = bytes[part.token.channel];
        if (!v || (byte >= 0 && byte != *v))
            return std::nullopt;
        byte = *v;
    }
    // Text left over after the last part means it was not written by this template.
    if (pos != t.size())
        return std::nullopt;
    // Packs red lowest again: 51, 230, 140 becomes 0x008CE633.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
}

// Numbers the pairs from 1 without gaps, as the loader stops at the first gap. Nothing is
// validated here.
QList<std::pair<QString, QString>> UserFormatsToKeyValues(const QList<UserColorFormat> &formats)
{
    QList<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QString n = QString::number(i + 1);
        pairs.append({QStringLiteral("Name") + n, u'"' + formats[i].name + u'"'});
        pairs.append({QStringLiteral("Template") + n, u'"' + formats[i].tmpl + u'"'});
    }
    return pairs;
}

QList<UserColorFormat> UserFormatsFromKeyValues(const QList<std::pair<QString, QString>> &pairs)
{
    QHash<QString, QString> values;
    // Lower-cased keys make the lookup ignore case, and of two equal keys the later wins. Trimming
    // comes before the quotes are removed, so blanks inside them are kept.
    for (const auto &[key, value] : pairs)
        values.insert(key.trimmed().toLower(), value.trimmed());
    QList<UserColorFormat> formats;
    for (int i = 1;; ++i) {
        const QString n = QString::number(i);
        const QString name = Unquoted(values.value(QStringLiteral("name") + n));
        if (name.isEmpty())
            break;
        const QString tmpl = Unquoted(values.value(QStringLiteral("template") + n));
        // A format that fails is skipped without ending the loop: if only the second of three is
        // invalid, the first and third are returned.
        if (ValidateUserFormatName(name).ok && ValidateColorTemplate(tmpl).ok)
            formats.append({name, tmpl});
    }
    return formats;
}

} // namespace tintora
