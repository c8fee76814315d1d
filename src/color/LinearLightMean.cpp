/*
 * Averages colours by the light they stand for instead of by their byte values. Components are
 * decoded through a table filled by ToLinear, summed per channel, divided by the count and encoded
 * again by FromLinear.
 */
#include "color/LinearLightMean.h"

#include "color/ColorValue.h"

#include <array>
#include <cmath>

namespace tintora
{

namespace
{

double ToLinear(int byte)
{
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int FromLinear(double linear)
{
    // The clamp keeps the result in 0..255; a mean of 0.5 encodes to about 0.7354, which times 255
    // rounds to 188.
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return int(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

// Decoded once: every component is one of 256 bytes.
const std::array<double, 256> &LinearTable()
{
    // A function-local static is built on the first call, and C++ makes that initialisation safe
    // across threads.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = ToLinear(i);
        return t;
    }();
    return table;
}

} // namespace

qint32 LinearLightMean(const QList<qint32> &colors)
{
    if (colors.isEmpty())
        return 0;
    const std::array<double, 256> &linear = LinearTable();
    std::array<double, 3> sum{};
    // The mask keeps the index inside the table even when ColorComponent returns -1, which becomes
    // 255.
    for (const qint32 color : colors)
        for (qint16 i = 1; i <= 3; ++i)
            sum[size_t(i - 1)] += linear[size_t(ColorComponent(color, i) & 0xFF)];
    const double n = double(colors.size());
    return ComposeColor(FromLinear(sum[0] / n), FromLinear(sum[1] / n), FromLinear(sum[2] / n));
}

} // namespace tintora
