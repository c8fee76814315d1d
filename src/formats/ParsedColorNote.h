#pragma once

#include "formats/LiteralParser.h"

#include <QString>

namespace tintora
{

// What the user should hear about a colour taken from a literal, beyond the
// colour itself; empty when nothing. Lines end without "\n":
//   "The alpha (50%) was dropped: Tintora's colors are opaque."
//   "The color lies outside sRGB and was brought into it."
// An alpha of 100% loses nothing and is not mentioned.
QString ParsedColorNote(const ParsedColor &color);

} // namespace tintora
