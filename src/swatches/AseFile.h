#pragma once

#include "swatches/SwatchSet.h"

#include <QByteArray>
#include <QString>

// Adobe Swatch Exchange (.ase): "ASEF", version 1.0, a block count, then
// blocks of a 16-bit type (0x0001 colour, 0xC001 group start, 0xC002 group
// end), a 32-bit length and the block's data: a UTF-16 name with its
// terminating zero, a model ("RGB ", "CMYK", "LAB ", "Gray"), that model's
// 32-bit floats and a 16-bit colour type. All big-endian.
//
// Colours become 8-bit sRGB:
//   RGB   each channel 0..1 times 255, rounded
//   CMYK  R = 255 (1 - C)(1 - K), G = 255 (1 - M)(1 - K), B = 255 (1 - Y)(1 - K)
//   Gray  R = G = B = 255 g
//   LAB   CIE Lab under D50, L as 0..1 (0..100 also read), a and b as they
//         are; converted as CSS lab() is, out-of-gamut colours mapped in
// Colours in groups are named "group/name".
//
// The reader trusts no length: a block that claims more than the file holds
// or more than its own contents ends the reading there, with a note; a block
// of a model it does not know is skipped by its length.
namespace tintora
{

struct AseRead {
    bool isAse = false; // the file starts with "ASEF"
    SwatchSet set;
    QString problem; // the first problem; empty when none
    int problemCount = 0;
};

AseRead ReadAse(const QByteArray &bytes);

bool LooksLikeAse(const QByteArray &bytes);

// Every swatch an RGB colour of type normal, outside any group.
QByteArray WriteAse(const SwatchSet &set);

} // namespace tintora
