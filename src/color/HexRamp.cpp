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
    if (blue >= 1)
        return static_cast<qint16>(512 + blue);
    if (green >= 1)
        return static_cast<qint16>(256 + green);
    return red;
}

} // namespace tintora
