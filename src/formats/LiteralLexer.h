#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// The tokens of colour literals, CSS and program code alike. Internal to the
// parser. Every read is bounds-checked against [begin, end) of the text.
namespace tintora::literal
{

enum class TokenKind {
    End,
    Number, // 12, -0.5, 1e3, 0xFF336699 (isHex), with an optional unit or suffix
    Ident,  // none, srgb, red, QColor, Qt (letters, digits, '-', '_')
    String, // "..." or '...', without escapes
    Comma,
    Slash,
    Colon, // ':' alone
    Scope, // "::"
    Equals,
    OpenParen,
    CloseParen,
    Dot,   // '.' not starting a number (.sRGB)
    Other, // anything else; the parser refuses it
};

struct Token {
    TokenKind kind = TokenKind::End;
    int begin = 0;
    int end = 0;
    double value = 0;       // Number
    bool isInteger = false; // Number written without '.' or exponent
    bool isHex = false;     // Number written 0x...
    quint64 hexValue = 0;
    int hexDigits = 0;
    QStringView unit; // Number: "%", "deg", "f", "u", ...; empty when none
    QStringView text; // the token's characters (String: without the quotes)
};

class Lexer
{
  public:
    Lexer(QStringView text, int begin, int end);

    // Skips whitespace and comments. On a malformed token returns Other with
    // error() set.
    Token Next();
    const Token &Peek();
    bool AtEnd();

    const QString &Error() const { return error_; }
    int ErrorPos() const { return errorPos_; }

  private:
    char16_t At(int i) const { return i >= begin_ && i < end_ ? data_[i] : u'\0'; }
    Token Lex();
    void SkipBlanks();
    Token LexNumber();
    Token Fail(int pos, const QString &message);

    QStringView text_;
    const char16_t *data_;
    int begin_;
    int end_;
    int pos_;
    bool hasPeek_ = false;
    Token peek_;
    int afterPeek_ = 0;
    QString error_;
    int errorPos_ = -1;
};

inline bool IsAsciiLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

// -1 when no hex digit.
inline int HexDigitValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// CSS's blanks and the Unicode spaces pasted text brings along.
inline bool IsBlank(char16_t c)
{
    if (c <= ' ')
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    return c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0xFEFF || (c >= 0x2000 && c <= 0x200B) ||
           c == 0x3000;
}
bool EqualsFolded(QStringView a, const char *b);

} // namespace tintora::literal
