#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// The colour sets a colour can be matched against, each one table, with a
// nearest-colour search by CIEDE2000. Colours are 8-bit sRGB values
// 0x00BBGGRR; a set's own code for a colour (a CSS name, an xterm index, a
// 16-bit pixel) travels beside it.
namespace tintora
{

enum class ColorSetId { Css, WebSafe, Xterm, Rgb565, Rgb555, Palette48, Palette125 };
inline constexpr std::array<ColorSetId, 7> kColorSets{
    ColorSetId::Css,    ColorSetId::WebSafe,   ColorSetId::Xterm,     ColorSetId::Rgb565,
    ColorSetId::Rgb555, ColorSetId::Palette48, ColorSetId::Palette125};

// "css", "web-safe", "xterm", "rgb565", "rgb555", "palette48", "palette125":
// the names the command line takes. FindColorSet ignores case.
QString ColorSetKey(ColorSetId set);
std::optional<ColorSetId> FindColorSet(QStringView key);
// "CSS Named Colors", "Web-Safe Colors", "xterm 256 Colors", "RGB565 (16-bit)",
// "RGB555 (15-bit)", "48 Color Palette", "125 Color Palette".
QString ColorSetTitle(ColorSetId set);

struct SetColor {
    qint32 color = 0; // what the set shows, in 8 bits per channel
    QString code;     // how the set writes it
};

// The sets in their own order:
//   Css         the CSS Color 4 named colours, 139 distinct colours. Nine
//               colours have two names (aqua/cyan, fuchsia/magenta and the
//               seven gray/grey pairs); each is listed once, under the name
//               that comes first alphabetically: aqua, fuchsia, the "gray"
//               spellings.
//   WebSafe     216 colours, each channel one of 00, 33, 66, 99, CC, FF;
//               written "#336699".
//   Xterm       xterm's 256: its sixteen default colours, the 6 x 6 x 6 cube
//               with the levels 0, 95, 135, 175, 215, 255 (index
//               16 + 36 r + 6 g + b) and 24 greys 8 + 10 i; written as the
//               index, "196".
//   Rgb565      every 16-bit pixel, red in the top five bits, green six, blue
//               five; Rgb555 the same with five bits each and the top bit
//               clear. The index is the pixel; it is written in hex, "0xF800". A panel shows
//               a pixel with each channel's bits repeated into the low bits
//               it lacks (bit replication: 5 bits abcde become abcdeabc), so
//               0x1F is 255 and 0x10 is 132.
//   Palette48   the 48-colour palette, 8 columns by 6 rows, and Palette125,
//   Palette125  25 by 5, row by row; written "column 3, row 2".
int ColorSetSize(ColorSetId set);
SetColor ColorSetEntry(ColorSetId set, int index);

struct NearestColor {
    int index = -1;
    SetColor entry;
    double deltaE2000 = 0;
};

// The entry with the least CIEDE2000 difference from `color`; between equal
// differences the earlier entry wins.
NearestColor NearestInSet(ColorSetId set, qint32 color);

// The colour a panel shows for a 16-bit pixel: ColorSetEntry's colour for
// the index `pixel`.
qint32 Rgb565Color(quint16 pixel);
qint32 Rgb555Color(quint16 pixel);

} // namespace tintora
