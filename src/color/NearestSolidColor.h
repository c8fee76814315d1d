#pragma once

#include <QtGlobal>

namespace tintora
{

// The colour a display of `depth` bits per pixel shows solid for `color`
// (0x00BBGGRR):
//   9 bits and more   the colour itself: a display of more than 256
//                     colours shows every colour solid;
//   5..8 bits         the nearest of the twenty static colours a palette
//                     display always keeps (the sixteen standard colours
//                     and four more);
//   4 bits and less   the nearest of the sixteen standard display colours.
// "Nearest" is the least squared distance in RGB; ties go to the first
// colour of the table.
qint32 NearestSolidColor(qint32 color, int depth);

} // namespace tintora
