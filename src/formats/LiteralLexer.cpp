/*
 * Cuts the range [begin, end) of a text into tokens for the parsers, which read them with Peek and
 * Next. Peek lexes one token ahead and stores it with the position after it; Next hands that token
 * out or lexes a fresh one. The first failure sticks: Fail stores its message and position, and
 * from then on Lex returns an Other token at that place. Token texts and units are views into the
 * text, so it must outlive them.
 */
#include "formats/LiteralLexer.h"

#include <charconv>
#include <cmath>

namespace tintora::literal
{

namespace
{

// Longer numbers are refused rather than converted: no colour needs them and
// the conversion buffer stays on the stack.
constexpr int kMaxNumberLength = 64;

bool IsIdentStart(char16_t c)
{
    return IsAsciiLetter(c) || c == '_';
}

// The '-' makes display-p3 one identifier, so a minus directly after a letter is not a token of
// its own.
bool IsIdentChar(char16_t c)
{
    return IsIdentStart(c) || IsDigit(c) || c == '-';
}

} // namespace

// Folds ASCII letters only; b must end with NUL.
bool EqualsFolded(QStringView a, const char *b)
{
    qsizetype i = 0;
    for (; i < a.size(); ++i) {
        // b is shorter than a; returning here keeps the loop from reading past its end.
        if (!b[i])
            return false;
        char16_t c = a[i].unicode();
        if (c >= 'A' && c <= 'Z')
            c = char16_t(c + 32);
        // Going through unsigned char keeps a byte above 127 from turning into a negative value
        // first.
        char16_t d = char16_t(static_cast<unsigned char>(b[i]));
        if (d >= 'A' && d <= 'Z')
            d = char16_t(d + 32);
        if (c != d)
            return false;
    }
    // a is used up, so b must end here too: "rgb" does not equal "rgba".
    return b[i] == 0;
}

Lexer::Lexer(QStringView text, int begin, int end)
    : text_(text), data_(text.utf16()), begin_(begin), end_(end), pos_(begin)
{
}

// Returns a token so that lexing code can fail and return in one statement. A later failure does
// not replace the first message.
Token Lexer::Fail(int pos, const QString &message)
{
    if (error_.isEmpty()) {
        error_ = message;
        errorPos_ = pos;
    }
    Token t;
    t.kind = TokenKind::Other;
    t.begin = pos;
    t.end = pos + 1;
    return t;
}

// Comments count as blanks. The loop goes round again after one, since more blanks or comments may
// follow.
void Lexer::SkipBlanks()
{
    for (;;) {
        while (pos_ < end_ && IsBlank(At(pos_)))
            ++pos_;
        if (At(pos_) == '/' && At(pos_ + 1) == '*') {
            const int start = pos_;
            pos_ += 2;
            while (pos_ < end_ && !(At(pos_) == '*' && At(pos_ + 1) == '/'))
                ++pos_;
            // Moves to the end before failing, so nothing inside the open comment is read as a
            // token.
            if (pos_ >= end_) {
                pos_ = end_;
                Fail(start, QStringLiteral("the comment is never closed"));
                return;
            }
            pos_ += 2;
            continue;
        }
        return;
    }
}

// Trailing blanks and comments do not count as content. After a failure this is false, as the
// token is then Other and not End.
bool Lexer::AtEnd()
{
    return Peek().kind == TokenKind::End;
}

// The reference points at the stored token, which a later Peek overwrites once Next has taken this
// one.
const Token &Lexer::Peek()
{
    if (!hasPeek_) {
        const int saved = pos_;
        peek_ = Lex();
        afterPeek_ = pos_;
        // pos_ goes back so that looking ahead consumes nothing; Next jumps to afterPeek_ instead
        // of lexing twice.
        pos_ = saved;
        hasPeek_ = true;
    }
    return peek_;
}

Token Lexer::Next()
{
    if (hasPeek_) {
        hasPeek_ = false;
        pos_ = afterPeek_;
        return peek_;
    }
    return Lex();
}

Token Lexer::Lex()
{
    SkipBlanks();
    // Must come after SkipBlanks, which itself fails on an unclosed comment.
    if (!error_.isEmpty())
        return Fail(errorPos_, error_);
    Token t;
    t.begin = pos_;
    if (pos_ >= end_) {
        t.kind = TokenKind::End;
        t.end = pos_;
        return t;
    }
    const char16_t c = At(pos_);
    // A sign belongs to the number when a digit, or '.' and a digit, follows: `1-2` gives 1 and
    // -2, while a lone '-' is Other.
    if (IsDigit(c) ||
        ((c == '+' || c == '-') &&
         (IsDigit(At(pos_ + 1)) || (At(pos_ + 1) == '.' && IsDigit(At(pos_ + 2))))) ||
        (c == '.' && IsDigit(At(pos_ + 1))))
        return LexNumber();
    if (IsIdentStart(c)) {
        int i = pos_ + 1;
        while (i < end_ && IsIdentChar(At(i)))
            ++i;
        t.kind = TokenKind::Ident;
        t.end = i;
        t.text = text_.sliced(pos_, i - pos_);
        pos_ = i;
        return t;
    }
    if (c == '"' || c == '\'') {
        int i = pos_ + 1;
        // A backslash has no special meaning here: the next quote of the same kind ends the
        // string.
        while (i < end_ && At(i) != c)
            ++i;
        if (i >= end_)
            return Fail(pos_, QStringLiteral("the string is never closed"));
        t.kind = TokenKind::String;
        // The text leaves out the quotes, while begin and end include them.
        t.text = text_.sliced(pos_ + 1, i - pos_ - 1);
        t.end = i + 1;
        pos_ = i + 1;
        return t;
    }
    t.end = pos_ + 1;
    switch (c) {
    case ',':
        t.kind = TokenKind::Comma;
        break;
    case '/':
        t.kind = TokenKind::Slash;
        break;
    case ':':
        if (At(pos_ + 1) == ':') {
            t.kind = TokenKind::Scope;
            t.end = pos_ + 2;
        } else {
            t.kind = TokenKind::Colon;
        }
        break;
    case '=':
        t.kind = TokenKind::Equals;
        break;
    case '(':
        t.kind = TokenKind::OpenParen;
        break;
    case ')':
        t.kind = TokenKind::CloseParen;
        break;
    case '.':
        t.kind = TokenKind::Dot;
        break;
    default:
        t.kind = TokenKind::Other;
        break;
    }
    t.text = text_.sliced(t.begin, t.end - t.begin);
    pos_ = t.end;
    return t;
}

// Reads a hex or decimal number and the unit attached to it. What a unit means is not decided
// here.
Token Lexer::LexNumber()
{
    Token t;
    t.kind = TokenKind::Number;
    t.begin = pos_;
    int i = pos_;
    // Without a hex digit after it, the x is no prefix: `0x` reads as 0 with the unit x.
    if (At(i) == '0' && (At(i + 1) == 'x' || At(i + 1) == 'X') && HexDigitValue(At(i + 2)) >= 0) {
        i += 2;
        const int digitsBegin = i;
        while (i < end_ && HexDigitValue(At(i)) >= 0) {
            if (i - digitsBegin >= 16)
                return Fail(t.begin, QStringLiteral("the hex number is too long"));
            t.hexValue = t.hexValue * 16 + HexDigitValue(At(i));
            ++i;
        }
        t.isHex = true;
        t.isInteger = true;
        t.hexDigits = i - digitsBegin;
        t.value = static_cast<double>(t.hexValue);
    } else {
        const bool negative = At(i) == '-';
        if (At(i) == '+' || At(i) == '-')
            ++i;
        // Plain decimals convert on the way: up to 15 digits as an integer
        // divided by an exact power of ten is the correctly rounded value.
        bool integer = true;
        long long mantissa = 0;
        int digits = 0;
        int decimals = 0;
        // Counts every digit but adds up just the first 15, which keeps mantissa from overflowing;
        // with more digits it is not used.
        auto digit = [&] {
            if (++digits <= 15)
                mantissa = mantissa * 10 + (At(i) - '0');
            ++i;
        };
        while (IsDigit(At(i)))
            digit();
        // The dot needs a digit after it, so in `1.` it is left as a token of its own.
        if (At(i) == '.' && IsDigit(At(i + 1))) {
            integer = false;
            ++i;
            while (IsDigit(At(i))) {
                digit();
                ++decimals;
            }
        } else if (At(i) == '.' && (At(i + 1) == 'f' || At(i + 1) == 'F') && IsDigit(At(i - 1))) {
            integer = false; // C's 1.f
            ++i;
        }
        bool exponent = false;
        // The e is an exponent only if digits follow: 1e3 is 1000, while 1em is 1 with the unit
        // em.
        if ((At(i) == 'e' || At(i) == 'E') &&
            (IsDigit(At(i + 1)) || ((At(i + 1) == '+' || At(i + 1) == '-') && IsDigit(At(i + 2))))) {
            integer = false;
            exponent = true;
            // Passes the e and the sign or first digit after it.
            i += 2;
            while (IsDigit(At(i)))
                ++i;
        }
        const int length = i - t.begin;
        // Must come before the conversion: it is what keeps the copy within the buffer.
        if (length > kMaxNumberLength)
            return Fail(t.begin, QStringLiteral("the number is too long"));
        double value = 0;
        if (!exponent && digits <= 15) {
            static constexpr double kPowers[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            // 12.5 gives mantissa 125 and decimals 1, so 125 / 10. decimals cannot exceed digits,
            // at most 15 here, so the index stays inside the table.
            value = double(mantissa) / kPowers[decimals];
            if (negative)
                value = -value;
        } else {
            char buffer[kMaxNumberLength];
            int n = 0;
            for (int k = t.begin; k < i; ++k) {
                const char16_t ch = At(k);
                if (ch == '+' && k == t.begin)
                    continue; // from_chars takes no plus sign
                buffer[n++] = static_cast<char>(ch);
            }
            const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
            // The whole buffer must be used up; 1e999 fails here as too large.
            if (ec != std::errc() || end != buffer + n || !std::isfinite(value))
                return Fail(t.begin, QStringLiteral("the number is out of range"));
        }
        t.value = value;
        t.isInteger = integer;
    }
    // A unit or suffix: "%", or letters (deg, rad, f, u, L).
    const int unitBegin = i;
    if (At(i) == '%') {
        ++i;
    } else if (IsIdentStart(At(i))) {
        while (i < end_ && (IsAsciiLetter(At(i)) || At(i) == '_'))
            ++i;
        // A digit right after the letters is refused, so 1x2 is an error and not the number 1
        // followed by something else.
        if (IsDigit(At(i)))
            return Fail(unitBegin,
                        QStringLiteral("'%1' is no unit").arg(text_.sliced(unitBegin, i + 1 - unitBegin)));
    }
    // Empty when nothing is attached to the number.
    t.unit = text_.sliced(unitBegin, i - unitBegin);
    t.end = i;
    t.text = text_.sliced(t.begin, i - t.begin);
    pos_ = i;
    return t;
}

} // namespace tintora::literal
