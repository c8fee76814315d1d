#pragma once

#include <QAnyStringView>
#include <QString>
#include <QtGlobal>

#include <span>

// The one table of colour formats: the menu, the command line and the tests
// all read it, so a format added here appears everywhere. Every format
// round-trips: ParseColorLiteral of what it writes gives the same colour
// back, for all 16,777,216 colours; numbers carry as few decimals as that
// needs, trailing zeros dropped.
//
//   name            example (red 51, green 230, blue 140)
//   html            #33E68C
//   vb              &H8CE633
//   bare            33E68C
//   css-hex         #33e68c
//   css-rgb         rgb(51 230 140)
//   css-rgb-legacy  rgb(51, 230, 140)
//   css-hsl         hsl(150 78% 55%)
//   css-hwb         hwb(150 20% 10%)
//   css-oklch       oklch(0.818 0.1885 155.23)
//   css-lab         lab(81.3 -60.6 30.9)
//   qt              QColor(51, 230, 140)
//   compose         Color(0xFF33E68C)
//   swiftui         Color(red: 0.2, green: 0.9, blue: 0.55)
//   glsl            vec3(0.2, 0.9, 0.55)
//   win32           RGB(51, 230, 140)
//   vb-long         9233971& (red + 256 * green + 65536 * blue, the value
//                   RGB() gives in BASIC, with VB's Long suffix so that it
//                   cannot be read as six hex digits)
namespace tintora
{

struct ColorFormat {
    const char *name;    // stable identifier: command line, settings
    const char *caption; // menu caption with an access key ("&HTML"); keys are unique in the table
    QString (*write)(qint32 color);
};

std::span<const ColorFormat> ColorFormats();

// By name, case-insensitive; nullptr when there is none.
const ColorFormat *FindColorFormat(QAnyStringView name);

// Hue, saturation and lightness as css-hsl writes them, with the decimals
// each carries; for the user formats' {h} {s} {l}.
struct HslComponents {
    double values[3];
    int decimals[3];
};
HslComponents HslAsWritten(qint32 color);

} // namespace tintora
