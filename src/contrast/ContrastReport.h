#pragma once

#include "contrast/Inspection.h"

#include <QString>
#include <QStringList>

// The plain-text forms of the inspector's findings: what the command line
// prints and what Copy Report puts on the clipboard. Colours are written
// "#RRGGBB"; differences with two decimals.
namespace tintora
{

// "AA normal text (4.5:1): pass".
QString LevelResultLine(const ContrastSummary &summary, ContrastLevel level);

// "#767676, ΔE2000 0.42"; "#777777, passes as it is"; "none of this hue".
QString FixText(const ContrastSummary &summary);

// "gray (#808080), ΔE2000 3.38"; a code that is the colour's own hex
// ("#336699") is not repeated.
QString NearestColorText(const NearestColor &nearest);

// The lines `tintora --contrast TEXT BACKGROUND` prints, in order:
//   Contrast: 4.47:1
//   AA normal text (4.5:1): fail        and the other four levels
//   APCA: Lc 63.0 (informational)
//   Nearest passing color (AA normal text): #767676, ΔE2000 0.42
QStringList ContrastReportLines(const ContrastSummary &summary);

// The line `tintora --nearest SET COLOUR` prints: NearestColorText.
QString NearestReportLine(const NearestColor &nearest);

// Copy Report: the text and background colours, the contrast lines, then
// "CSS Named Colors: gray (#808080), ΔE2000 3.38" for every set; lines end
// with "\n".
QString InspectorReportText(const Inspection &inspection);

} // namespace tintora
