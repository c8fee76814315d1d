#pragma once

#include "formats/ColorSpaces.h"
#include "formats/LiteralLexer.h"

#include <QString>
#include <QStringView>

// The parser's parts: each reads one family of forms into a Literal. Internal.
namespace tintora::literal
{

// How the colour a form read becomes 8 bits.
enum class Resolve {
    Exact,    // the form gave the 8-bit value itself
    Clamp,    // an sRGB form: each component cut into 0..1 (as rgb() clamps)
    GamutMap, // any other space: CSS gamut mapping
};

struct Literal {
    Resolve resolve = Resolve::Exact;
    qint32 exact = 0;
    ColorSpace space = ColorSpace::Srgb;
    ColorTriple coords{};
    bool hadAlpha = false;
    double alpha = 1;
};

// The first failure wins; its position indexes the whole text.
class Context
{
  public:
    explicit Context(QStringView text) : text(text) {}
    bool Fail(int pos, const QString &message);
    bool Fail(const Lexer &lexer);
    bool Failed() const { return errorPos >= 0; }

    QStringView text;
    QString error;
    int errorPos = -1;
};

// After the opening parenthesis of a CSS colour function; reads up to and
// including the closing one.
bool ParseCssFunction(Context &ctx, Lexer &lexer, const Token &name, Literal &out);
bool IsCssFunctionName(QStringView name);
// srgb, display-p3, xyz-d65, ... as color() names them.
bool IsCssColorSpaceName(QStringView name);

// After the opening parenthesis of QColor(...), QColor::fromRgb(...),
// vec3(...), Color(...), UIColor(...) and their kin.
bool ParseCodeFunction(Context &ctx, Lexer &lexer, QStringView name, int namePos, Literal &out);
bool IsCodeFunctionName(QStringView name);

// Whether `name(` starts a colour function the parser reads: a CSS function
// (any case), a code function (QColor::fromRgb, Color.FromArgb), or a
// constructor call (new Color). For the literal finder.
bool IsColorCallName(QStringView name);

// Part of the text quoted in a message: cut, with "…", past 40 characters.
QString Quoted(QStringView text);
// A message as plain text: control and format characters (U+202E, which
// turns what follows around, and the like) written as \uXXXX.
QString EscapedForDisplay(QStringView text);

// "Qt::red", "Qt::GlobalColor::red".
bool ParseQtGlobalName(Context &ctx, QStringView qualified, int pos, Literal &out);

// The text of QColor("...") as Qt reads it: #RGB, #RRGGBB, #AARRGGBB,
// #RRRGGGBBB, #RRRRGGGGBBBB or a colour name.
bool ParseQColorName(Context &ctx, QStringView name, int pos, Literal &out);

// 8 bits from 16 as QColor gives them (rounded division by 257).
int SixteenBitTo8(int value);

} // namespace tintora::literal
