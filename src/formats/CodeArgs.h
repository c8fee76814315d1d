#pragma once

#include "formats/LiteralForms.h"

#include <QString>
#include <QStringView>

// The arguments of a colour call in program code, QColor(51, 230, 140) or
// Color(red: 0.2, ...), and the readers the code forms share. Internal to
// the parser.
namespace tintora::literal
{

enum class ArgKind { Number, String, Name, Member };

struct CodeArg {
    ArgKind kind = ArgKind::Number;
    QStringView label; // "red" of red: 0.5 or red = 0.5f
    bool colonLabel = false;
    int pos = 0;
    double value = 0;
    bool isInteger = false;
    bool isHex = false;
    quint64 hexValue = 0;
    int hexDigits = 0;
    QStringView text; // String contents, a qualified name, a member name
};

constexpr int kMaxCodeArgs = 5;

struct CodeArgs {
    CodeArg v[kMaxCodeArgs];
    int count = 0;
    int closePos = 0;
};

// The arguments up to and including the closing parenthesis.
bool ReadCodeArgs(Context &ctx, Lexer &lexer, CodeArgs &args);

// "name()", as messages name a function.
QString Label(QStringView name);

// Integers 0..255, as QColor(r, g, b) and Compose's Color(r, g, b) take them.
bool ReadBytes(Context &ctx, const CodeArgs &args, QStringView fn, int (&bytes)[4], int count);
// Numbers from args.v[first], 0..1 when requireRange.
bool ReadFractions(Context &ctx, const CodeArgs &args, int first, int count, QStringView fn, double (&v)[4],
                   bool requireRange);
void SetBytes(Literal &out, int r, int g, int b);
// The colour of red, green, blue and an optional alpha, all 0..255.
bool TakeBytes(Context &ctx, const CodeArgs &args, QStringView fn, Literal &out);
void SetFractions(Literal &out, ColorSpace space, double r, double g, double b);

} // namespace tintora::literal

namespace tintora::literal
{

// Color.FromArgb(...) of .NET, Color.rgb(...) of Android, Color.fromARGB(...)
// of Flutter, new Color(...) of Java and their kin, by the key CodeCallKey
// gives them.
bool IsColorClassCall(QStringView key);
// The key of a call's name: the class and the method of a dotted name
// (System.Drawing.Color.FromArgb is Color.FromArgb), "new" and the class of
// a constructor (new java.awt.Color is new Color); other names as written.
QString CodeCallKey(QStringView chain);
bool ParseColorClassCall(Context &ctx, const CodeArgs &args, QStringView key, int namePos, Literal &out);

} // namespace tintora::literal
