/*
 * Limits sample sizes to 1, 3 and 5 and averages the square of frame pixels around a point,
 * skipping those that the frame has no pixel for.
 */
#include "picker/PixelSample.h"

#include "color/ColorValue.h"
#include "color/LinearLightMean.h"
#include "windowing/ScreenCapture.h"

#include <algorithm>

namespace tintora
{

int ValidSampleSize(int size)
{
    return size == 3 || size == 5 ? size : 1;
}

int SteppedSampleSize(int size, int steps)
{
    // Sizes lie two apart: one step from 3 gives 5, and another stays at 5.
    return std::clamp(ValidSampleSize(size) + 2 * steps, 1, 5);
}

std::optional<qint32> SampleColor(const ScreenFrame &frame, QPoint centre, int size)
{
    // Size 5 reaches 2 pixels each way.
    const int reach = ValidSampleSize(size) / 2;
    QList<qint32> colors;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (const std::optional<QRgb> p = frame.pixel(centre + QPoint(dx, dy)))
                colors.append(ComposeColor(qRed(*p), qGreen(*p), qBlue(*p)));
    if (colors.isEmpty())
        return std::nullopt;
    return LinearLightMean(colors);
}

} // namespace tintora
