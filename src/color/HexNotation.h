#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// The three ways of writing a colour's hex value.
//   HTML         #RRGGBB    stored as "HTML"
//   VisualBasic  &HBBGGRR   stored as "VB"
//   None         RRGGBB     stored as ""
enum class HexNotation { HTML, VisualBasic, None };

// The digits as the notation orders them: RRGGBB or BBGGRR.
QString NotationDigits(qint32 value, HexNotation notation);

// Text of the hex entry box: "#FF8000", "&H0080FF" or "FF8000".
QString HexEntryText(qint32 value, HexNotation notation);

// Caption of a hex value label: "Hex  = #FF8000", "Hex  = &&H0080FF" (the
// label shows one "&") or "Hex  = FF8000".
QString HexLabelCaption(qint32 value, HexNotation notation);

// Caption of an RGB value label: "RGB = 255, 128, 0".
QString RgbLabelCaption(int red, int green, int blue);

// The copy texts are the captions without their prefixes: from the 8th
// character of a hex caption, from the 7th of an RGB caption.
QString HexCopyText(const QString &hexCaption);
QString RgbCopyText(const QString &rgbCaption);

} // namespace tintora
