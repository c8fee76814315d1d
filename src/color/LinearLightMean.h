#pragma once

#include <QList>
#include <QtGlobal>

namespace tintora
{

// The mean of sRGB colours (0x00BBGGRR) taken in linear light, each
// component decoded with the sRGB transfer function, averaged, encoded
// again and rounded to the nearest of 0..255: a black and a white pixel
// average to 188, not 128, as the eye sees them blended. 0 for no colours.
qint32 LinearLightMean(const QList<qint32> &colors);

} // namespace tintora
