#pragma once

#include <QtGlobal>

namespace tintora
{

// The colour a display of `depth` bits per pixel shows solid for `color`
// (0x00BBGGRR):
//   24 bits and more  the colour itself;
//   16 bits           5-6-5: each component cut to its top bits, the low
//                     bits refilled from the top ones, as the display scans
//                     them out;
//   15 bits           5-5-5, likewise;
//   9..14 bits        as 15 bits (no such displays are known; the closest
//                     packed format is taken);
//   5..8 bits         the nearest of the twenty static colours a palette
//                     display always keeps (the sixteen standard colours
//                     and four more);
//   4 bits and less   the nearest of the sixteen standard display colours.
// "Nearest" is the least squared distance in RGB; ties go to the first
// colour of the table.
qint32 NearestSolidColor(qint32 color, int depth);

} // namespace tintora
