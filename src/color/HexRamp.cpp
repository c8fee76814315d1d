/*
 * Maps positions of a one-dimensional colour ramp to components and back. RampThumbPosition ties
 * both directions together: it tests the current position through RampShows and falls back to
 * RampPosition.
 */
#include "color/HexRamp.h"

namespace tintora
{

RampComponents RampColor(qint16 v)
{
    if (v <= 255)
        return {v, 0, 0};
    if (v <= 511)
        return {255, static_cast<qint16>(v - 256), 0};
    return {255, 255, static_cast<qint16>(v - 512)};
}

qint16 RampPosition(qint16 red, qint16 green, qint16 blue)
{
    // Blue is tested first because on the ramp it rises only once red and green are full.
    if (blue >= 1)
        return static_cast<qint16>(512 + blue);
    if (green >= 1)
        return static_cast<qint16>(256 + green);
    return red;
}

bool RampShows(qint16 position, qint16 red, qint16 green, qint16 blue)
{
    if (position < 0 || position > kRampMax)
        return false;
    const RampComponents c = RampColor(position);
    auto cut = [](qint16 v) { return v > 255 ? qint16(255) : v; };
    return cut(c.red) == red && cut(c.green) == green && cut(c.blue) == blue;
}

qint16 RampThumbPosition(qint16 current, qint16 red, qint16 green, qint16 blue)
{
    return RampShows(current, red, green, blue) ? current : RampPosition(red, green, blue);
}

} // namespace tintora
