#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Reads a colour literal as code and documents write it. Accepted forms:
//   CSS Color 4     #rgb #rgba #rrggbb #rrggbbaa; rgb() rgba() hsl() hsla()
//                   in the comma and the space/slash syntax; hwb() lab() lch()
//                   oklab() oklch(); color(srgb | srgb-linear | display-p3 |
//                   display-p3-linear | a98-rgb | prophoto-rgb | rec2020 |
//                   xyz | xyz-d50 | xyz-d65 ...); the 148 named colours and
//                   transparent; angles in deg, rad, grad and turn; comments.
//                   RGB(r, g, b) of Win32 and BASIC is rgb() (CSS function
//                   names ignore case).
//   Visual Basic    &HBBGGRR with 1 to 8 digits as VB reads them (&HFF is red)
//                   and an optional Long suffix &; a decimal Long 9234995&.
//   bare digits     RRGGBB (exactly six hex digits).
//   C and Android   0xRRGGBB, 0xAARRGGBB (optional u/L suffixes).
//   Qt              QColor(r, g, b[, a]), QColor("#..." or "name"),
//                   QColor(0xRRGGBB), QColor(Qt::red), QColor::fromRgb(...),
//                   QColor::fromRgba(0xAARRGGBB), QColor::fromRgbF(...),
//                   Qt::red and Qt's other global colours.
//   GLSL            vec3(r, g, b), vec4(r, g, b, a), vec3(x); floats 0..1.
//   Compose         Color(0xAARRGGBB), Color(r, g, b) as 0..255 integers or
//                   0..1 floats, Color(red = ..., green = ..., blue = ...).
//   SwiftUI         Color(red: ..., green: ..., blue: ...[, opacity: ...]),
//                   Color(.sRGB | .sRGBLinear | .displayP3, red: ...),
//                   Color(white: ...).
//   UIKit, AppKit   UIColor/NSColor/CGColor(red: green: blue: alpha:), also
//                   srgbRed:, calibratedRed:, deviceRed:, displayP3Red:, white:.
//   X11             rgb:r/g/b with 1 to 4 hex digits a channel, each scaled
//                   as X scales it (h / (16^n - 1) of full); rgbi:r/g/b 0..1.
// Surrounding blanks, one pair of quotes around the whole and a trailing ';'
// or ',' are ignored. Program-code numbers may carry f, u or L suffixes and
// be written as a quotient (51/255).
//
// Colours beyond sRGB: sRGB forms (rgb(), hsl(), hwb(), the code forms) are
// clamped per channel, as rgb() clamps; every other space is gamut mapped as
// CSS Color 4 maps (OKLCH chroma reduction). 8 bits are rounded as CSS rounds
// (half up). Alpha is read and dropped: the result says it was there.
//
// Not accepted: calc() and other math, var(), relative colours, color-mix(),
// system colours and currentColor; they depend on a document.
//
// The parser never reads outside `text`, takes time linear in its length and
// allocates only for the error text.
namespace tintora
{

struct ParsedColor {
    qint32 value = 0;        // 0x00BBGGRR
    bool hadAlpha = false;   // the literal carried an alpha, even an opaque one
    double alpha = 1;        // 0..1
    bool outOfGamut = false; // the colour lay beyond sRGB and was brought in
};

struct ParseResult {
    bool ok = false;
    ParsedColor color;
    QString error;     // what was wrong, e.g. "the comma form cannot mix numbers and percentages"
    int errorPos = -1; // index into the text given of the character at fault
};

ParseResult ParseColorLiteral(QStringView text);

// "rgb(255, 0%, 0): the comma form cannot mix numbers and percentages"; the
// literal as the parser saw it (blanks, quotes and ';' removed), shortened
// when long. Empty for a result that is ok.
QString ParseErrorMessage(QStringView text, const ParseResult &result);

} // namespace tintora
