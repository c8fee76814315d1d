#pragma once

#include "swatches/SwatchSet.h"

#include <QByteArray>
#include <QString>

// GIMP's palette format (.gpl), which GIMP, Inkscape, Krita and gpick read:
//   GIMP Palette
//   Name: Brand
//   Columns: 4
//   # a comment
//   255 128   0	orange
// The reader takes what other programs write: a byte order mark, CR or CRLF
// line ends, blanks or tabs between the numbers, a missing name, a name that
// is not UTF-8 (read as Latin-1). A line it cannot read is left out and the
// rest is read; the first problem is kept for the one note a damaged file
// gets.
namespace tintora
{

struct GplRead {
    bool isPalette = false; // the file starts with "GIMP Palette"
    SwatchSet set;          // what could be read; the name empty when the file gives none
    QString problem;        // the first problem, "line 7: the blue value 300 is not 0..255"; empty when none
    int problemCount = 0;
};

GplRead ReadGpl(const QByteArray &bytes);

// Whether the bytes begin as a GIMP palette (after an optional BOM and blanks).
bool LooksLikeGpl(const QByteArray &bytes);

// The set as GIMP writes a palette: "%3d %3d %3d\tname" lines, UTF-8.
QByteArray WriteGpl(const SwatchSet &set);

} // namespace tintora
