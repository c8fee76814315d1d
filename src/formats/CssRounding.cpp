/*
 * Packs three rounded sRGB channels into one integer with red in the lowest byte, and unpacks them
 * by dividing by 255, so that each byte survives the round trip.
 */
#include "formats/CssRounding.h"

#include <cmath>

namespace tintora
{

int CssRoundChannel(double component)
{
    if (!(component > 0)) // also NaN
        return 0;
    if (component >= 1)
        return 255;
    return static_cast<int>(std::floor(component * 255 + 0.5 + kCssRoundingSlack));
}

qint32 SrgbToColorValue(const ColorTriple &srgb)
{
    return CssRoundChannel(srgb[0]) | CssRoundChannel(srgb[1]) << 8 | CssRoundChannel(srgb[2]) << 16;
}

ColorTriple ColorValueToSrgb(qint32 value)
{
    return {(value & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value >> 16 & 0xFF) / 255.0};
}

} // namespace tintora
