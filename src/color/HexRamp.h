#pragma once

#include <QtGlobal>

namespace tintora
{

// The hex ramp runs 0..768 from black through red and yellow to white:
//   0..255    red = v,   green 0,        blue 0
//   256..511  red 255,   green = v - 256, blue 0
//   512..768  red 255,   green 255,       blue = v - 512 (768 gives 256,
//                                         which the number box cuts to 255)
// and a colour goes back to 512 + blue, 256 + green or red, whichever of
// blue, green, red is first not zero. With these offsets every position
// gives a colour that comes back to a position showing that same colour:
// only 256, 512 and 768 come back one lower, on a position of the same
// colour, and RampThumbPosition keeps the thumb on them.
constexpr qint16 kRampMax = 768;

struct RampComponents {
    qint16 red;
    qint16 green;
    qint16 blue;
};

// The component texts DoColorHex writes for a ramp position.
RampComponents RampColor(qint16 position);

// The ramp position that stands for a colour.
qint16 RampPosition(qint16 red, qint16 green, qint16 blue);

// Whether a position shows the colour once the number boxes have cut its
// components to 0..255.
bool RampShows(qint16 position, qint16 red, qint16 green, qint16 blue);

// Where the refresh leaves the thumb: where it is when that position already
// shows the colour, else the colour's own position. Pairs such as 255 and 256
// show one colour; sending the thumb back from 256 to 255 would stop single
// steps there in both directions.
qint16 RampThumbPosition(qint16 current, qint16 red, qint16 green, qint16 blue);

} // namespace tintora
